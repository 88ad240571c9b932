#!/usr/bin/env python3
"""Tests check_licence.py against the configured licence text.

    test_check_licence.py LICENCE WEB_ADDRESS EMAIL_ADDRESS RIGHTS_HOLDER

The configured text must pass; each broken copy made from it below must be
refused with the message that names its fault.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_licence  # noqa: E402

LICENCE = WEB = EMAIL = HOLDER = None


def replace_line(number, new):
    def edit(lines):
        lines[number - 1] = new
        return lines
    return edit


def insert_line(number, new):
    def edit(lines):
        lines.insert(number - 1, new)
        return lines
    return edit


def delete_line(number):
    def edit(lines):
        del lines[number - 1]
        return lines
    return edit


def append_to_line(number, tail):
    def edit(lines):
        lines[number - 1] += tail
        return lines
    return edit


# (name, edit of the list of lines, expected fragment of one message)
LINE_FAULTS = [
    ("one line too many at the end", lambda ls: ls + [""], "41 lines instead of 40"),
    ("one line missing", delete_line(39), "39 lines instead of 40"),
    ("first rule one short", replace_line(1, "=" * 39), "line 1: must be a row of 40"),
    ("third rule of 38", replace_line(3, "=" * 38), "line 3: must be a row of 40"),
    ("rule 34 of 40", replace_line(34, "=" * 40), "line 34: must be a row of 38"),
    ("rule 40 of dashes", replace_line(40, "-" * 38), "line 40: must be a row of 38"),
    ("empty line 11 filled", replace_line(11, "testo"), "line 11: must be empty"),
    ("blank-only line 25", replace_line(25, " "), "line 25: must be empty"),
    ("empty line inside a paragraph", replace_line(15, ""), "line 15: empty line inside a paragraph"),
    ("heading 35 emptied", replace_line(35, ""), "line 35: empty line inside a paragraph"),
    ("web address moved", replace_line(36, "Sito web:"), "line 36: must be the web address"),
    ("e-mail with scheme", lambda ls: replace_line(37, "mailto:" + ls[36])(ls),
     "line 37: must be the e-mail address"),
    ("copyright of another year", lambda ls: replace_line(38, ls[37].replace("2026", "2025"))(ls),
     "line 38: must be the copyright line"),
    ("copyright without the sign", lambda ls: replace_line(38, ls[37].replace("\u00a9", "(c)"))(ls),
     "line 38: must be the copyright line"),
    ("53 characters", replace_line(12, "a" * 53), "line 12: 53 characters, more than 52"),
    ("accents counted as characters", replace_line(12, "è" * 53), "line 12: 53 characters"),
    ("placeholder left", replace_line(38, "Copyright © 2026 @SFERANDI_RIGHTS_HOLDER@"),
     "line 38: placeholder not filled in"),
    ("trailing blank", append_to_line(5, " "), "line 5: trailing blank"),
    ("tab", replace_line(5, "\tSferandi"), "line 5: tab character"),
    ("outside Windows-1252", replace_line(39, "Tutti i diritti riservati ✓"),
     "line 39: '✓' is not in the Windows-1252 code page"),
    ("paragraph moved down a line", insert_line(12, ""), "line 21: must be empty"),
]

# (name, edit of the whole text, expected fragment)
TEXT_FAULTS = [
    ("CRLF line ends", lambda t: t.replace("\n", "\r\n"), "carriage return found"),
    ("no final line end", lambda t: t.rstrip("\n"), "the last line has no line end"),
    ("byte-order mark", lambda t: "\ufeff" + t, "byte-order mark"),
]


class CheckLicenceTest(unittest.TestCase):
    def setUp(self):
        with open(LICENCE, encoding="utf-8") as stream:
            self.text = stream.read()

    def test_configured_licence_passes(self):
        self.assertEqual(check_licence.check_licence(self.text, WEB, EMAIL, HOLDER), [])

    def test_exactly_52_characters_pass(self):
        lines = self.text[:-1].split("\n")
        lines[12 - 1] = "à" * 52
        self.assertEqual(check_licence.check_licence("\n".join(lines) + "\n", WEB, EMAIL, HOLDER), [])

    def test_other_settings_are_refused(self):
        problems = check_licence.check_licence(self.text, WEB + "/altro", "altro@" + EMAIL, "Altri " + HOLDER)
        self.assertTrue(any("line 36" in p for p in problems), problems)
        self.assertTrue(any("line 37" in p for p in problems), problems)
        self.assertTrue(any("line 38" in p for p in problems), problems)

    def test_line_faults(self):
        for name, edit, expected in LINE_FAULTS:
            with self.subTest(name):
                lines = edit(self.text[:-1].split("\n"))
                broken = "\n".join(lines) + "\n"
                problems = check_licence.check_licence(broken, WEB, EMAIL, HOLDER)
                self.assertTrue(any(expected in p for p in problems),
                                f"expected {expected!r} among {problems}")

    def test_text_faults(self):
        for name, edit, expected in TEXT_FAULTS:
            with self.subTest(name):
                problems = check_licence.check_licence(edit(self.text), WEB, EMAIL, HOLDER)
                self.assertTrue(any(expected in p for p in problems),
                                f"expected {expected!r} among {problems}")

    def test_disclaimer_rules(self):
        cases = [
            ("one short line", "Programma gratuito, senza garanzia.\n", None),
            ("two lines", "Programma gratuito.\nSenza garanzia.\n", "one non-empty line"),
            ("empty", "\n", "one non-empty line"),
            ("121 characters", "a" * 121 + "\n", "121 characters, more than 120"),
            ("placeholder", "Gratuito: @SFERANDI_RIGHTS_HOLDER@.\n", "placeholder not filled in"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                problems = check_licence.check_disclaimer(text)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(expected in p for p in problems),
                                    f"expected {expected!r} among {problems}")


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(f"usage: {sys.argv[0]} LICENCE WEB_ADDRESS EMAIL_ADDRESS RIGHTS_HOLDER [unittest options]")
    LICENCE, WEB, EMAIL, HOLDER = sys.argv[1:5]
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:])
