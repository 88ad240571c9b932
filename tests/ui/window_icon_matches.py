#!/usr/bin/env python3
"""Checks a window's _NET_WM_ICON, as `xprop -f _NET_WM_ICON 32c '=$0+\\n'`
prints it on standard input, against the icon pixels the build wrote: every
size from 16 to 256 pixels, in that order, each exactly its pixels (32-bit
ARGB, not premultiplied, this machine's byte order).

    window_icon_matches.py PIXELS_DIR
"""
import array
import pathlib
import sys

SIZES = (16, 32, 48, 64, 128, 256)


def expected(folder):
    values = []
    for size in SIZES:
        pixels = array.array("I")
        pixels.frombytes((folder / f"sferandi-{size}.argb").read_bytes())
        if len(pixels) != size * size:
            sys.exit(f"sferandi-{size}.argb holds {len(pixels)} pixels, not {size * size}")
        values += [size, size, *pixels]
    return values


def main():
    text = sys.stdin.read().strip()
    name, _, numbers = text.partition("=")
    if name.strip() != "_NET_WM_ICON" or not numbers.strip():
        sys.exit(f"no icon on the window: {text[:80]!r}")
    sent = [int(value) for value in numbers.split(",")]
    wanted = expected(pathlib.Path(sys.argv[1]))
    if sent != wanted:
        sizes, at = [], 0
        while at + 2 <= len(sent):
            sizes.append(f"{sent[at]}x{sent[at + 1]}")
            at += 2 + sent[at] * sent[at + 1]
        sys.exit(f"the icon holds sizes {', '.join(sizes)}; "
                 f"{sum(a != b for a, b in zip(sent, wanted))} values differ from the program's icon")


main()
