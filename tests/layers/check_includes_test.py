"""scripts/check-includes over a small tree. Usage: check_includes_test.py <the project's top folder>"""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = pathlib.Path(sys.argv.pop(1))


class CheckIncludes(unittest.TestCase):
    def check(self, line):
        """Runs the check over src/core/rules/harvest.cpp holding the line, and gives its exit status and message."""
        with tempfile.TemporaryDirectory() as tree:
            tree = pathlib.Path(tree)
            shutil.copytree(TOP / "scripts", tree / "scripts")
            for folder in "src/core/rules", "tools", "tests":
                (tree / folder).mkdir(parents=True)
            (tree / "src/core/rules/harvest.cpp").write_text(f'#include "core/rules/harvest.h"\n\n{line}\n')
            stamp = tree / "checked"
            ended = subprocess.run([tree / "scripts/check-includes", stamp], text=True, capture_output=True)
            self.assertEqual(stamp.exists(), ended.returncode == 0)
            return ended.returncode, ended.stderr

    def test_an_include_that_climbs_out_of_its_folder_fails_at_its_line(self):
        for line in ['#include "../../ui/layers.h"', '# include "./../figure.h"', "#include <core/../ui/figure.h>",
                     '  #include ".."']:
            with self.subTest(line):
                status, message = self.check(line)
                self.assertEqual(status, 1)
                self.assertIn(f"src/core/rules/harvest.cpp:3: error: {line.strip()} climbs out of its folder", message)

    def test_includes_within_the_layers_pass(self):
        for line in ['#include "ui/layers.h"', '#include "core_fixture.h"', "#include <fmt/format.h>",
                     '// #include "../ui/layers.h" was here', '#include "rules/..hidden.h"']:
            with self.subTest(line):
                self.assertEqual(self.check(line), (0, ""))


if __name__ == "__main__":
    unittest.main()
