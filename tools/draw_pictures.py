#!/usr/bin/env python3
"""Draws the programs' pictures and writes them as Windows BMP files.

    python3 tools/draw_pictures.py [--out DIR] [--sheet FILE.bmp] [--scale N]

Without --out the files go to data/pictures/ beside this script's directory.
--sheet also writes a contact sheet of every picture, scaled up (4x unless --scale).
Standard library only.
"""
import argparse
import math
import os
import struct

# The 16 VGA colours in the order of the Windows 16-colour palette.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Letters of the pixel maps. '.' is clSilver, the background.
LETTERS = {
    'k': 0, 'r': 1, 'g': 2, 'y': 3, 'b': 4, 'm': 5, 'c': 6, '.': 7,
    'd': 8, 'R': 9, 'G': 10, 'Y': 11, 'B': 12, 'M': 13, 'C': 14, 'w': 15,
}
SILVER = VGA[7]
BLACK = VGA[0]
WHITE = VGA[15]
PALE_YELLOW = (255, 255, 222)   # the tips window's panel


def col(letter):
    return VGA[LETTERS[letter]]


# ---------------------------------------------------------------- images

class Image:
    def __init__(self, w, h, fill=SILVER):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def copy(self):
        img = Image(self.w, self.h)
        img.px = [row[:] for row in self.px]
        return img

    def paste(self, other, x0, y0, skip=None):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y][x]
                if c != skip:
                    self.set(x0 + x, y0 + y, c)

    def recolour(self, mapping):
        for row in self.px:
            for x, c in enumerate(row):
                row[x] = mapping.get(c, c)


def parse(rows):
    """A pixel map of colour letters; rows must all have the same width."""
    w = len(rows[0])
    img = Image(w, len(rows))
    for y, row in enumerate(rows):
        assert len(row) == w, (row, len(row), w)
        for x, ch in enumerate(row):
            img.px[y][x] = col(ch)
    return img


def overlay(img, rows, x0, y0):
    """Draws a pixel map over img; blanks leave what is there."""
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ' ':
                img.set(x0 + x, y0 + y, col(ch))


# ----------------------------------------------------------- mask helpers
# A mask is a set of (x, y) pixels.

def mask_from(rows, x0=0, y0=0, on='#'):
    return {(x0 + x, y0 + y) for y, row in enumerate(rows)
            for x, ch in enumerate(row) if ch in on}


def dilate(mask):
    out = set(mask)
    for (x, y) in mask:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                out.add((x + dx, y + dy))
    return out


def shift(mask, dx, dy):
    return {(x + dx, y + dy) for (x, y) in mask}


def paint(img, mask, c):
    for (x, y) in mask:
        img.set(x, y, c)


def draw_solid(img, mask, fill, outline, shade=None, light=None):
    """Fills a mask, rings it with an outline; optional shading on the lower right
    and highlight on the upper left edge of the fill."""
    paint(img, dilate(mask) - mask, outline)
    for (x, y) in mask:
        c = fill
        if shade and ((x + 1, y) not in mask or (x, y + 1) not in mask):
            c = shade
        elif light and ((x - 1, y) not in mask or (x, y - 1) not in mask):
            c = light
        img.set(x, y, c)


