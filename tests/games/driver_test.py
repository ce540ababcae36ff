"""The playtest driver over its pipe. Usage: driver_test.py <the tefo-playtest program> [unittest's options]"""

import json
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

DRIVER = sys.argv.pop(1)
SAVE = """<xml><dt><no>1</no><farmers_name> A&amp;B </farmers_name><farmers_type>2</farmers_type><route_type>1</route_type>
<label>p1_7_1</label><shuukai>1</shuukai><use_vegetable>5,8,5,8</use_vegetable><money>116</money></dt></xml>"""


class Pipe(unittest.TestCase):
    def setUp(self):
        self.home = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.save = self.home / "documents/tefo/tefo_game.txt"
        self.save.parent.mkdir(parents=True)
        self.save.write_text(SAVE)
        self.save.with_name("language_mode.txt").write_text("fr\n")

    def run_driver(self, *commands, options=()):
        return subprocess.run([DRIVER, "--home", self.home, *options], input="\n".join(commands), text=True,
                              capture_output=True, cwd="/")

    def answers(self, *commands):
        ended = self.run_driver(*commands)
        self.assertEqual(ended.returncode, 0, ended.stderr)
        return [json.loads(line) for line in ended.stdout.splitlines()]

    def test_a_hand_written_save_opens_its_scene_and_the_look_describes_it(self):
        shot = self.home / "shot.png"
        commands = "continue 1", "wait 2000", "look", "look", f"shot {shot}"
        answers = self.answers(*commands)
        look, again = answers[2:4]
        self.assertEqual((look["time_ms"], look["scene"], look["frame"], look["errors"]), (2000, "p1_7_1", 12, []))
        self.assertLessEqual({"end_btn.btn", "main.cont_btn"}, {target["path"] for target in look["targets"]})
        self.assertIn("Tomate", [text["text"] for text in look["texts"]])
        self.assertIn("me:p15", look["cues"])
        self.assertEqual(again, {**look, "cues": []})
        wanted = {"farmers_name": " A&B ", "money": 116, "use_vegetable": [5, 8, 5, 8], "language_mode": "ch"}
        self.assertEqual({name: look["state"][name] for name in wanted}, wanted)
        self.assertEqual(struct.unpack(">II", shot.read_bytes()[16:24]), (1920, 1080))
        self.assertEqual(self.answers(*commands), answers)

    def test_bad_commands_are_refused_and_the_quit_button_ends_it(self):
        answers = self.answers("dance", "wait soon", "tap 5", "continue 2", "wait 3000", "tap 122 65", "look")
        self.assertEqual([list(answer) for answer in answers], [["error"]] * 4 + [["ok"]] * 2)

    def test_without_its_balance_file_it_stops_with_one_line(self):
        ended = self.run_driver("look", options=["--data", self.home])
        self.assertEqual((ended.returncode, ended.stdout), (1, ""))
        self.assertRegex(ended.stderr, r"\A[^\n]*xml/tefo\.xml[^\n]*\n\Z")


class Copy:
    """One copy of the game, played over its pipe."""

    def __init__(self, home):
        self.log = tempfile.TemporaryFile("w+")
        self.driver = subprocess.Popen([DRIVER, "--home", home], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=self.log, text=True, cwd="/")

    def ask(self, command):
        print(command, file=self.driver.stdin, flush=True)
        return json.loads(self.driver.stdout.readline())

    def wait_for(self, found, what):
        for _ in range(60):
            look = self.ask("look")
            if result := found(look):
                return result
            self.ask("wait 500")
        raise AssertionError(f"no {what} at {look['scene']}, where {[t['path'] for t in look['targets']]} are offered")

    def tap(self, path):
        target = self.wait_for(lambda look: next((t for t in look["targets"] if t["path"].startswith(path)), None), path)
        self.ask(f"tap {target['x']} {target['y']}")
        self.ask("wait 1500")

    def begin_a_game(self, name):
        for path in "main.house_view", "main.fam1", "main.ok_btn1", "main.txt":
            self.tap(path)
        self.ask(f"type {name}")
        self.tap("main.ok_btn")
        self.wait_for(lambda look: look["scene"] == "p0_4", "introduction")

    def close(self):
        self.driver.communicate()
        self.log.seek(0)
        return self.driver.returncode, self.log.read()


