#!/usr/bin/env python3
"""Checks the configured licence text shown in the About window.

    check_licence.py LICENCE WEB_ADDRESS EMAIL_ADDRESS RIGHTS_HOLDER [--disclaimer FILE]

LICENCE is the file made from resources/Licenza.txt.in by the build, with
the addresses and the rights holder filled in. This is the one check of its
line plan: the program's tests only check that the About window shows the
text compiled in. It must hold exactly 40 lines (UTF-8, LF line ends, one
final line end):

  lines 1 and 3    a row of 40 "=";   lines 34 and 40  a row of 38 "=";
  lines 4, 11, 21, 25, 30, 33 empty, and no other line empty;
  line 36          the web address;   line 37          the e-mail address;
  line 38          "Copyright © 2026 " and the rights holder;
  every line at most 52 characters (characters, not bytes), without tabs or
  trailing blanks, writable in the Windows-1252 code page, and no @NAME@
  placeholder left unfilled.

With --disclaimer, FILE (made from resources/disclaimer.txt.in) must be one
non-empty line of at most 120 characters, under the same rules of encoding
and placeholders.

Prints every violation and exits with 1 if there is any, 0 otherwise; wrong
arguments exit with 2.
"""

import argparse
import re
import sys

LINE_COUNT = 40
MAX_WIDTH = 52
RULES = {1: "=" * 40, 3: "=" * 40, 34: "=" * 38, 40: "=" * 38}
EMPTY_LINES = frozenset({4, 11, 21, 25, 30, 33})
WEB_LINE = 36
EMAIL_LINE = 37
COPYRIGHT_LINE = 38
COPYRIGHT = "Copyright \u00a9 2026 "
DISCLAIMER_MAX = 120
PLACEHOLDER = re.compile(r"@[A-Za-z0-9_]+@")


def split_lines(text):
    """Splits a text whose every line, the last included, ends with LF.
    Returns (lines, problems)."""
    problems = []
    if "\r" in text:
        problems.append("carriage return found: line ends must be LF only")
        text = text.replace("\r\n", "\n").replace("\r", "\n")
    if text.startswith("\ufeff"):
        problems.append("byte-order mark at the start of the file")
        text = text[1:]
    if not text.endswith("\n"):
        problems.append("the last line has no line end")
        text += "\n"
    return text[:-1].split("\n"), problems


def common_line_problems(number, line):
    problems = []
    where = f"line {number}"
    if "\t" in line:
        problems.append(f"{where}: tab character")
    if line != line.rstrip(" \t"):
        problems.append(f"{where}: trailing blank")
    if PLACEHOLDER.search(line):
        problems.append(f"{where}: placeholder not filled in: {line!r}")
    try:
        line.encode("cp1252")
    except UnicodeEncodeError as error:
        problems.append(f"{where}: {line[error.start]!r} is not in the Windows-1252 code page")
    return problems


def check_licence(text, web, email, rights_holder):
    """Returns the list of violations of the line plan (empty when none)."""
    lines, problems = split_lines(text)
    if len(lines) != LINE_COUNT:
        problems.append(f"{len(lines)} lines instead of {LINE_COUNT}")
    for number, line in enumerate(lines, start=1):
        problems += common_line_problems(number, line)
        if len(line) > MAX_WIDTH:
            problems.append(f"line {number}: {len(line)} characters, more than {MAX_WIDTH}")
        if number in RULES and line != RULES[number]:
            want = RULES[number]
            problems.append(f"line {number}: must be a row of {len(want)} '=', found {line!r}")
        if number in EMPTY_LINES and line != "":
            problems.append(f"line {number}: must be empty, found {line!r}")
        if number not in EMPTY_LINES and number <= LINE_COUNT and line.strip() == "":
            problems.append(f"line {number}: empty line inside a paragraph")
    for number, want, what in ((WEB_LINE, web, "the web address"),
                               (EMAIL_LINE, email, "the e-mail address"),
                               (COPYRIGHT_LINE, COPYRIGHT + rights_holder, "the copyright line")):
        found = lines[number - 1] if number <= len(lines) else None
        if found != want:
            problems.append(f"line {number}: must be {what} {want!r}, found {found!r}")
    return problems


def check_disclaimer(text):
    lines, problems = split_lines(text)
    if len(lines) != 1 or lines[0].strip() == "":
        problems.append(f"the disclaimer must be one non-empty line, found {len(lines)} line(s)")
    for number, line in enumerate(lines, start=1):
        problems += common_line_problems(number, line)
        if len(line) > DISCLAIMER_MAX:
            problems.append(f"line {number}: {len(line)} characters, more than {DISCLAIMER_MAX}")
    return problems


def read_utf8(path):
    with open(path, "rb") as stream:
        data = stream.read()
    try:
        return data.decode("utf-8"), []
    except UnicodeDecodeError as error:
        return data.decode("utf-8", errors="replace"), [f"not UTF-8: {error}"]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("licence")
    parser.add_argument("web")
    parser.add_argument("email")
    parser.add_argument("rights_holder")
    parser.add_argument("--disclaimer")
    args = parser.parse_args(argv)

    failed = False
    checks = [(args.licence,
               lambda text: check_licence(text, args.web, args.email, args.rights_holder))]
    if args.disclaimer:
        checks.append((args.disclaimer, check_disclaimer))
    for path, check in checks:
        try:
            text, problems = read_utf8(path)
        except OSError as error:
            print(f"{path}: cannot be read: {error}", file=sys.stderr)
            return 2
        problems += check(text)
        for problem in problems:
            print(f"{path}: {problem}", file=sys.stderr)
        failed = failed or bool(problems)
    if not failed:
        print("licence text follows its line plan")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