def polygon_mask(points, w, h):
    """Pixels whose centres lie inside the polygon."""
    out = set()
    n = len(points)
    for y in range(h):
        cy = y + 0.5
        xs = []
        for i in range(n):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
            if (y1 <= cy < y2) or (y2 <= cy < y1):
                xs.append(x1 + (cy - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            for x in range(w):
                if a <= x + 0.5 < b:
                    out.add((x, y))
    return out


def disc_mask(cx, cy, r, w, h):
    return {(x, y) for y in range(h) for x in range(w)
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r}


def line_mask(x0, y0, x1, y1):
    out = set()
    n = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(n + 1):
        t = i / n if n else 0
        out.add((round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)))
    return out


# ------------------------------------------------------------------ fonts
# 5 x 8 cells (the eighth row holds descenders); drawn width is trimmed.

FONT = {
    'A': [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    'B': ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    'C': [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    'D': ["###  ", "#  # ", "#   #", "#   #", "#   #", "#  # ", "###  "],
    'E': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    'F': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    'G': [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    'H': ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    'I': ["###", " # ", " # ", " # ", " # ", " # ", "###"],
    'J': ["  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "],
    'K': ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    'L': ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    'M': ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    'N': ["#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"],
    'O': [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'P': ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    'Q': [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    'R': ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    'S': [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    'T': ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    'U': ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'V': ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    'W': ["#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "],
    'X': ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    'Y': ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    'Z': ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    'a': ["     ", "     ", " ### ", "    #", " ####", "#   #", " ####"],
    'b': ["#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#### "],
    'c': ["     ", "     ", " ### ", "#    ", "#    ", "#   #", " ### "],
    'd': ["    #", "    #", " ## #", "#  ##", "#   #", "#   #", " ####"],
    'e': ["     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "],
    'f': ["  ## ", " #  #", " #   ", "###  ", " #   ", " #   ", " #   "],
    'g': ["     ", "     ", " ####", "#   #", "#   #", " ####", "    #", " ### "],
    'h': ["#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#   #"],
    'i': [" # ", "   ", "## ", " # ", " # ", " # ", "###"],
    'j': ["   #", "    ", "  ##", "   #", "   #", "   #", "#  #", " ## "],
    'k': ["#   ", "#   ", "#  #", "# # ", "##  ", "# # ", "#  #"],
    'l': ["## ", " # ", " # ", " # ", " # ", " # ", "###"],
    'm': ["     ", "     ", "## # ", "# # #", "# # #", "#   #", "#   #"],
    'n': ["     ", "     ", "# ## ", "##  #", "#   #", "#   #", "#   #"],
    'o': ["     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "],
    'p': ["     ", "     ", "#### ", "#   #", "#   #", "#### ", "#    ", "#    "],
    'q': ["     ", "     ", " ## #", "#  ##", "#   #", " ####", "    #", "    #"],
    'r': ["     ", "     ", "# ## ", "##  #", "#    ", "#    ", "#    "],
    's': ["     ", "     ", " ### ", "#    ", " ### ", "    #", "#### "],
    't': [" #  ", " #  ", "### ", " #  ", " #  ", " #  #", "  ## "],
    'u': ["     ", "     ", "#   #", "#   #", "#   #", "#  ##", " ## #"],
    'v': ["     ", "     ", "#   #", "#   #", "#   #", " # # ", "  #  "],
    'w': ["     ", "     ", "#   #", "#   #", "# # #", "# # #", " # # "],
    'x': ["     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"],
    'y': ["     ", "     ", "#   #", "#   #", "#   #", " ####", "    #", " ### "],
    'z': ["     ", "     ", "#####", "   # ", "  #  ", " #   ", "#####"],
    'ü': [" # # ", "     ", "#   #", "#   #", "#   #", "#  ##", " ## #"],
    'ä': [" # # ", "     ", " ### ", "    #", " ####", "#   #", " ####"],
    'ö': [" # # ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "],
    '0': [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    '1': [" # ", "## ", " # ", " # ", " # ", " # ", "###"],
    '2': [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    '3': ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    '4': ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    '5': ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    '6': ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    '7': ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    '8': [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    '9': [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    '.': ["  ", "  ", "  ", "  ", "  ", "##", "##"],
    ',': ["  ", "  ", "  ", "  ", "  ", "##", " #", "# "],
    ':': ["  ", "##", "##", "  ", "##", "##", "  "],
    '-': ["    ", "    ", "    ", "####", "    ", "    ", "    "],
    '_': ["     ", "     ", "     ", "     ", "     ", "     ", "#####"],
    '/': ["    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "],
    '\\': ["#    ", "#    ", " #   ", "  #  ", "   # ", "    #", "    #"],
    '>': ["#   ", " #  ", "  # ", "   #", "  # ", " #  ", "#   "],
    '@': [" ### ", "#   #", "# ###", "# # #", "# ###", "#    ", " ####"],
    '!': ["#", "#", "#", "#", "#", " ", "#"],
    '?': [" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "],
    '%': ["##  #", "##  #", "   # ", "  #  ", " #   ", "#  ##", "#  ##"],
    '=': ["     ", "     ", "#####", "     ", "#####", "     ", "     "],
    '"': ["# #", "# #", "   ", "   ", "   ", "   ", "   "],
    ' ': ["   "],
}


def glyph_rows(ch):
    rows = FONT[ch]
    w = max(len(r) for r in rows)
    return [r.ljust(w) for r in rows] + [" " * w] * (8 - len(rows))


def text_mask(text, spacing=1):
    """The pixels of a text in the 5 x 8 font at (0, 0); returns (mask, width)."""
    mask, x = set(), 0
    for ch in text:
        rows = glyph_rows(ch)
        w = len(rows[0])
        for y, row in enumerate(rows):
            for i, c in enumerate(row):
                if c == '#':
                    mask.add((x + i, y))
        x += w + spacing
    return mask, x - spacing


def smooth2x(mask):
    """Doubles a mask with the Scale2x rule, which rounds off stair steps."""
    out = set()
    xs = [x for x, _ in mask]
    ys = [y for _, y in mask]
    if not mask:
        return out
    for y in range(min(ys) - 1, max(ys) + 2):
        for x in range(min(xs) - 1, max(xs) + 2):
            p = (x, y) in mask
            a = (x, y - 1) in mask
            b = (x + 1, y) in mask
            c = (x - 1, y) in mask
            d = (x, y + 1) in mask
            e0 = a if (c == a and c != d and a != b) else p
            e1 = b if (a == b and a != c and b != d) else p
            e2 = c if (d == c and d != b and c != a) else p
            e3 = d if (b == d and b != a and d != c) else p
            for (dx, dy), on in (((0, 0), e0), ((1, 0), e1), ((0, 1), e2), ((1, 1), e3)):
                if on:
                    out.add((2 * x + dx, 2 * y + dy))
    return out


def smooth2x_image(img):
    """Scale2x on colours."""
    out = Image(img.w * 2, img.h * 2)
    g = img.get
    for y in range(img.h):
        for x in range(img.w):
            p = g(x, y)
            a = g(x, y - 1) if y > 0 else p
            b = g(x + 1, y) if x < img.w - 1 else p
            c = g(x - 1, y) if x > 0 else p
            d = g(x, y + 1) if y < img.h - 1 else p
            e0 = a if (c == a and c != d and a != b) else p
            e1 = b if (a == b and a != c and b != d) else p
            e2 = c if (d == c and d != b and c != a) else p
            e3 = d if (b == d and b != a and d != c) else p
            out.px[2 * y][2 * x] = e0
            out.px[2 * y][2 * x + 1] = e1
            out.px[2 * y + 1][2 * x] = e2
            out.px[2 * y + 1][2 * x + 1] = e3
    return out


def mask_box(mask):
    xs = [x for x, _ in mask]
    ys = [y for _, y in mask]
    return min(xs), min(ys), max(xs), max(ys)


# ------------------------------------------------------------------ BMP

def palette_for(img, bpp):
    if bpp == 4:
        pal = list(VGA)
    else:
        pal = list(VGA)
        seen = set(pal)
        for row in img.px:
            for c in row:
                if c not in seen:
                    seen.add(c)
                    pal.append(c)
        assert len(pal) <= 256, "too many colours: %d" % len(pal)
        pal += [BLACK] * (256 - len(pal))
    return pal


def bmp_bytes(img, bpp):
    pal = palette_for(img, bpp)
    index = {}
    for i, c in enumerate(pal):
        index.setdefault(c, i)
    stride = ((img.w * bpp + 31) // 32) * 4
    rows = []
    for y in range(img.h - 1, -1, -1):          # bottom-up
        idx = []
        for c in img.px[y]:
            assert c in index, "colour %r not in the %d-bit palette" % (c, bpp)
            idx.append(index[c])
        if bpp == 4:
            idx += [0] * (len(idx) % 2)
            data = bytes((idx[i] << 4) | idx[i + 1] for i in range(0, len(idx), 2))
        else:
            data = bytes(idx)
        rows.append(data + b'\0' * (stride - len(data)))
    pixels = b''.join(rows)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in pal)
    return headers(img.w, img.h, bpp, len(pal), table, pixels)


def bmp24_bytes(img):
    stride = ((img.w * 24 + 31) // 32) * 4
    rows = []
    for y in range(img.h - 1, -1, -1):
        data = b''.join(struct.pack('<BBB', b, g, r) for (r, g, b) in img.px[y])
        rows.append(data + b'\0' * (stride - len(data)))
    return headers(img.w, img.h, 24, 0, b'', b''.join(rows))


def headers(w, h, bpp, colours, table, pixels):
    offset = 14 + 40 + len(table)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, bpp, 0, len(pixels),
                       3780, 3780, colours, 0)
    head = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return head + info + table + pixels


# ------------------------------------------------------- tool bar glyphs

def g_new():
    return parse([
        "..................",
        "...kkkkkkkkk......",
        "...kwwwwwwwkk.....",
        "...kwwwwwwwkwk....",
        "...kwwwwwwwkwwk...",
        "...kwwwwwwwkkkkk..",
        "...kwwwwwwwwwwwk..",
        "...kwwwwwwwwwwwk..",
        "...kwwwwwwwwwwwk..",
        "...kwwwwwwwwwwwk..",
        "...kwwwwwwwwwwwk..",
        "...kwwwwwwwwwwwk..",
        "...kwwwwwwwwwwwk..",
        "...kwwwwwwwwwwwk..",
        "...kwwwwwwwwwwwk..",
        "...kwwwwwwwwwwwk..",
        "...kkkkkkkkkkkkk..",
        "..................",
    ])


def g_open():
    return parse([
        "..................",
        "..................",
        "...........kkk....",
        "..........k...k...",
        ".........k...kkk..",
        ".kkkk.........k...",
        "kYYYYk............",
        "kYyyyykkkkkkkk....",
        "kYyyyyyyyyyyyk....",
        "kYyyyyyyyyyyyk....",
        "kYyykkkkkkkkkkkkk.",
        "kYykYYYYYYYYYYYYk.",
        "kYykYYYYYYYYYYYk..",
        "kykYYYYYYYYYYYk...",
        "kykYYYYYYYYYYk....",
        "kkYYYYYYYYYYYk....",
        "kkkkkkkkkkkkkk....",
        "..................",
    ])


def g_save():
    return parse([
        "..................",
        "..................",
        "..kkkkkkkkkkkkkk..",
        "..kbkwwwwwwwwkbk..",
        "..kbkwwwwwwwwkbk..",
        "..kbkwddddddwkbk..",
        "..kbkwwwwwwwwkbk..",
        "..kbkwddddddwkbk..",
        "..kbkwwwwwwwwkbk..",
        "..kbbkkkkkkkkbbk..",
        "..kbbbbbbbbbbbbk..",
        "..kbbbkkkkkkkbbk..",
        "..kbbbk..kk.kbbk..",
        "..kbbbk..kk.kbbk..",
        "..kbbbk..kk.kbbk..",
        "..kkkkkkkkkkkkkk..",
        "..................",
        "..................",
    ])


def g_cut():
    return parse([
        "..................",
        "...k..........k...",
        "...kd........dk...",
        "....kd......dk....",
        ".....kd....dk.....",
        "......kd..dk......",
        ".......kddk.......",
        "........kk........",
        ".......bkkb.......",
        "......b....b......",
        "...bbbb....bbbb...",
        "..b....b..b....b..",
        "..b....b..b....b..",
        "..b....b..b....b..",
        "..b....b..b....b..",
        "...bbbb....bbbb...",
        "..................",
        "..................",
    ])


def g_copy():
    return parse([
        "..................",
        ".kkkkkkkkkk.......",
        ".kwwwwwwwwk.......",
        ".kwbbbbbbwk.......",
        ".kwwwwwwwwk.......",
        ".kwbbbbkkkkkkkkkk.",
        ".kwwwwwkwwwwwwwwk.",
        ".kwbbbbkwbbbbbbwk.",
        ".kwwwwwkwwwwwwwwk.",
        ".kwbbbbkwbbbbbbwk.",
        ".kwwwwwkwwwwwwwwk.",
        ".kwbbbbkwbbbbbbwk.",
        ".kkkkkkkwwwwwwwwk.",
        ".......kwbbbbbbwk.",
        ".......kwwwwwwwwk.",
        ".......kwbbbbwwwk.",
        ".......kkkkkkkkkk.",
        "..................",
    ])


def g_paste():
    return parse([
        "..................",
        "....kkkkkkk.......",
        ".kkkkdddddkkkk....",
        ".kyykwwwwwkyyk....",
        ".kyyykkkkkyyyk....",
        ".kyyyyyyyyyyyk....",
        ".kyyyykkkkkkkkkk..",
        ".kyyyykwwwwwwwwk..",
        ".kyyyykwbbbbbbwk..",
        ".kyyyykwwwwwwwwk..",
        ".kyyyykwbbbbbbwk..",
        ".kyyyykwwwwwwwwk..",
        ".kyyyykwbbbbbbwk..",
        ".kyyyykwwwwwwwwk..",
        ".kyyyykwbbbbwwwk..",
        ".kyyyykwwwwwwwwk..",
        ".kkkkkkkkkkkkkkk..",
        "..................",
    ])


# The wand that marks a command wizard, drawn into a corner of its glyph.
WAND = [
    "     Y  ",
    "    YwY ",
    "   k Y  ",
    "  kwk   ",
    " kkk    ",
    "kkk     ",
    "kk      ",
]


def g_choice():
    img = parse(["." * 18] * 18)
    key = [
        ".kkkkkk.",
        "kwwwwwwk",
        "kwwwwwdk",
        "kwwwwwdk",
        "kwwwwwdk",
        "kwwwwwdk",
        "kwdddddk",
        ".kkkkkk.",
    ]
    overlay(img, key, 0, 9)
    overlay(img, key, 9, 9)
    overlay(img, ["  b", "  b", "  b", "b b", " b "], 2, 10)       # J
    overlay(img, ["b  b", "bb b", "b bb", "b  b", "b  b"], 10, 10)  # N
    q = mask_from([
        " ### ",
        "## ##",
        "   ##",
        "  ## ",
        "  #  ",
        "     ",
        "  #  ",
    ], 1, 0)
    paint(img, q, col('B'))
    overlay(img, WAND, 10, 0)
    return img


def g_echo():
    img = parse([
        "..................",
        "..kkkkkkkkkkk.....",
        ".kwwwwwwwwwwwk....",
        "kwwbbbbbbbbbwwk...",
        "kwwwwwwwwwwwwwk...",
        "kwwbbbbbbbwwwwk...",
        "kwwwwwwwwwwwwwk...",
        "kwwbbbbbbbbbwwk...",
        ".kwwwwwwwwwwwk....",
        "..kwwkkkkkkkk.....",
        "..kwk.............",
        "..kk..............",
        "..k...............",
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
    ])
    overlay(img, WAND, 10, 10)
    return img


def g_rem():
    img = parse([
        "..................",
        "kkkkkkkkkkkkkk....",
        "kYYYYYYYYYYYYk....",
        "kYYYYYYYYYYYYk....",
        "kYYYYYYYYYYYYk....",
        "kYYYYYYYYYYYYk....",
        "kYYYYYYYYYYYYk....",
        "kYYYYYYYYYYYYk....",
        "kYYYYYYYYYYYYk....",
        "kYYYYYYYYYyyyk....",
        "kYYYYYYYYYykk.....",
        "kYYYYYYYYYyk......",
        "kkkkkkkkkkk.......",
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
    ])
    overlay(img, [
        "kk  kkk k   k",
        "k k k   kk kk",
        "kk  kk  k k k",
        "k k k   k   k",
        "k k kkk k   k",
    ], 1, 3)
    overlay(img, WAND, 10, 10)
    return img


def g_doswizard():
    return parse([
        "...........kk.....",
        ".........kkbk.....",
        "........kBbk......",
        ".......kBbbk......",
        ".......kBbYk......",
        "......kBbbbbk.....",
        "......kBYbbbk.....",
        ".....kBbbbbYbk....",
        ".....kBbbbbbbk....",
        "....kBbYbbbbbbk...",
        "....kBbbbbbbYbk...",
        "...kYYYYYYYYYYYk..",
        "...kkkkkkkkkkkkk..",
        ".kkbbbbbbbbbbbbbkk",
        "kBBbbbbbbbbbbbbbbk",
        ".kkkkkkkkkkkkkkkk.",
        "..................",
        "..................",
    ])


def g_wizard():
    img = parse(["." * 18] * 18)
    for i in range(8):
        img.set(1 + i, 16 - i, BLACK)
        img.set(2 + i, 16 - i, BLACK if i < 6 else WHITE)
    img.set(9, 9, WHITE)
    overlay(img, ["  Y  ", "  Y  ", "YYwYY", "  Y  ", "  Y  "], 9, 3)
    overlay(img, [" Y ", "YwY", " Y "], 2, 4)
    overlay(img, [" Y ", "YwY", " Y "], 14, 8)
    drop_mark(img)
    return img


def drop_mark(img):
    """The arrow of a drop-down button."""
    overlay(img, ["kkkkk", " kkk ", "  k  "], 13, 14)


def g_msdos():
    img = parse([
        "..................",
        "..................",
        ".kkkkkkkkkkkkkkkk.",
        ".kdkbbbbbbbbbbbbk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        ".kkkkkkkkkkkkkkkk.",
        "..................",
        "..................",
    ])
    overlay(img, [
        "www w w   w  ",
        "w   w w    w ",
        "w      w    w",
        "w   w   w  w ",
        "www w   w w  ",
    ], 3, 6)
    overlay(img, ["www"], 3, 13)
    return img


def g_filemanager():
    return parse([
        "..................",
        "...kkkkkkkkkkkk...",
        "...kyyyyyyyyyyk...",
        "...kkkkkkkkkkkk...",
        "...kYYYYYYYYYyk...",
        "...kYYYkkkkYYyk...",
        "...kYYYYYYYYYyk...",
        "...kyyyyyyyyyyk...",
        "...kkkkkkkkkkkk...",
        "...kYYYYYYYYYyk...",
        "...kYYYkkkkYYyk...",
        "...kYYYYYYYYYyk...",
        "...kyyyyyyyyyyk...",
        "...kkkkkkkkkkkk...",
        "...kYYYYYYYYYyk...",
        "...kYYYkkkkYYyk...",
        "...kkkkkkkkkkkk...",
        "..................",
    ])


def g_projectgo():
    img = parse([
        "..................",
        ".kkkkkkkkk........",
        ".kwwwwwwwkk.......",
        ".kwwwwwwwkwk......",
        ".kwbbbbwwkkkk.....",
        ".kwwwwwwwwwwk.....",
        ".kwbbbbbbwwwk.....",
        ".kwwwwwwwwwwk.....",
        ".kwbbbbbwwwwk.....",
        ".kwwwwwwwwwwk.....",
        ".kwbbbbbbwwwk.....",
        ".kwwwwwwwwwwk.....",
        ".kkkkkkkkkkkk.....",
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
    ])
    tri = polygon_mask([(8, 5), (17, 11), (8, 17)], 18, 18)
    tri = {(x, y) for (x, y) in tri if x < 17 and y < 17}
    inner = {p for p in tri if all(q in tri for q in dilate({p}))}
    paint(img, tri - inner, col('k'))
    paint(img, inner, col('G'))
    return img


def g_reference():
    return parse([
        "..................",
        "..................",
        ".kkkk........kkkk.",
        "kwwwwkkk..kkkwwwwk",
        "kwwwwwwwkkwwwwwwwk",
        "kwbbbbbwkkwbbbbbwk",
        "kwwwwwwwkkwwwwwwwk",
        "kwbbbbbwkkwbbbbbwk",
        "kwwwwwwwkkwwwwwwwk",
        "kwbbbbwwkkwbbbbbwk",
        "kwwwwwwwkkwwwwwwwk",
        "kwbbbbbwkkwbbbbwwk",
        "kwwwwwwwkkwwwwwwwk",
        "kwwwwkkkwwkkkwwwwk",
        "krkkkrrrkkrrrkkkrk",
        ".krrrrrrrrrrrrrrk.",
        "..kkkkkkkkkkkkkk..",
        "..................",
    ])


def g_help():
    img = parse(["." * 18] * 18)
    q = mask_from([
        "  #####  ",
        " ####### ",
        "###   ###",
        "###   ###",
        "      ###",
        "     ### ",
        "    ###  ",
        "    ##   ",
        "    ##   ",
        "         ",
        "    ##   ",
        "    ##   ",
    ], 4, 2)
    draw_solid(img, q, col('Y'), col('k'), shade=col('y'))
    return img


def g_configurate():
    img = parse(["." * 18] * 18)
    cx, cy = 7.5, 7.5
    gear = set()
    for y in range(18):
        for x in range(18):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            tooth = math.cos(8 * a) > 0.2
            if (r <= 5.2 or (tooth and r <= 7.2)) and r > 2.2:
                gear.add((x, y))
    draw_solid(img, gear, col('d'), col('k'), light=col('w'))
    drop_mark(img)
    return img


TOOLBAR = [
    ('newbtn', g_new), ('openbtn', g_open), ('savebtn', g_save),
    ('cutbtn', g_cut), ('copybtn', g_copy), ('speedbutton2', g_paste),
    ('bitbtn2', g_choice), ('bitbtn1', g_echo), ('rembtn', g_rem),
    ('speedbutton3', g_doswizard), ('wizardbtn', g_wizard),
    ('msdos', g_msdos), ('filemanager', g_filemanager),
    ('projectgo', g_projectgo), ('reference', g_reference),
    ('help', g_help), ('configurate', g_configurate),
]

# The idle look: every colour becomes a grey of about its brightness.
IDLE = {
    VGA[1]: VGA[8], VGA[2]: VGA[8], VGA[3]: VGA[8], VGA[4]: VGA[8],
    VGA[5]: VGA[8], VGA[6]: VGA[8], VGA[9]: VGA[8], VGA[12]: VGA[8],
    VGA[13]: VGA[8], VGA[10]: VGA[15], VGA[11]: VGA[15], VGA[14]: VGA[15],
}


def idle(img):
    out = img.copy()
    out.recolour(IDLE)
    return out


# ---------------------------------------------------------------- icons

def draw_pencil(img, tip, length, half):
    """A yellow pencil along the diagonal from tip (upper left) towards lower right."""
    tx, ty = tip
    cone = 2 * half + 1
    lead = max(1, half - 1)
    eraser = length - half - 2
    ferrule = eraser - max(2, half)
    for y in range(img.h):
        for x in range(img.w):
            u = (x - tx) + (y - ty)          # along the pencil
            v = (x - tx) - (y - ty)          # across it
            if u < 0 or u > length or abs(v) > half:
                continue
            if u < cone and abs(v) > u / 2:
                continue
            edge = abs(v) == half or (u < cone and abs(v) >= u / 2 - 0.5)
            if u <= lead or u == length or edge:
                c = 'k'
            elif u < cone:
                c = 'w'
            elif u > eraser:
                c = 'R'
            elif u > ferrule:
                c = 'd' if u % 2 else 'w'
            else:
                c = 'y' if v > 0 else 'Y'
            img.set(x, y, col(c))


def draw_icon32(bg):
    img = Image(32, 32, bg)
    page = parse([
        "kkkkkkkkkkkkkkkkkk....",
        "kwwwwwwwwwwwwwwwwwkk..",
        "kwwwwwwwwwwwwwwwwwkwk.",
        "kwwwwwwwwwwwwwwwwwkwwk",
        "kwwwwwwwwwwwwwwwwwkkkk",
    ] + ["kwwwwwwwwwwwwwwwwwwwwk"] * 24 + ["kkkkkkkkkkkkkkkkkkkkkk"])
    img.paste(page, 2, 1, skip=SILVER)
    for y in range(6, 15):
        for x in range(5, 21):
            img.set(x, y, BLACK)
    overlay(img, [
        "www w w   w   ",
        "w   w w    w  ",
        "w      w    w ",
        "w   w   w  w  ",
        "www w   w w   ",
    ], 7, 7)
    overlay(img, ["www"], 7, 13)
    for y, w in ((17, 14), (20, 10), (23, 12), (26, 7)):
        for x in range(5, 5 + w):
            img.set(x, y, col('b'))
    draw_pencil(img, (13, 16), 27, 3)
    return img


def draw_icon16(bg):
    img = Image(16, 16, bg)
    page = parse([
        ".kkkkkkkk.......",
        ".kwwwwwwkk......",
        ".kwwwwwwkwk.....",
        ".kwwwwwwkkkk....",
        ".kwkkkkkkkwk....",
        ".kwkwkkkkkwk....",
        ".kwkkwkkkkwk....",
        ".kwkwkwwkkwk....",
        ".kwkkkkkkkwk....",
        ".kwwwwwwwwwk....",
        ".kwbbbbbwwwk....",
        ".kwwwwwwwwwk....",
        ".kwbbbbwwwwk....",
        ".kwwwwwwwwwk....",
        ".kwbbbwwwwwk....",
        ".kkkkkkkkkkk....",
    ])
    img.paste(page, 0, 0, skip=SILVER)
    draw_pencil(img, (6, 8), 16, 2)
    return img


def about_image():
    img = draw_icon32(SILVER)
    # shaded version for the 256-colour About box, on its black panel
    out = Image(32, 32, BLACK)
    for y in range(32):
        for x in range(32):
            c = img.get(x, y)
            if c == SILVER:
                continue
            if c == WHITE:
                t = (x + y) / 62
                v = round(255 - 60 * t)
                c = (v, v, min(255, v + 8))
            elif c == VGA[11]:
                c = (255, 220 - (x + y) % 3 * 8, 40)
            elif c == BLACK and not (5 <= x <= 20 and 6 <= y <= 14):
                c = (40, 40, 56)
            out.set(x, y, c)
    return out


# ---------------------------------------------------------- button kinds

def bk_base():
    return parse(["." * 16] * 16)


def bk_ok():
    img = bk_base()
    m = mask_from([
        "           ##",
        "          ###",
        "         ### ",
        "        ###  ",
        " ##    ###   ",
        " ###  ###    ",
        "  ######     ",
        "   ####      ",
        "    ##       ",
    ], 1, 3)
    draw_solid(img, m, col('G'), col('g'))
    return img


def bk_cancel():
    img = bk_base()
    m = mask_from([
        "##      ##",
        "###    ###",
        " ###  ### ",
        "  ######  ",
        "   ####   ",
        "   ####   ",
        "  ######  ",
        " ###  ### ",
        "###    ###",
        "##      ##",
    ], 3, 3)
    draw_solid(img, m, col('R'), col('r'))
    return img


def bk_help():
    img = bk_base()
    q = mask_from([
        "  ####  ",
        " ###### ",
        "###  ###",
        "##    ##",
        "     ###",
        "    ### ",
        "   ###  ",
        "   ##   ",
        "        ",
        "   ##   ",
        "   ##   ",
    ], 4, 2)
    draw_solid(img, q, col('Y'), col('b'), shade=col('B'))
    return img


def bk_close():
    return parse([
        "...........kkkk.",
        ".kkkkkkkkkkYYYk.",
        ".kbbbbbbkYYYYYk.",
        ".kbbbbbbkYyyyYk.",
        ".kbbbbbbkYyYyYk.",
        ".kbbbbbbkYyyyYk.",
        ".kbbbbbbkYYYYYk.",
        ".kbbbbbbkYYYkYk.",
        ".kbbbbbbkYYYkYk.",
        ".kbbbbbbkYYYYYk.",
        ".kbbbbbbkYyyyYk.",
        ".kbbbbbbkYyYyYk.",
        ".kbbbbbbkYyyyYk.",
        ".kbbbbbbkYYYYYk.",
        ".kkkkkkkkkYYYYk.",
        "...........kkkk.",
    ])


def bk_yes():
    return bk_ok()


def bk_no():
    img = bk_base()
    def r(x, y):
        return math.hypot(x + 0.5 - 8, y + 0.5 - 8)
    ring = {(x, y) for y in range(16) for x in range(16) if 4.6 <= r(x, y) <= 6.6}
    bar = {(x, y) for y in range(16) for x in range(16) if abs(x - y) <= 1 and r(x, y) <= 5}
    paint(img, {(x, y) for y in range(16) for x in range(16) if 6.6 < r(x, y) <= 7.7}, col('r'))
    paint(img, ring | bar, col('R'))
    return img


def bk_ignore():
    """A figure walking on: the class library's picture for going on regardless."""
    img = bk_base()
    m = mask_from([
        "    ##    ",
        "    ##    ",
        "          ",
        "   ###    ",
        "  #####   ",
        " # ### #  ",
        "#  ###  # ",
        "   ###    ",
        "  ## ##   ",
        "  #   ##  ",
        " ##    #  ",
        " #     ## ",
    ], 4, 2)
    draw_solid(img, m, col('G'), col('g'))
    return img


def disabled(img):
    """The Windows 3.1 disabled look: the dark parts embossed, white under grey."""
    def dark(c):
        return c != SILVER and 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2] < 170
    shape = {(x, y) for y in range(img.h) for x in range(img.w) if dark(img.get(x, y))}
    out = Image(img.w, img.h)
    paint(out, {(x + 1, y + 1) for (x, y) in shape if x + 1 < img.w and y + 1 < img.h}, WHITE)
    paint(out, shape, VGA[8])
    return out


def glyph_pair(img):
    out = Image(img.w * 2, img.h)
    out.paste(img, 0, 0)
    out.paste(disabled(img), img.w, 0)
    return out


BUTTONS = [('bk_ok', bk_ok), ('bk_cancel', bk_cancel), ('bk_help', bk_help),
           ('bk_close', bk_close), ('bk_yes', bk_yes), ('bk_no', bk_no), ('bk_ignore', bk_ignore)]


# ------------------------------------------------------------- light bulb

def tips_image():
    w = h = 36
    img = Image(w, h, PALE_YELLOW)
    cx, cy, r = 18.0, 14.0, 9.5
    glass = disc_mask(cx, cy, r, w, h)
    glass |= polygon_mask([(11.5, 19), (24.5, 19), (22, 25), (14, 25)], w, h)
    base = {(x, y) for y in range(25, 32) for x in range(14, 22)}
    tip = {(x, y) for y in range(32, 34) for x in range(16, 20)}
    # rays
    rays = set()
    for deg in (-150, -120, -90, -60, -30, 0, 180):
        a = math.radians(deg)
        for t in (12.5, 13.5, 14.5, 15.5):
            rays.add((int(cx + t * math.cos(a)), int(cy + t * math.sin(a))))
    for (x, y) in rays:
        if img.inside(x, y):
            img.set(x, y, (255, 160, 0))
    outline = (dilate(glass | base | tip)) - glass - base - tip
    paint(img, outline, (96, 64, 0))
    hx, hy = cx - 3.5, cy - 4
    for (x, y) in glass:
        d = math.hypot(x + 0.5 - hx, y + 0.5 - hy) / 15
        level = min(9, int(d * 10))
        c = [(255, 255, 255), (255, 255, 220), (255, 255, 170), (255, 250, 120),
             (255, 240, 80), (255, 228, 40), (255, 214, 0), (250, 196, 0),
             (238, 176, 0), (220, 156, 0)][level]
        img.set(x, y, c)
    for (x, y) in base:
        g = 200 if (y - 25) % 2 == 0 else 128
        g += 30 if x < 17 else (-20 if x > 19 else 0)
        img.set(x, y, (g, g, g))
    paint(img, tip, (64, 64, 64))
    # filament
    for (x, y) in line_mask(15, 20, 17, 15) | line_mask(21, 20, 19, 15) | {(18, 15)}:
        img.set(x, y, (200, 96, 0))
    return img


# ---------------------------------------------------------------- splash

def lerp(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def ramp(stops, n):
    out = []
    for i in range(n):
        t = i / (n - 1) * (len(stops) - 1)
        k = min(int(t), len(stops) - 2)
        out.append(lerp(stops[k], stops[k + 1], t - k))
    return out


SPLASH_W, SPLASH_H = 280, 160
BG = ramp([(2, 6, 40), (12, 40, 130), (40, 110, 215)], 96)
BG_DARK = [lerp((0, 0, 0), c, 0.45) for c in BG[::2]]
GOLD = ramp([(255, 252, 200), (255, 224, 90), (240, 168, 20), (190, 110, 0)], 28)


def bg_level(x, y):
    t = 0.78 * y / (SPLASH_H - 1) + 0.22 * x / (SPLASH_W - 1)
    return round(t * (len(BG) - 1))


def put_shadow(img, mask):
    for (x, y) in mask:
        if img.inside(x, y):
            img.set(x, y, BG_DARK[bg_level(x, y) // 2])


def put_text(img, mask, x0, y0, colour, shadow=2):
    m = shift(mask, x0, y0)
    put_shadow(img, shift(m, shadow, shadow))
    paint(img, m, colour)


def splash():
    img = Image(SPLASH_W, SPLASH_H)
    for y in range(SPLASH_H):
        for x in range(SPLASH_W):
            img.px[y][x] = BG[bg_level(x, y)]

    # the icon, doubled
    icon = smooth2x_image(draw_icon32(SILVER))
    ishape = {(x, y) for y in range(icon.h) for x in range(icon.w) if icon.get(x, y) != SILVER}
    put_shadow(img, shift(ishape, 18 + 3, 14 + 3))
    img.paste(icon, 18, 14, skip=SILVER)

    # title
    title, _ = text_mask("Kodrane")
    title = smooth2x(smooth2x(title))
    x0, y0 = 92, 16
    title = shift(title, x0, y0)
    _, ty0, _, ty1 = mask_box(title)
    put_shadow(img, shift(dilate(title), 3, 3))
    paint(img, dilate(title) - title, (10, 10, 30))
    for (x, y) in title:
        img.set(x, y, GOLD[min(len(GOLD) - 1, (y - ty0) * len(GOLD) // (ty1 - ty0 + 1))])

    ver, vw = text_mask("v1.10")
    ver = smooth2x(ver)
    put_text(img, ver, 262 - 2 * vw, 52, (230, 240, 255))

    for x in range(18, 262):
        fade = min(1.0, (x - 17) / 32, (262 - x) / 32)
        if fade > (0.125, 0.625, 0.375, 0.875)[x % 4]:     # dithered ends
            img.set(x, 86, GOLD[8])
            img.set(x, 87, BG_DARK[bg_level(x, 87) // 2])

    for i, line in enumerate(["Der Editor für", "Batch-Dateien"]):
        m, w = text_mask(line)
        m = smooth2x(m)
        put_text(img, m, (SPLASH_W - 2 * w) // 2, 96 + i * 20, WHITE)

    m, w = text_mask("Morvath")
    put_text(img, m, SPLASH_W - 12 - w, SPLASH_H - 14, (170, 200, 255), shadow=1)
    return img


# ------------------------------------------------------------ all files

def pictures():
    """(file name, image, bits per pixel) of every picture."""
    out = []
    for name, draw in TOOLBAR:
        img = draw()
        assert (img.w, img.h) == (18, 18), name
        out.append((name + '.bmp', img, 4))
        out.append((name + '_nf.bmp', idle(img), 4))
    out.append(('mainicon.bmp', draw_icon32(SILVER), 4))
    out.append(('mainicon16.bmp', draw_icon16(SILVER), 4))
    out.append(('splash.bmp', splash(), 8))
    out.append(('tipsimage.bmp', tips_image(), 8))
    out.append(('aboutimage.bmp', about_image(), 8))
    for name, draw in BUTTONS:
        img = draw()
        assert (img.w, img.h) == (16, 16), name
        out.append((name + '.bmp', glyph_pair(img), 4))
    return out


def contact_sheet(items, scale):
    """All pictures enlarged on a grey sheet, each with its name underneath."""
    pad, label_h = 8, 12
    small = [(n, i) for n, i, _ in items if n != 'splash.bmp']
    big = [(n, i) for n, i, _ in items if n == 'splash.bmp']
    width = max(SPLASH_W * scale + 2 * pad, 1200)
    placed, x, y, row_h = [], pad, pad, 0
    for name, img in small:
        cw = max(img.w * scale, len(name) * 6)
        ch = img.h * scale + label_h
        if x + cw > width - pad:
            x, y, row_h = pad, y + row_h + pad, 0
        placed.append((name, img, x, y))
        x += cw + pad
        row_h = max(row_h, ch)
    y += row_h + pad
    for name, img in big:
        placed.append((name, img, pad, y))
        y += img.h * scale + label_h + pad
    sheet = Image(width, y, (96, 104, 112))
    for name, img, x0, y0 in placed:
        for yy in range(img.h * scale):
            row = img.px[yy // scale]
            line = sheet.px[y0 + yy]
            for xx in range(img.w * scale):
                line[x0 + xx] = row[xx // scale]
        m, _ = text_mask(name.replace('_', '-'))
        paint(sheet, shift(m, x0, y0 + img.h * scale + 2), WHITE)
    return sheet


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=os.path.join(here, '..', 'data', 'pictures'))
    ap.add_argument('--sheet')
    ap.add_argument('--scale', type=int, default=4)
    args = ap.parse_args()
    items = pictures()
    os.makedirs(args.out, exist_ok=True)
    for name, img, bpp in items:
        with open(os.path.join(args.out, name), 'wb') as f:
            f.write(bmp_bytes(img, bpp))
    if args.sheet:
        with open(args.sheet, 'wb') as f:
            f.write(bmp24_bytes(contact_sheet(items, args.scale)))


if __name__ == '__main__':
    main()
