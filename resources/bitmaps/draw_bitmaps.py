#!/usr/bin/env python3
"""Draws the library's bitmaps as PNG files beside this script.

Only the standard library is used. The icons keep to the sixteen colours of the
classic desktop palette so that they sit well next to 3-D button faces; where a
bitmap is drawn with a transparent key colour its background is magenta
(#FF00FF), the key the library's buttons and title buttons use.

Run it again after changing a drawing and commit the PNG files:
    python3 resources/bitmaps/draw_bitmaps.py
"""
import math
import os
import struct
import zlib

# The classic sixteen colours, plus the transparent key.
KEY = (0xFF, 0x00, 0xFF)
BLACK = (0x00, 0x00, 0x00)
MAROON = (0x80, 0x00, 0x00)
GREEN = (0x00, 0x80, 0x00)
OLIVE = (0x80, 0x80, 0x00)
NAVY = (0x00, 0x00, 0x80)
TEAL = (0x00, 0x80, 0x80)
GREY = (0x80, 0x80, 0x80)
SILVER = (0xC0, 0xC0, 0xC0)
RED = (0xFF, 0x00, 0x00)
LIME = (0x00, 0xFF, 0x00)
YELLOW = (0xFF, 0xFF, 0x00)
BLUE = (0x00, 0x00, 0xFF)
CYAN = (0x00, 0xFF, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF)


