#!/usr/bin/env python3
"""Draws the reading wizard's images: the choice icons of the start, viewer and inspection pages
(32 x 32), the step icons of the ordering-documents row (16 x 16: pending, current, done) and the
header bitmap.

Run from ui/res: python3 draw_wizard.py. Writes icon<N>.ico and wizard113.bmp.
"""
import struct

from pixels import canvas, frame, rect, write_ico


def disc(c, cx, cy, r, col):
    for y in range(len(c)):
        for x in range(len(c[0])):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                c[y][x] = col


def write_bmp(path, c):
    h, w = len(c), len(c[0])
    stride = (w * 3 + 3) & ~3
    data = b""
    for y in range(h - 1, -1, -1):
        row = b"".join(struct.pack("<BBB", p[2], p[1], p[0]) for p in (q or (255, 255, 255) for q in c[y]))
        data += row + b"\0" * (stride - w * 3)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54))
        f.write(struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0))
        f.write(data)


def disc_with_check():
    # the check choice: a disc with a tick
    c = canvas(32, 32)
    disc(c, 15, 15, 13, (70, 120, 200))
    disc(c, 15, 15, 5, (230, 235, 245))
    for i in range(6):
        rect(c, 16 + i, 24 - i, 17 + i, 25 - i, (20, 160, 60))
    for i in range(4):
        rect(c, 12 + i, 20 + i, 13 + i, 21 + i, (20, 160, 60))
    return c


def documents():
    # the viewing choice: two sheets and a lens
    c = canvas(32, 32)
    rect(c, 4, 3, 20, 25, (255, 255, 255))
    frame(c, 4, 3, 20, 25, (80, 80, 80))
    rect(c, 9, 7, 25, 29, (255, 255, 240))
    frame(c, 9, 7, 25, 29, (80, 80, 80))
    for y in (12, 16, 20, 24):
        rect(c, 12, y, 22, y, (150, 150, 150))
    disc(c, 22, 22, 5, (60, 140, 220))
    disc(c, 22, 22, 3, (200, 230, 255))
    return c


def media_list():
    # the list of media read before: rows with marks
    c = canvas(32, 32)
    rect(c, 3, 4, 28, 27, (255, 255, 255))
    frame(c, 3, 4, 28, 27, (80, 80, 80))
    rect(c, 4, 5, 27, 8, (90, 130, 190))
    for y in (11, 16, 21):
        rect(c, 6, y, 9, y + 3, (230, 160, 40))
        rect(c, 12, y + 1, 25, y + 2, (120, 120, 120))
    return c


def drawing():
    # the ordering documents: a drawing sheet with a pencil
    c = canvas(32, 32)
    rect(c, 3, 5, 26, 27, (240, 248, 255))
    frame(c, 3, 5, 26, 27, (40, 70, 130))
    frame(c, 6, 8, 23, 24, (120, 150, 200))
    rect(c, 6, 16, 23, 16, (120, 150, 200))
    rect(c, 14, 8, 14, 24, (120, 150, 200))
    for i in range(9):
        rect(c, 18 + i, 22 - i * 2, 20 + i, 23 - i * 2, (220, 170, 30))
    return c


def step(col, mark):
    c = canvas(16, 16)
    disc(c, 7, 7, 6, col)
    if mark == "tick":
        for i in range(4):
            c[10 - i][7 + i] = (255, 255, 255)
        for i in range(3):
            c[8 + i][4 + i] = (255, 255, 255)
    elif mark == "arrow":
        rect(c, 4, 6, 8, 8, (255, 255, 255))
        for i in range(4):
            rect(c, 9 + i, 3 + i, 9 + i, 11 - i, (255, 255, 255))
    return c


def header():
    # the header band's picture: a disc medium
    c = canvas(49, 49)
    rect(c, 0, 0, 48, 48, (255, 255, 255))
    disc(c, 24, 24, 20, (180, 190, 210))
    disc(c, 24, 24, 17, (210, 220, 235))
    disc(c, 24, 24, 5, (255, 255, 255))
    return c


write_ico("icon290.ico", disc_with_check())
write_ico("icon246.ico", documents())
write_ico("icon247.ico", media_list())
write_ico("icon213.ico", drawing())
write_ico("icon277.ico", step((170, 170, 170), None))
write_ico("icon278.ico", step((220, 60, 40), "arrow"))
write_ico("icon279.ico", step((40, 120, 220), "tick"))
write_ico("icon291.ico", documents())
write_ico("icon292.ico", media_list())
write_ico("icon293.ico", disc_with_check())
write_ico("icon294.ico", step((40, 120, 220), "tick"))
write_bmp("wizard113.bmp", header())
