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

    def test_without_a_display_it_says_so_in_one_line(self):
        ended = subprocess.run([GAME], env={"HOME": "/nonexistent", "XDG_RUNTIME_DIR": "/nonexistent", "ASAN_OPTIONS": "detect_leaks=0"},
                               stderr=subprocess.PIPE, text=True, timeout=PATIENCE)
        self.assertEqual(ended.returncode, 1)
        self.assertRegex(ended.stderr, r"\Atefo: error: no display[^\n]*\n\Z")


if __name__ == "__main__":
    unittest.main()