def dt_records(path):
    return [{element.tag: element.text or "" for element in dt} for dt in ElementTree.parse(path).getroot()]


AT_THE_RESULT = "<dt><farmers_name>{}</farmers_name><farmers_type>1</farmers_type><route_type>1</route_type><label>credit</label>" \
                "<shuukai>3</shuukai><money>{}</money><use_vegetable>5,8,5,8</use_vegetable></dt>"


class TwoCopies(unittest.TestCase):
    """The game started twice on one home, as from the desktop menu by mistake."""

    def home_with(self, *records):
        """A home whose save file holds these records, and its folder of documents."""
        home = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        documents = home / "documents/tefo"
        documents.mkdir(parents=True)
        (documents / "language_mode.txt").write_text("en")
        (documents / "tefo_game.txt").write_text("<xml>" + "".join(records) + "</xml>")
        return home, documents

    def test_both_keep_their_games_and_both_finished_games_are_ranked(self):
        home, documents = self.home_with(AT_THE_RESULT.format("Ada", 725), AT_THE_RESULT.format("Bo", 500))

        copies = Copy(home), Copy(home)
        for slot, copy in enumerate(copies, 1):
            copy.ask(f"continue {slot}")
        for copy in copies:
            copy.ask("wait 4000")  # Each enters its score and saves its game as finished.
        for copy in copies:
            copy.tap("end_btn")
        for name, copy in zip(("Cy", "Di"), copies):
            copy.begin_a_game(name)  # Both take what each last read as the first free slot.
        for copy in copies:
            copy.tap("end_btn")
        for copy in copies:
            self.assertEqual(copy.close(), (0, ""))

        games = [(game["farmers_name"], game.get("shuukai"), game["label"]) for game in dt_records(documents / "tefo_game.txt")]
        self.assertEqual(games[:5], [("Ada", "4", "credit"), ("Bo", "4", "credit"), ("Cy", "1", "p0_4"),
                                     ("Di", "1", "p0_4"), ("", None, "")])
        ranking = dt_records(home / "storage/tefo/tefo_ranking.txt")
        self.assertEqual([(entry["farmers_name"], entry["score"]) for entry in ranking], [("Ada", "8750"), ("Bo", "6500")])

    def test_a_window_left_at_its_title_plays_on_from_what_the_other_saved_and_saves_over_nothing(self):
        cy = SAVE.removeprefix("<xml>").removesuffix("</xml>").replace(" A&amp;B ", "Cy")
        home, documents = self.home_with(AT_THE_RESULT.format("Ada", 725), cy)

        a, b = Copy(home), Copy(home)
        # Each time, the first window waits at its title with the file as it was when it got there.
        a.ask("look")
        b.ask("continue 1")
        b.ask("wait 4000")
        b.tap("end_btn")  # Ada is finished and ranked.
        a.ask("continue 1")
        a.ask("wait 4000")
        a.tap("end_btn")

        b.ask("continue 2")
        b.ask("key ctrl")
        b.tap("next_btn")
        b.tap("end_btn")  # Cy has played on a scene.
        a.ask("continue 2")
        self.assertEqual(a.ask("look")["scene"], "p1_6_0")

        b.ask("continue 2")
        b.ask("key ctrl")
        b.tap("return_btn")
        b.tap("end_btn")  # Cy back at the training, while the other window still plays her at the purchase.
        a.tap("end_btn")
        told = [text["text"] for text in a.ask("look")["texts"] if text["path"].startswith("notice")]
        self.assertEqual(told, ["Saved in slot 3: another window saved in slot 2 meanwhile."])
        for copy in a, b:
            self.assertEqual(copy.close(), (0, ""))

        games = [(game["farmers_name"], game.get("shuukai"), game["label"]) for game in dt_records(documents / "tefo_game.txt")]
        self.assertEqual(games[:4], [("Ada", "4", "credit"), ("Cy", "1", "p1_7_1"), ("Cy", "1", "p1_6_0"), ("", None, "")])
        ranking = dt_records(home / "storage/tefo/tefo_ranking.txt")
        self.assertEqual([(entry["farmers_name"], entry["score"]) for entry in ranking], [("Ada", "8750")])


if __name__ == "__main__":
    unittest.main()
