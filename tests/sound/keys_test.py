"""The key check of tools/render-sound, which needs none of the sound tools. Usage: keys_test.py <the top folder>"""

import importlib.machinery
import importlib.util
import pathlib
import sys
import unittest

TOP = pathlib.Path(sys.argv.pop(1))
loader = importlib.machinery.SourceFileLoader("render_sound", str(TOP / "tools/render-sound"))
render_sound = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(render_sound)

C, E, G, B = 0, 4, 7, 11


class Keys(unittest.TestCase):
    def test_a_note_is_checked_against_each_piece_that_the_effect_is_heard_under(self):
        keys = render_sound.keys()
        cases = [
            # layers, the pieces it is heard under (None: any), the notes out of key by piece
            (["0 0 marimba 110 EGEA z2 DFDG z2 EDEGA2", "440 -3 kalimba 110 cA z4 dB z4 c2"], ["p12"], {"p12": [E, B]}),
            (["0 0 marimba 110 DFDG z2 C_ECF z2 DCDFG2", "440 -3 kalimba 110 _BG z4 cA z4 _B2"], ["p12"], {}),
            (["0 0 vibraphone 200 [Ace]3"], ["p7", "p13"], {"p13": [C]}),
            (["0 0 vibraphone 110 [ce] [eg]3"], None, {"p12": [E], "p13": [C], "p15": [C, G]}),
            (["0 0 vibraphone 110 [Ad] [da]3", "0 -3 drums 60 ^C", "0 0 pop"], None, {}),
            (["0 0 vibraphone 110 [ce] [eg]3"], ["silence"], {}),
            (["0 0 guitar 70 ^c e"], ["p13", "p15"], {}),
        ]
        for layers, under, foreign in cases:
            with self.subTest(layers=layers, under=under):
                self.assertEqual(render_sound.clashes(layers, under, keys), foreign)

    def test_every_effect_keeps_to_the_keys_of_the_pieces_that_it_is_heard_under(self):
        keys = render_sound.keys()
        self.assertEqual(len(keys), 13)
        _, effects = render_sound.read_recipes()
        for cue, (_, layers, under) in effects.items():
            with self.subTest(cue=cue):
                self.assertLessEqual(set(under or []) - {"silence"}, set(keys))
                self.assertEqual(render_sound.clashes(layers, under, keys), {})


if __name__ == "__main__":
    unittest.main()
