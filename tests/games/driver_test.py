"""The playtest driver over its pipe. Usage: driver_test.py <the tefo-playtest program> [unittest's options]"""

import json
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest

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


if __name__ == "__main__":
    unittest.main()
