#!/usr/bin/python3
"""Regenerates Sferandi's committed pictures.

    /usr/bin/python3 resources/art/draw.py

Needs Debian's python3-pil and librsvg2-bin (rsvg-convert). Only a developer
changing the pictures runs it: the build uses the committed files.

Writes, below resources/:
  icons/hicolor/NxN/apps/sferandi.png  program icon, N = 16 32 48 64 128 256
      16 is pixel art drawn here; 32 is rendered from icons/sferandi-32.svg,
      a pixel-aligned simplification; 48 and up from icons/sferandi.svg.
  logo.bmp   32 x 32, 8 bits per pixel, 256-entry palette: a pennant in the
             Italian colours. The About window stretches it to 89 x 137, so
             every pixel is shown about 2.8 wide and 4.3 high: round shapes are
             drawn squashed vertically (the ball is 14 x 9 pixels).
  mark.bmp   30 x 16, 4 bits per pixel, 16-entry palette: "SF" and a ball on
             a blue badge with a green-white-red band, shown at its own size.

The BMP files are written by hand (BITMAPINFOHEADER, uncompressed) because the
usual tools choose the bit depth from the number of colours actually used.
"""

import os
import struct
import subprocess
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)

# --- palette shared by the pixel-art pictures --------------------------------

GOLD = (0xE8, 0xB7, 0x34)
GOLD_DARK = (0xA8, 0x76, 0x14)
BLUE = (0x1D, 0x5C, 0xAD)
BLUE_DARK = (0x12, 0x3F, 0x7D)
BLUE_LIGHT = (0x3A, 0x80, 0xD0)
HEADER_BLUE = (0x23, 0x68, 0xB8)
GREEN = (0x1E, 0x9E, 0x4A)
RED = (0xD7, 0x26, 0x3D)
PAPER = (0xFC, 0xFC, 0xF9)
FLAG_WHITE = (0xFB, 0xFB, 0xF6)
WHITE = (0xFF, 0xFF, 0xFF)
INK = (0x1F, 0x29, 0x37)
SLATE = (0x37, 0x41, 0x51)
SEAM = (0x5B, 0x66, 0x75)
SHADE = (0xC9, 0xD0, 0xDA)
RING = (0x8A, 0x93, 0xA0)
CELL = (0xC3, 0xCB, 0xD6)


def stamp(grid, art, x0, y0):
    """Copies a character picture into grid; '.' leaves the cell alone."""
    rows = art.strip("\n").split("\n")
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch != ".":
                grid[y0 + j][x0 + i] = ch


def hline(grid, x0, x1, y, ch):
    for x in range(x0, x1 + 1):
        grid[y][x] = ch


def check_art(art, width, height):
    rows = art.strip("\n").split("\n")
    assert len(rows) == height, (len(rows), height)
    for row in rows:
        assert len(row) == width, row


# --- 16 x 16 icon --------------------------------------------------------------

ICON16 = """
..K.....K.......
.KKK...KKK......
KKhKKKKKhKKKK...
KbbbbbbbbbbbK...
KBBBBBBBBBBBK...
KGGGGwwwwRRRK...
KWWWWWWWWOOOO...
KWggWggOOSvvSOO.
KWggWggOSSSSSsO.
KWWWWWOvSSXXSSvO
KWggWrOvSXXXXSvO
KWggWrOSSXXXXSsO
KWWWWWOSSSSSSssO
KKKKKKKOvSSSsvO.
.......OOvSSvOO.
.........OOOO...
"""
ICON16_COLOURS = {
    "K": SLATE, "h": RING, "b": BLUE_LIGHT, "B": HEADER_BLUE, "G": GREEN,
    "w": WHITE, "R": RED, "W": PAPER, "g": CELL, "r": RED, "O": INK, "X": INK,
    "S": WHITE, "s": SHADE, "v": SEAM,
}


