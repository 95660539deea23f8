#!/usr/bin/env python3
"""Cases for font_chars.py: a small assets folder whose texts use a few letters, and what the
font cut down for it must hold and may leave out."""
import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import font_chars  # noqa: E402

FILES = {
    # Persian stored shaped: a medial beh, a final meem, lam-alef in its isolated ligature.
    "Languages/FA/strings.json": {"a": "\uFE92\uFEE2", "b": "\uFEFB", "join": "x\u200Cy"},
    "Languages/FA/strings.source.json": {"a": "\u0686"},  # the typed source is never drawn
    "Languages/FA/catalog.json": {"m_Teams": {"Cafe": "\uFEEE"}},  # waw, final
    "Languages/EN/strings.json": {"dash": "1\u20132"},
    "catalog.json": {"m_Teams": [{"Name": "Caf\u00E9", "FlagImage": "flag_fr"}]},
    "ui/screens/A.json": {"screen": "A", "children": [
        {"type": "label", "literal": "\u00BD"},
        {"type": "label", "text": "key.\u03A9"},  # a key names a text, it is not one
    ]},
}


def cps(*chars):
    return {ord(c) for c in chars}


class FontChars(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        root = pathlib.Path(cls.temp.name)
        for name, data in FILES.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(json.dumps(data, ensure_ascii=False), encoding="utf-8")
        cls.need = font_chars.needed(root)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_always_needed(self):
        for what, chars in [
            ("printable ASCII", {c for c in range(0x20, 0x7F)}),
            ("Persian digits", set(range(0x06F0, 0x06FA))),
            ("Persian punctuation", cps("\u060C", "\u061B", "\u061F")),
        ]:
            with self.subTest(what):
                self.assertLessEqual(chars, self.need)

    def test_texts_from_every_source(self):
        for what, c in [("a table's dash", "\u2013"), ("the catalogue's name", "\u00E9"),
                        ("a layout's literal", "\u00BD")]:
            with self.subTest(what):
                self.assertIn(ord(c), self.need)

    # Every joining form of a used letter, so a changed text that moves it in a word draws.
    def test_each_form_of_a_used_letter(self):
        for what, forms in [
            ("beh", "\uFE8F\uFE90\uFE91\uFE92"),
            ("lam", "\uFEDD\uFEDE\uFEDF\uFEE0"),
            ("alef", "\uFE8D\uFE8E"),
            ("waw", "\uFEED\uFEEE"),
            ("lam-alef, both forms", "\uFEFB\uFEFC"),
        ]:
            with self.subTest(what):
                self.assertLessEqual(cps(*forms), self.need)

    # The shaper makes no other ligature; the Presentation Forms-A block holds hundreds of them.
    def test_left_out(self):
        for what, c in [
            # beh, lam and meem are all used, yet the shaper never joins them into one.
            ("beh-meem, initial", "\uFC9F"),
            ("lam-meem, initial", "\uFCED"),
            ("beh-meem, isolated", "\uFC08"),
            ("lam with alef madda: no alef madda is used", "\uFEF5"),
            ("an unused letter's form (teh)", "\uFE95"),
            ("a letter of the typed source only (tcheh)", "\uFB7A"),
            ("the letters themselves: Persian is stored shaped", "\u0628"),
            ("a layout's text key", "\u03A9"),
            ("the zero-width non-joiner, never drawn", "\u200C"),
        ]:
            with self.subTest(what):
                self.assertNotIn(ord(c), self.need)


if __name__ == "__main__":
    unittest.main()