class Canvas:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x, y, w, h, colour):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.put(i, j, colour)

    def hline(self, x1, x2, y, colour):
        for i in range(x1, x2 + 1):
            self.put(i, y, colour)

    def vline(self, x, y1, y2, colour):
        for j in range(y1, y2 + 1):
            self.put(x, j, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(self.height):
            for x in range(self.width):
                if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius:
                    self.put(x, y, colour)

    def thick_line(self, x1, y1, x2, y2, width, colour):
        length = int(max(abs(x2 - x1), abs(y2 - y1), 1) * 4)
        for step in range(length + 1):
            t = step / length
            x = x1 + (x2 - x1) * t
            y = y1 + (y2 - y1) * t
            half = width / 2.0
            for j in range(int(y - half) - 1, int(y + half) + 2):
                for i in range(int(x - half) - 1, int(x + half) + 2):
                    if math.hypot(i + 0.5 - x, j + 0.5 - y) <= half:
                        self.put(i, j, colour)

    def art(self, x, y, rows, palette):
        """Draws rows of characters; a character missing from `palette` is skipped."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in palette:
                    self.put(x + i, y + j, palette[ch])

    def raised_edge(self, x, y, w, h):
        """The classic raised button edge: light top-left, dark bottom-right."""
        self.hline(x, x + w - 2, y, WHITE)
        self.vline(x, y, y + h - 2, WHITE)
        self.hline(x, x + w - 1, y + h - 1, BLACK)
        self.vline(x + w - 1, y, y + h - 1, BLACK)
        self.hline(x + 1, x + w - 2, y + h - 2, GREY)
        self.vline(x + w - 2, y + 1, y + h - 2, GREY)

    def sunken_edge(self, x, y, w, h):
        """The classic sunken field edge: dark top-left, light bottom-right."""
        self.hline(x, x + w - 1, y, GREY)
        self.vline(x, y, y + h - 1, GREY)
        self.hline(x + 1, x + w - 2, y + 1, BLACK)
        self.vline(x + 1, y + 1, y + h - 2, BLACK)
        self.hline(x, x + w - 1, y + h - 1, WHITE)
        self.vline(x + w - 1, y, y + h - 1, WHITE)
        self.hline(x + 1, x + w - 2, y + h - 2, SILVER)
        self.vline(x + w - 2, y + 1, y + h - 2, SILVER)

    def png(self):
        raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in self.pixels)
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---- Search and reset of the filter bar, the sum button -----------------------

def filter_go():
    """A magnifying glass: search."""
    c = Canvas(16, 16, KEY)
    c.thick_line(9.5, 9.5, 14.0, 14.0, 3.0, BLACK)
    c.thick_line(9.5, 9.5, 13.6, 13.6, 1.2, GREY)
    c.disc(6.5, 6.5, 5.6, BLACK)
    c.disc(6.5, 6.5, 4.4, WHITE)
    c.disc(7.0, 7.0, 3.6, CYAN)
    c.art(4, 3, ["WW", "W"], {"W": WHITE})
    return c


def filter_close():
    """A red cross: reset the search."""
    c = Canvas(16, 16, KEY)
    c.thick_line(3.5, 3.5, 12.5, 12.5, 4.2, MAROON)
    c.thick_line(12.5, 3.5, 3.5, 12.5, 4.2, MAROON)
    c.thick_line(3.8, 3.8, 12.2, 12.2, 2.2, RED)
    c.thick_line(12.2, 3.8, 3.8, 12.2, 2.2, RED)
    return c


def bmp_sum():
    """The summation sign."""
    c = Canvas(16, 16, KEY)
    c.art(2, 1, [
        "NNNNNNNNNNN",
        "NNNNNNNNNNN",
        "NN.......NN",
        ".NN.......N",
        "..NN.......",
        "...NN......",
        "....NN.....",
        ".....NN....",
        "....NN.....",
        "...NN......",
        "..NN.......",
        ".NN.......N",
        "NN.......NN",
        "NNNNNNNNNNN",
        "NNNNNNNNNNN",
    ], {"N": NAVY})
    return c


# ---- Grid cells ----------------------------------------------------------------

def grid_dropdown():
    """The drop-down button of list cells: a raised face with a down arrow."""
    c = Canvas(16, 16, SILVER)
    c.raised_edge(0, 0, 16, 16)
    c.art(4, 6, [
        "KKKKKKK",
        ".KKKKK.",
        "..KKK..",
        "...K...",
    ], {"K": BLACK})
    return c


CHECK_MARK = [
    "......K",
    ".....KK",
    "K...KKK",
    "KK.KKK.",
    "KKKKK..",
    ".KKK...",
    "..K....",
]


def grid_check(state):
    """A 13 x 13 check box: 1 checked, 0 unchecked, None undefined."""
    c = Canvas(13, 13, WHITE)
    c.sunken_edge(0, 0, 13, 13)
    if state is None:
        c.rect(2, 2, 9, 9, SILVER)
        c.art(3, 3, CHECK_MARK, {"K": GREY})
    elif state:
        c.art(3, 3, CHECK_MARK, {"K": BLACK})
    return c


# The top-left quarter of the gear; the other three are its mirror images.
GEAR_QUARTER = [
    "........",
    "......XX",
    "..XX..XX",
    "..XXXXXX",
    "...XXXXX",
    "...XXX..",
    ".XXXXX..",
    ".XXXX...",
]


def gear(body, outline, light):
    """A gear of eight teeth with a hole, outlined, lit from the top left."""
    c = Canvas(16, 16, KEY)
    mask = set()
    for y, row in enumerate(GEAR_QUARTER):
        for x, ch in enumerate(row):
            if ch == "X":
                mask |= {(x, y), (15 - x, y), (x, 15 - y), (15 - x, 15 - y)}
    for (x, y) in mask:
        edge = any((x + dx, y + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        if edge:
            c.put(x, y, outline)
        elif x + y < 12:
            c.put(x, y, light)
        else:
            c.put(x, y, body)
    return c


def settings_normal():
    """The settings title button: a grey gear."""
    return gear(SILVER, BLACK, WHITE)


def settings_hot():
    """The settings title button under the pointer: the gear lit."""
    return gear(YELLOW, NAVY, WHITE)


def sort_arrow(up, face, edge_light, edge_dark):
    """A header sort arrow, 9 x 8, the classic engraved triangle."""
    c = Canvas(9, 8, KEY)
    rows = [
        "....X....",
        "...XXX...",
        "...XXX...",
        "..XXXXX..",
        "..XXXXX..",
        ".XXXXXXX.",
        ".XXXXXXX.",
        "XXXXXXXXX",
    ]
    if not up:
        rows = rows[::-1]
    c.art(0, 0, rows, {"X": face})
    # Light from the top left: the lit edge on the right slope, the shade left.
    for y, row in enumerate(rows):
        first = row.index("X")
        last = row.rindex("X")
        c.put(first, y, edge_dark)
        c.put(last, y, edge_light)
    base = 7 if up else 0
    c.hline(0, 8, base, edge_light if up else edge_dark)
    return c


def sort_flat(up):
    """The sort arrows of the modern look: a flat solid triangle, 9 x 5."""
    c = Canvas(9, 5, KEY)
    rows = [
        "....X....",
        "...XXX...",
        "..XXXXX..",
        ".XXXXXXX.",
        "XXXXXXXXX",
    ]
    if not up:
        rows = rows[::-1]
    c.art(0, 0, rows, {"X": NAVY})
    return c


def filter_cell(themed):
    """The background of a filter cell: the operator area (40 pixels) and the
    value field. The themed one is flat with a thin blue-grey frame."""
    width, height = 400, 20
    if themed:
        c = Canvas(width, height, WHITE)
        frame = (0x7F, 0x9D, 0xB9)
        c.hline(0, width - 1, 0, frame)
        c.hline(0, width - 1, height - 1, frame)
        c.vline(0, 0, height - 1, frame)
        c.vline(width - 1, 0, height - 1, frame)
        c.rect(1, 1, 39, height - 2, (0xF0, 0xF0, 0xF0))
        c.vline(40, 1, height - 2, frame)
    else:
        c = Canvas(width, height, WHITE)
        c.sunken_edge(0, 0, width, height)
        c.rect(2, 2, 38, height - 4, SILVER)
        c.vline(40, 2, height - 3, GREY)
    return c


BITMAPS = {
    "filter_go.png": filter_go,
    "filter_close.png": filter_close,
    "sum.png": bmp_sum,
    "grid_dropdown.png": grid_dropdown,
    "grid_check_on.png": lambda: grid_check(True),
    "grid_check_off.png": lambda: grid_check(False),
    "grid_check_undefined.png": lambda: grid_check(None),
    "grid_settings.png": settings_normal,
    "grid_settings_hot.png": settings_hot,
    "grid_sort_up.png": lambda: sort_arrow(True, GREY, WHITE, GREY),
    "grid_sort_down.png": lambda: sort_arrow(False, GREY, WHITE, GREY),
    "grid_sort_up_flat.png": lambda: sort_flat(True),
    "grid_sort_down_flat.png": lambda: sort_flat(False),
    "filter_cell.png": lambda: filter_cell(False),
    "filter_cell_themed.png": lambda: filter_cell(True),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw in BITMAPS.items():
        with open(os.path.join(here, name), "wb") as out:
            out.write(draw().png())


if __name__ == "__main__":
    main()
