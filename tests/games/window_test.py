"""The real game in a real window. Usage: window_test.py <the tefo program> [unittest's options]"""

import pathlib
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.append(str(pathlib.Path(__file__).resolve().parents[2] / "tools/playtest"))
from desktop import PATIENCE, Desktop, wait_for

GAME = pathlib.Path(sys.argv.pop(1)).resolve()


class RealWindow(unittest.TestCase):
    def test_without_a_display_it_says_so_in_one_line(self):
        ended = subprocess.run([GAME], env={"HOME": "/nonexistent", "XDG_RUNTIME_DIR": "/nonexistent", "ASAN_OPTIONS": "detect_leaks=0"},
                               stderr=subprocess.PIPE, text=True, timeout=PATIENCE)
        self.assertEqual(ended.returncode, 1)
        self.assertRegex(ended.stderr, r"\Atefo: error: no display[^\n]*\n\Z")


if __name__ == "__main__":
    unittest.main()
