#!/usr/bin/env python3
"""Draws the preview window's pictures: its icon (icon190.ico, 32 x 32 and 16 x 16), the three
32 x 32 placeholder bitmaps (cannot show: a page with a red cross, preview202.bmp; virtual file:
a page with a paper clip, preview203.bmp; paper file: a page with a red P, preview204.bmp; magenta
is the mask colour) and the two pointers of the picture (app/res/Zoom.cur, a magnifier with a
plus, hot spot at its lens's centre; app/res/Disp.cur, an open hand, hot spot at its middle).

Run from ui/res: python3 draw_preview.py.
"""
import struct

from pixels import frame, rect

MAGENTA = (255, 0, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
RED = (220, 30, 30)
GREY = (64, 64, 64)


def canvas(n, fill=None):
    return [[fill] * n for _ in range(n)]


def line(c, x0, y0, x1, y1, col, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps)
        y = round(y0 + (y1 - y0) * i / steps)
        for dx in range(width):
            for dy in range(width):
                if 0 <= y + dy < len(c) and 0 <= x + dx < len(c):
                    c[y + dy][x + dx] = col


def circle(c, cx, cy, r, col, fill=None):
    for y in range(len(c)):
        for x in range(len(c)):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if fill is not None and d < r - 1:
                c[y][x] = fill
            if r - 1 <= d < r + 0.6:
                c[y][x] = col


def page32(c, fill=WHITE):
    rect(c, 6, 2, 25, 29, fill)
    frame(c, 6, 2, 25, 29, GREY)
    for i in range(6):
        line(c, 20 + i, 2, 25, 7 - i, None if i else GREY)
    line(c, 20, 2, 25, 7, GREY)
    line(c, 20, 2, 20, 7, GREY)
    line(c, 20, 7, 25, 7, GREY)


def write_bmp(path, c):
    n = len(c)
    rows = b""
    for y in range(n - 1, -1, -1):
        for x in range(n):
            p = c[y][x] or MAGENTA
            rows += bytes((p[2], p[1], p[0]))
    header = struct.pack("<IiiHHIIiiII", 40, n, n, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(rows), 0, 0, 14 + len(header)))
        f.write(header + rows)


def dib(c):
    n = len(c)
    xor = b""
    for y in range(n - 1, -1, -1):
        for x in range(n):
            p = c[y][x]
            xor += struct.pack("<BBBB", p[2], p[1], p[0], 255) if p else b"\0\0\0\0"
    mask = b""
    stride = ((n + 31) // 32) * 4
    for y in range(n - 1, -1, -1):
        bits = 0
        for x in range(n):
            if c[y][x] is None:
                bits |= 1 << (n - 1 - x)
        mask += bits.to_bytes((n + 7) // 8, "big").ljust(stride, b"\0")
    header = struct.pack("<IiiHHIIiiII", 40, n, n * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def write_icons(path, kind, images, hotspots=None):
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, kind, len(images)))
        offset = 6 + 16 * len(images)
        blobs = [dib(c) for c in images]
        for i, (c, blob) in enumerate(zip(images, blobs)):
            n = len(c)
            a, b = hotspots[i] if hotspots else (1, 32)
            f.write(struct.pack("<BBBBHHII", n, n, 0, 0, a, b, len(blob), offset))
            offset += len(blob)
        for blob in blobs:
            f.write(blob)


def preview_icon(n):
    c = canvas(32)
    page32(c)
    for y in (9, 13, 17):
        line(c, 9, y, 18, y, (150, 150, 150))
    circle(c, 16, 18, 6, (30, 60, 160), (200, 225, 255))
    line(c, 20, 22, 27, 29, (30, 60, 160), 2)
    if n == 32:
        return c
    return [[c[y * 2][x * 2] for x in range(16)] for y in range(16)]


def placeholder(kind):
    c = canvas(32)
    page32(c)
    if kind == "cross":
        line(c, 9, 9, 22, 24, RED, 2)
        line(c, 22, 9, 9, 24, RED, 2)
    elif kind == "clip":
        frame(c, 12, 6, 17, 22, (90, 90, 90))
        frame(c, 14, 9, 15, 19, (90, 90, 90))
    else:
        line(c, 12, 8, 12, 24, RED, 2)
        frame(c, 12, 8, 19, 15, RED)
        frame(c, 13, 9, 18, 14, RED)
    return c


def zoom_cursor():
    c = canvas(32)
    circle(c, 12, 12, 8, BLACK, WHITE)
    line(c, 12, 8, 12, 16, BLACK)
    line(c, 8, 12, 16, 12, BLACK)
    line(c, 18, 18, 27, 27, BLACK, 3)
    return c


def hand_cursor():
    c = canvas(32)
    for x0 in (9, 13, 17, 21):
        rect(c, x0, 6 if x0 in (13, 17) else 9, x0 + 3, 20, WHITE)
        frame(c, x0, 6 if x0 in (13, 17) else 9, x0 + 3, 20, BLACK)
    rect(c, 9, 17, 24, 27, WHITE)
    frame(c, 9, 17, 24, 27, BLACK)
    line(c, 5, 14, 9, 19, BLACK)
    return c


if __name__ == "__main__":
    write_icons("icon190.ico", 1, [preview_icon(32), preview_icon(16)])
    write_bmp("preview202.bmp", placeholder("cross"))
    write_bmp("preview203.bmp", placeholder("clip"))
    write_bmp("preview204.bmp", placeholder("p"))
    write_icons("app/res/Zoom.cur", 2, [zoom_cursor()], [(12, 12)])
    write_icons("app/res/Disp.cur", 2, [hand_cursor()], [(16, 16)])
