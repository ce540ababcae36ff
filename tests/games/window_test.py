"""The real game in a real window. Usage: window_test.py <the tefo program> [unittest's options]"""

import json
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True
sys.path.append(str(pathlib.Path(__file__).resolve().parents[2] / "tools/playtest"))
from desktop import PATIENCE, Desktop, wait_for

GAME = pathlib.Path(sys.argv.pop(1)).resolve()
CORNER_BUTTON = 122, 65


def points_of(*paths):
    """Where the playtest driver finds these targets when it presses one after the other from a first start."""
    points = []
    with tempfile.TemporaryDirectory() as home, subprocess.Popen(
            [GAME.with_name("tefo-playtest"), "--home", home], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as driver:
        def ask(command):
            print(command, file=driver.stdin, flush=True)
            return json.loads(driver.stdout.readline())

        for path in paths:
            ask("wait 4000")
            points.append(next((t["x"], t["y"]) for t in ask("look")["targets"] if t["path"].startswith(path)))
            ask("tap {} {}".format(*points[-1]))
    return points


# The second season of Ada of the Youths, at its closing accounts.
LAST_ACCOUNTS = {"no": "1", "datim": "2030/03/07 09:05:02", "farmers_name": "Ada", "farmers_type": "1", "route_type": "1",
                 "label": "p1_8_1", "shuukai": "3", "money": "69", "start_money": "116", "use_vegetable": "5,8,5,8",
                 "crop_vegetable": "200,97", "price_vegetable": "0.75,1.05", "cost_vegetable": "17,30"}
GROUND = 960, 560


def saved_game(documents, record):
    documents.mkdir(parents=True, exist_ok=True)
    (documents / "language_mode.txt").write_text("en\n")
    fields = "".join(f"<{name}>{value}</{name}>" for name, value in record.items())
    (documents / "tefo_game.txt").write_text(f"<xml><dt>{fields}</dt></xml>")


def taps_to_scene(record, scene, *paths):
    """When and where the playtest driver taps, in milliseconds from the start, as it presses these targets one after the
    other on a saved game, clicking bubbles away between them; and when it reaches the scene. Each tap comes 1.5 s
    after what it presses is offered, which leaves the real game that long to keep up."""
    step, margin = 250, 1500
    taps, now = [], 0
    with tempfile.TemporaryDirectory() as home, subprocess.Popen(
            [GAME.with_name("tefo-playtest"), "--home", home], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as driver:
        def ask(command):
            print(command, file=driver.stdin, flush=True)
            return json.loads(driver.stdout.readline())

        def tap(path):
            nonlocal now
            ask(f"wait {margin}")
            now += margin
            point = next(((t["x"], t["y"]) for t in ask("look")["targets"] if path and t["path"].startswith(path)), GROUND)
            taps.append((now, point))
            ask("tap {} {}".format(*point))

        saved_game(pathlib.Path(home, "documents/tefo"), record)
        for path in (*paths, None):
            while True:
                ask(f"wait {step}")
                now += step
                look = ask("look")
                if path is None and look["scene"] == scene:
                    return taps, now
                if path and any(t["path"].startswith(path) for t in look["targets"]):
                    tap(path)
                    break
                if look["waiting"]:
                    tap(None)
                if now > PATIENCE * 1000:
                    raise AssertionError(f"the driver never offered {path or scene} at {look['scene']}: {[t['path'] for t in look['targets']]}")


def points_along(files, steps):
    """Where the driver finds the targets of `steps`, a path to press or text to type, when it follows them in turn
    from a start on a home that holds `files`, by their names under the documents folder."""
    points = {}
    with tempfile.TemporaryDirectory() as home, subprocess.Popen(
            [GAME.with_name("tefo-playtest"), "--home", home], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as driver:
        def ask(command):
            print(command, file=driver.stdin, flush=True)
            return json.loads(driver.stdout.readline())

        for name, text in files.items():
            pathlib.Path(home, "documents", name).parent.mkdir(parents=True, exist_ok=True)
            pathlib.Path(home, "documents", name).write_text(text)
        for step in steps:
            if step.startswith("type "):
                ask(step)
                continue
            for _ in range(30):
                ask("wait 1000")
                if target := next((t for t in ask("look")["targets"] if t["path"].startswith(step)), None):
                    break
            else:
                raise AssertionError(f"the driver never offered {step}")
            points[step] = target["x"], target["y"]
            ask("tap {} {}".format(*points[step]))
    return points


class RealWindow(unittest.TestCase):
    def test_a_click_lands_where_it_is_aimed_on_any_screen_with_or_without_gpu_and_sound(self):
        french, ok = points_of("main.futo.language_sel.lang_btn_f", "main.futo.language_sel.ok_btn")
        bare = {"SDL_RENDER_DRIVER": "software", "SDL_AUDIODRIVER": "none"}
        for width, height, environment in (1366, 768, {}), (1280, 800, bare), (3840, 2160, {}), (1024, 1280, {}):
            with self.subTest(width=width), Desktop(width, height, **environment) as desktop:
                desktop.start(GAME)
                chosen = desktop.home / "Documents/tefo/language_mode.txt"
                beside = french[0] + 200, french[1]
                before = desktop.still_pixel(beside)
                desktop.click_until(french, lambda: desktop.pixel(beside) != before, "the button to change")
                desktop.click_until(ok, chosen.exists, "the language file")
                self.assertEqual(chosen.read_text(), "fr")
                desktop.click_until(CORNER_BUTTON, lambda: desktop.game.poll() is not None, "the game to quit")
                log = desktop.game.stderr.read()
                self.assertEqual(desktop.game.returncode, 0, log)
                self.assertNotIn("tefo: error", log)
                if environment:
                    self.assertRegex(log, "no GPU.*\n.*no sound device")

    def test_a_new_game_has_music_until_the_end_button_stops_all_sound(self):
        ok, *to_new_game = points_of("main.futo.language_sel.ok_btn", "main.futo.click_btn", "main.futo.male_next1_btn",
                                     "main.futo.male_next2_btn", "main.futo.tomei_tojirul_btn", "main.house_view")
        with Desktop(960, 540) as desktop:
            desktop.start(GAME)
            desktop.click_until(ok, (desktop.home / "Documents/tefo/language_mode.txt").exists, "the language file")

            def music_after_clicks():
                for point in to_new_game:
                    time.sleep(2)
                    desktop.click(point)
                desktop.loudest(5)  # The effects die away.
                return desktop.loudest(1) > 0

            wait_for(music_after_clicks, "music")
            desktop.click(CORNER_BUTTON)
            wait_for(lambda: desktop.loudest(2) == 0, "silence")

    def test_the_ending_music_plays_from_the_last_accounts_until_the_end_button(self):
        taps, ending = taps_to_scene(LAST_ACCOUNTS, "credit", "main.futo.click_btn", "main.futo.male_next1_btn",
                                     "main.futo.male_next2_btn", "main.futo.tomei_tojirul_btn", "main.house_view2",
                                     "main.fileMN.file1", "main.fileMN.ok_btn1", "main.next_btn", "main.next_btn", "main.use_panel.ok_btn",
                                     "main.next_btn")
        with Desktop(960, 540) as desktop:
            saved_game(desktop.home / "Documents/tefo", LAST_ACCOUNTS)
            desktop.start(GAME)
            start = time.monotonic()
            for when, point in taps:
                time.sleep(max(0, start + when / 1000 - time.monotonic()))
                desktop.click(point)
            # By 32 s the final result has counted up, cheered and offered its buttons, and it waits for the player:
            # all that can be heard then is music.
            time.sleep(max(0, start + ending / 1000 + 32 - time.monotonic()))
            self.assertGreater(desktop.loudest(3), 300)
            desktop.click(CORNER_BUTTON)
            wait_for(lambda: desktop.loudest(2) == 0, "silence")

    def test_two_windows_on_one_home_keep_both_games_and_both_scores(self):
        finished = "<dt><farmers_name>{}</farmers_name><farmers_type>1</farmers_type><route_type>1</route_type>" \
                   "<label>credit</label><shuukai>3</shuukai><money>{}</money><use_vegetable>5,8,5,8</use_vegetable></dt>"
        files = {"tefo/language_mode.txt": "en",
                 "tefo/tefo_game.txt": "<xml>" + finished.format("Ada", 725) + finished.format("Bo", 500) + "</xml>"}
        letter = ["main.futo." + button for button in ("click_btn", "male_next1_btn", "male_next2_btn", "tomei_tojirul_btn")]
        new_game = ["main.house_view", "main.fam1", "main.ok_btn1", "main.txt", "type Cy", "main.ok_btn"]
        points = points_along(files, letter + ["main.house_view2", "main.fileMN.file1", "main.fileMN.ok_btn1", "end_btn"] + new_game)
        points.update(points_along(files, letter + ["main.house_view2", "main.fileMN.file2"]))

        home = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in files.items():
            (home / "Documents" / name).parent.mkdir(parents=True, exist_ok=True)
            (home / "Documents" / name).write_text(text)
        save, ranking = home / "Documents/tefo/tefo_game.txt", home / ".local/share/tefo/tefo_ranking.txt"
        windows = [self.enterContext(Desktop(960, 540, HOME=str(home))) for _ in range(2)]
        for desktop in windows:
            desktop.start(GAME)

        def in_turn(*steps):
            """Each step in both windows, the first window first."""
            for step in steps:
                for desktop, (slot, name) in zip(windows, ((1, "Cy"), (2, "Di"))):
                    if step.startswith("type "):
                        subprocess.run(["xdotool", "type", name], env=desktop.environment, check=True)
                    else:
                        desktop.click(points[step.replace("file1", f"file{slot}")])
                time.sleep(2.5)

        for desktop in windows:
            opener = points[letter[0]]
            before = desktop.still_pixel(opener)
            desktop.click_until(opener, lambda: desktop.pixel(opener) != before, "the letter to open")
        in_turn(*letter[1:], "main.house_view2", "main.fileMN.file1", "main.fileMN.ok_btn1")
        # Each enters its score and saves its game as finished.
        wait_for(lambda: ranking.exists() and ranking.read_text().count("<dt>") == 2, "both scores")
        wait_for(lambda: save.read_text().count("<shuukai>4</shuukai>") == 2, "both games finished")
        for desktop in windows:
            desktop.click(CORNER_BUTTON)
        time.sleep(3)
        # Both begin a game in what each read as the first free slot, and save it.
        in_turn(*new_game)
        time.sleep(4)
        for desktop in windows:
            desktop.click(CORNER_BUTTON)
        wait_for(lambda: "Cy" in save.read_text() and "Di" in save.read_text(), "both new games")
        for desktop in windows:
            self.assertIsNone(desktop.game.poll())
        self.assertEqual(save.read_text().count("<shuukai>4</shuukai>"), 2)
        self.assertRegex(ranking.read_text(), r"(?s)Ada.*<score>8750</score>.*Bo.*<score>6500</score>")

    def test_without_a_display_it_says_so_in_one_line(self):
        ended = subprocess.run([GAME], env={"HOME": "/nonexistent", "XDG_RUNTIME_DIR": "/nonexistent", "ASAN_OPTIONS": "detect_leaks=0"},
                               stderr=subprocess.PIPE, text=True, timeout=PATIENCE)
        self.assertEqual(ended.returncode, 1)
        self.assertRegex(ended.stderr, r"\Atefo: error: no display[^\n]*\n\Z")


if __name__ == "__main__":
    unittest.main()
