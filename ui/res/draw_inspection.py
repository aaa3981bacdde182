#!/usr/bin/env python3
"""Draws the move buttons' pictures of the inspection-document dialog: an arrow pointing up
(inspect116.bmp) and one pointing down (inspect115.bmp), 16 x 16, dark blue on the light grey
(0xC0C0C0) that the buttons take as transparent.

Run from ui/res: python3 draw_inspection.py.
"""
import struct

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


if __name__ == "__main__":
    write_bmp("inspect116.bmp", arrow(True))
    write_bmp("inspect115.bmp", arrow(False))
