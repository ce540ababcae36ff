"""scripts/compile-po and scripts/update-po over a small tree of two source folders, and update-po over the project.

Usage: compile_po_test.py <the project's top folder>"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = pathlib.Path(sys.argv.pop(1))
SOURCES = {"x": '_("Save & exit"); _("{} tefo");', "y": '_("Save & exit");'}
TRANSLATIONS = {"fr": ("Sauver", "{} tefo"), "ja": ("保存して終了", "{}テフォ"), "es": ("Guardar", "{} tefos")}


def catalog(language, entries):
    head = f'msgid ""\nmsgstr ""\n"Language: {language}\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
    return head + "".join(f'\nmsgid "{english}"\nmsgstr "{translation}"\n' for english, translation in entries)


class SmallTree(unittest.TestCase):
    def setUp(self):
        self.tree = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(TOP / "scripts", self.tree / "scripts")
        for folder, words in SOURCES.items():
            (self.tree / "src" / folder).mkdir(parents=True)
            (self.tree / "src" / folder / "words.cpp").write_text(words + "\n")
        for language, (save, tefo) in TRANSLATIONS.items():
            (self.tree / "po" / language).mkdir(parents=True)
            self.write(f"{language}/x.po", catalog(language, [("Save & exit", save), ("{} tefo", tefo)]))
            self.write(f"{language}/y.po", catalog(language, [("Save & exit", save)]))

    @property
    def stamp(self):
        """Marks the catalogs as checked; a build checks them again while it is missing."""
        return self.tree / "locale/checked"

    def write(self, name, text):
        (self.tree / "po" / name).write_text(text)


class CompilePo(SmallTree):
    def compile(self, ci=False):
        environment = {**os.environ, "CI": "true" if ci else ""}
        return subprocess.run([self.tree / "scripts/compile-po", self.tree / "locale", self.stamp], env=environment,
                              text=True, capture_output=True)

    def merged(self, language):
        mo = self.tree / f"locale/{language}/LC_MESSAGES/tefo.mo"
        return subprocess.run(["msgunfmt", "--no-wrap", mo], text=True, capture_output=True, check=True).stdout

    def test_sound_catalogs_merge_quietly(self):
        ended = self.compile(ci=True)
        self.assertEqual((ended.returncode, ended.stderr), (0, ""))
        self.assertIn('msgstr "保存して終了"', self.merged("ja"))
        self.assertTrue(self.stamp.exists())

    def test_an_untranslated_line_falls_back_to_english_except_in_ci(self):
        self.write("fr/y.po", catalog("fr", [("Save & exit", "")]))
        self.write("es/x.po", catalog("es", [("Save & exit", "Guardar")]))
        local = self.compile()
        self.assertEqual(local.returncode, 0, local.stderr)
        self.assertIn('po/fr/y.po:6: warning: "Save & exit" is not translated yet, so it shows in English; it is used at '
                      "src/y/words.cpp:1", local.stderr)
        self.assertIn('po/es/x.po: warning: "{} tefo" is missing, so it shows in English; it is used at src/x/words.cpp:1',
                      local.stderr)
        self.assertNotIn("{} tefo", self.merged("es"))
        self.assertIn('msgstr "Sauver"', self.merged("fr"), "the other folder's translation still serves")
        self.assertFalse(self.stamp.exists(), "the next build warns again, or fails in CI")

        in_ci = self.compile(ci=True)
        self.assertEqual(in_ci.returncode, 1)
        self.assertIn('po/fr/y.po:6: error: "Save & exit" is not translated yet', in_ci.stderr)

    def test_faults_fail_everywhere_and_say_what_and_where(self):
        cases = [
            ("ja/y.po", catalog("ja", [("Save & exit", "保存")]),
             'po/ja/y.po:6: error: "Save & exit" is translated "保存" here but "保存して終了" in po/ja/x.po:6'),
            ("es/x.po", catalog("es", [("Save & exit", "Guardar"), ("{} tefo", "tefos")]),
             'po/es/x.po:9: error: "{} tefo" has 1 {} but its translation has 0'),
            ("fr/y.po", catalog("fr", [("Save & exit", "Sauver")]) + 'msgstr "again"\n',
             "po/fr/y.po: error: cannot be read"),
        ]
        for name, text, finding in cases:
            with self.subTest(finding):
                self.setUp()
                self.write(name, text)
                ended = self.compile()
                self.assertEqual(ended.returncode, 1)
                self.assertIn(finding, ended.stderr)
                self.assertNotIn("update-po", ended.stderr, "update-po would not mend it")


class UpdatePo(SmallTree):
    def update(self):
        return subprocess.run([self.tree / "scripts/update-po"], text=True, capture_output=True)

    def test_a_changed_line_keeps_its_old_translation_as_fuzzy(self):
        (self.tree / "src/y/words.cpp").write_text('_("Save and exit");\n')
        ended = self.update()
        self.assertEqual(ended.returncode, 0, ended.stderr)
        merged = (self.tree / "po/fr/y.po").read_text()
        self.assertIn('#, fuzzy\n#| msgid "Save & exit"\nmsgid "Save and exit"\nmsgstr "Sauver"\n', merged)
        self.assertNotIn("#:", merged, "the catalogs name no source lines")

    def test_two_source_folders_of_one_name_fail(self):
        (self.tree / "src/deep/x").mkdir(parents=True)
        (self.tree / "src/deep/x/more.cpp").write_text('_("More");\n')
        for script in "update-po", "compile-po":
            with self.subTest(script):
                ended = subprocess.run([self.tree / "scripts" / script, self.tree / "locale"], text=True,
                                       capture_output=True)
                self.assertNotEqual(ended.returncode, 0)
                self.assertIn("src/x: error: src/deep/x has words too", ended.stderr)
        self.assertNotIn("More", (self.tree / "po/fr/x.po").read_text())

    def test_the_project_is_in_step_with_its_source(self):
        """A run on a clean tree changes nothing, so that the next change to po/ carries only its own lines."""
        for folder in "scripts", "src", "po":
            shutil.rmtree(self.tree / folder, ignore_errors=True)
            shutil.copytree(TOP / folder, self.tree / folder)
        ended = self.update()
        self.assertEqual(ended.returncode, 0, ended.stderr)
        changed = []
        for path in sorted(self.tree.glob("po/*/*.po")):
            committed = TOP / path.relative_to(self.tree)
            if not committed.exists() or committed.read_bytes() != path.read_bytes():
                changed.append(str(path.relative_to(self.tree)))
        self.assertEqual(changed, [], "scripts/update-po changes these; run it and commit what it writes")


if __name__ == "__main__":
    unittest.main()