def draw_icon16():
    check_art(ICON16, 16, 16)
    image = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    for y, row in enumerate(ICON16.strip("\n").split("\n")):
        for x, ch in enumerate(row):
            if ch != ".":
                image.putpixel((x, y), ICON16_COLOURS[ch] + (255,))
    return image


# --- logo: a pennant, 32 x 32 shown as 89 x 137 -----------------------------

LOGO_BALL = """
....OOOOOO....
..OOSSXXSSOO..
.OSSSSSSSSSsO.
OXSSSSXXSSSSXO
OXSSSXXXXSSSXO
OSSSSXXXXSSSsO
.OSSSSSSSSSsO.
..OOXSSSSXOO..
....OOOOOO....
"""
LOGO_STAR = """
..YY..
YYYYYY
.YYYY.
.Y..Y.
"""
LOGO_COLOURS = {
    "Y": GOLD, "y": GOLD_DARK, "B": BLUE, "d": BLUE_DARK, "G": GREEN,
    "W": FLAG_WHITE, "R": RED, "O": INK, "X": INK, "S": WHITE, "s": SHADE,
}
LOGO_SKY_TOP = (0xEE, 0xF3, 0xF8)
LOGO_SKY_BOTTOM = (0xC9, 0xD8, 0xE8)


def draw_logo():
    n = 32
    grid = [["."] * n for _ in range(n)]
    # hanging cord, from the rod's ends up to a peak in the middle
    for y, (a, b) in enumerate([(13, 18), (9, 12), (5, 8)]):
        hline(grid, a, b, y, "y")
        hline(grid, n - 1 - b, n - 1 - a, y, "y")
    # rod with dark knobs
    hline(grid, 1, 30, 3, "Y")
    grid[3][0] = grid[3][31] = "y"
    # body: straight from row 4 to 21, then narrowing to a point at row 28;
    # the gold edge is one pixel, filled in where the edge steps sideways
    edges = {y: (4, 27) for y in range(4, 22)}
    for i, span in enumerate([(6, 25), (7, 24), (9, 22), (10, 21), (12, 19), (13, 18), (15, 16)]):
        edges[22 + i] = span
    for y, (a, b) in edges.items():
        hline(grid, a, b, y, "B")
        grid[y][a] = grid[y][b] = "Y"
    for y in range(22, 29):
        a, b = edges[y]
        pa, pb = edges[y - 1]
        if a - pa > 1:
            hline(grid, pa + 1, a, y, "Y")
        if pb - b > 1:
            hline(grid, b, pb - 1, y, "Y")
    hline(grid, 15, 16, 28, "Y")
    hline(grid, 5, 26, 4, "d")  # shadow of the rod
    # the flag band
    for y in range(5, 10):
        hline(grid, 5, 11, y, "G")
        hline(grid, 12, 19, y, "W")
        hline(grid, 20, 26, y, "R")
    check_art(LOGO_BALL, 14, 9)
    stamp(grid, LOGO_BALL, 9, 11)
    check_art(LOGO_STAR, 6, 4)
    stamp(grid, LOGO_STAR, 13, 21)
    # tassel
    hline(grid, 15, 16, 29, "y")
    hline(grid, 14, 17, 30, "Y")
    hline(grid, 14, 17, 31, "Y")
    grid[31][15] = "y"

    image = Image.new("RGB", (n, n))
    for y in range(n):
        t = y / (n - 1)
        sky = tuple(round(a + (b - a) * t) for a, b in zip(LOGO_SKY_TOP, LOGO_SKY_BOTTOM))
        for x in range(n):
            ch = grid[y][x]
            image.putpixel((x, y), sky if ch == "." else LOGO_COLOURS[ch])
    return image


# --- author's mark: 30 x 16 ----------------------------------------------------

