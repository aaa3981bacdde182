#!/usr/bin/env python3
"""Draws the move buttons' pictures of the inspection-document dialog: an arrow pointing up
(inspect116.bmp) and one pointing down (inspect115.bmp), 16 x 16, dark blue on the light grey
(0xC0C0C0) that the buttons take as transparent; and the big (32 x 32) icons of the three
inspection-document dialogs: the catalogue (icon205.ico, a bound ledger with ticked rows), the
inspection documents (icon206.ico, a sheet of a table with a pencil) and the inspection-result list
(icon207.ico, a clipboard with ticks and a red mark).

Run from ui/res: python3 draw_inspection.py.
"""
import struct

from pixels import canvas, frame, rect, write_ico

GREY = (192, 192, 192)
BLUE = (0, 0, 128)


def arrow(up):
    n = 16
    c = [[GREY] * n for _ in range(n)]
    # the head: rows 3..9 widening by one on each side, then the shaft
    for i in range(7):
        y = 3 + i
        for x in range(7 - i, 9 + i):
            c[y][x] = BLUE
    for y in range(10, 14):
        for x in range(6, 10):
            c[y][x] = BLUE
    return c if up else c[::-1]


def write_bmp(path, c):
    h, w = len(c), len(c[0])
    stride = (w * 3 + 3) & ~3
    rows = b""
    for y in range(h - 1, -1, -1):
        line = b"".join(bytes((b, g, r)) for (r, g, b) in c[y])
        rows += line + b"\0" * (stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(rows), 0, 0, 14 + len(header)))
        f.write(header + rows)


def tick(c, x, y, col):
    # a tick 7 wide whose lowest point is (x + 2, y + 4)
    for i in range(3):
        rect(c, x + i, y + 2 + i, x + i, y + 3 + i, col)
    for i in range(5):
        rect(c, x + 2 + i, y + 4 - i, x + 2 + i, y + 5 - i, col)


INK = (60, 60, 60)
LINE = (130, 130, 130)
GREEN = (20, 140, 60)
RED = (210, 30, 30)


def catalogue():
    c = canvas(32)
    # the cover, its spine and the pages' edge
    rect(c, 5, 2, 27, 29, (250, 250, 245))
    frame(c, 5, 2, 27, 29, INK)
    rect(c, 3, 2, 7, 29, (40, 80, 150))
    frame(c, 3, 2, 7, 29, (20, 40, 90))
    for y in (6, 12, 18, 24):
        rect(c, 4, y, 6, y, (200, 210, 230))
    # the title band and four rows, each a box with a tick and a line of text
    rect(c, 10, 4, 24, 5, (40, 80, 150))
    for i, y in enumerate((10, 15, 20, 25)):
        frame(c, 10, y, 13, y + 3, INK)
        if i != 2:
            tick(c, 10, y - 3, GREEN)
        rect(c, 16, y + 1, 24, y + 2, LINE)
    return c


def documents():
    c = canvas(32)
    rect(c, 2, 3, 24, 28, (255, 255, 255))
    frame(c, 2, 3, 24, 28, INK)
    # a table: a shaded heading row, a narrow check column and rows
    rect(c, 3, 4, 23, 8, (200, 215, 240))
    for y in (8, 13, 18, 23):
        rect(c, 3, y, 23, y, LINE)
    rect(c, 8, 4, 8, 27, LINE)
    for y in (9, 14, 19):
        tick(c, 3, y - 2, GREEN)
    for y in (10, 15, 20, 25):
        rect(c, 10, y, 19, y + 1, (170, 170, 170))
    # a pencil across the lower right corner, point down-left
    wood, lead, end = (235, 185, 40), INK, (230, 120, 140)
    for i in range(11):
        x, y = 19 + i, 27 - i
        rect(c, x, y - 2, x + 1, y, wood)
        c[y - 2][x] = (160, 110, 20)
    for i in range(3):
        x, y = 19 + 10 + i, 17 - i
        if x < 32:
            rect(c, x, y - 2, min(x + 1, 31), y, end)
    # the sharpened point
    rect(c, 17, 26, 18, 27, (245, 215, 160))
    c[27][16] = c[27][17] = c[26][17] = lead
    return c


def result_list():
    c = canvas(32)
    # the board and its clip
    rect(c, 4, 4, 27, 30, (190, 140, 80))
    frame(c, 4, 4, 27, 30, (110, 70, 30))
    rect(c, 7, 7, 24, 28, (255, 255, 255))
    frame(c, 7, 7, 24, 28, INK)
    rect(c, 11, 2, 20, 6, (150, 150, 160))
    frame(c, 11, 2, 20, 6, (80, 80, 90))
    rect(c, 14, 1, 17, 2, (80, 80, 90))
    # three ticked rows and a red mark on the last
    for y in (10, 15, 20):
        tick(c, 8, y - 1, GREEN)
        rect(c, 16, y + 2, 22, y + 3, LINE)
    for i in range(5):
        rect(c, 9 + i, 23 + i, 10 + i, 23 + i, RED)
        rect(c, 13 - i, 23 + i, 14 - i, 23 + i, RED)
    rect(c, 16, 25, 22, 26, RED)
    return c


if __name__ == "__main__":
    write_bmp("inspect116.bmp", arrow(True))
    write_bmp("inspect115.bmp", arrow(False))
    write_ico("icon205.ico", catalogue())
    write_ico("icon206.ico", documents())
    write_ico("icon207.ico", result_list())