MARK_S = """
.WWWW.
WW..WW
WW....
.WWW..
..WWW.
....WW
WW..WW
.WWWW.
"""
MARK_F = """
WWWWW
WW...
WW...
WWWW.
WW...
WW...
WW...
WW...
"""
MARK_BALL = """
...SSSS...
.SSSXXSSs.
.SSSSSSSs.
SXSSXXSSXs
SXSXXXXSXs
SSSXXXXSss
SSSSSSSSss
.SXSSSSXs.
.SSXSSXss.
...ssss...
"""
MARK_COLOURS = {
    "B": BLUE, "d": BLUE_DARK, "W": WHITE, "G": GREEN, "w": FLAG_WHITE,
    "R": RED, "X": INK, "S": WHITE, "s": SHADE,
}


def draw_mark():
    w, h = 30, 16
    grid = [["B"] * w for _ in range(h)]
    for x in range(w):
        grid[0][x] = grid[h - 1][x] = "d"
    for y in range(h):
        grid[y][0] = grid[y][w - 1] = "d"
    for art, x0, width in ((MARK_S, 2, 6), (MARK_F, 10, 5)):
        check_art(art, width, 8)
        # drop shadow one pixel down and right, then the letter
        for j, row in enumerate(art.strip("\n").split("\n")):
            for i, ch in enumerate(row):
                if ch != "." and grid[2 + j + 1][x0 + i + 1] == "B":
                    grid[2 + j + 1][x0 + i + 1] = "d"
        stamp(grid, art, x0, 2)
    check_art(MARK_BALL, 10, 10)
    stamp(grid, MARK_BALL, 18, 1)
    for x in range(1, w - 1):
        ch = "G" if x < 11 else ("w" if x < 19 else "R")
        grid[12][x] = grid[13][x] = ch

    image = Image.new("RGB", (w, h))
    for y in range(h):
        for x in range(w):
            image.putpixel((x, y), MARK_COLOURS[grid[y][x]])
    return image


# --- palettised BMP writer ------------------------------------------------------

def write_bmp(path, image, bits):
    """Writes an RGB image as an uncompressed bottom-up BMP with a full palette
    of 2**bits entries (unused entries black)."""
    entries = 1 << bits
    width, height = image.size
    colours = []
    index = {}
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            rgb = image.getpixel((x, y))[:3]
            if rgb not in index:
                index[rgb] = len(colours)
                colours.append(rgb)
            row.append(index[rgb])
        pixels.append(row)
    if len(colours) > entries:
        sys.exit(f"{path}: {len(colours)} colours do not fit in {bits} bits")
    colours += [(0, 0, 0)] * (entries - len(colours))

    stride = ((width * bits + 31) // 32) * 4
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        if bits == 8:
            line.extend(row)
        elif bits == 4:
            for x in range(0, width, 2):
                hi = row[x]
                lo = row[x + 1] if x + 1 < width else 0
                line.append((hi << 4) | lo)
        else:
            raise ValueError(bits)
        line.extend(b"\0" * (stride - len(line)))
        data.extend(line)

    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data),
                       3780, 3780, entries, 0)  # 3780 pixels per metre = 96 dpi
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + palette + data)


def render_svg(svg, size, path):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg, "-o", path],
                   check=True)


def main():
    icons = os.path.join(RES, "icons")
    for size in (16, 32, 48, 64, 128, 256):
        folder = os.path.join(icons, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        target = os.path.join(folder, "sferandi.png")
        if size == 16:
            draw_icon16().save(target, optimize=True)
        elif size == 32:
            render_svg(os.path.join(icons, "sferandi-32.svg"), size, target)
        else:
            render_svg(os.path.join(icons, "sferandi.svg"), size, target)
        print("wrote", os.path.relpath(target, RES))
    write_bmp(os.path.join(RES, "logo.bmp"), draw_logo(), 8)
    print("wrote logo.bmp")
    write_bmp(os.path.join(RES, "mark.bmp"), draw_mark(), 4)
    print("wrote mark.bmp")


if __name__ == "__main__":
    main()
