#!/usr/bin/env python3
"""Draws the reading page's animation: a frame strip of 73 square frames (32 x 32, side by side)
showing a disc whose bright sector turns and a file that fills; the last frame (72) is the
finished state, which the page shows once every medium is read.

Run from ui/res: python3 draw_reading.py. Writes reading282.bmp.
"""
import math
import struct

SIZE = 32
FRAMES = 73
FACE = (0xF0, 0xF0, 0xF0)
DISC = (0xA0, 0xA8, 0xC0)
RIM = (0x50, 0x58, 0x70)
LIGHT = (0xF8, 0xF8, 0xFF)
HOLE = FACE
PAPER = (0xFF, 0xFF, 0xFF)
INK = (0x30, 0x60, 0xB0)
DONE = (0x20, 0x90, 0x40)


def frame_pixels(n):
    px = [[FACE] * SIZE for _ in range(SIZE)]
    cx, cy, r = 12.0, 15.5, 11.0
    turn = 2 * math.pi * (n % 24) / 24.0
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            if d <= r:
                col = DISC
                angle = math.atan2(dy, dx) % (2 * math.pi)
                delta = (angle - turn) % (2 * math.pi)
                if n < FRAMES - 1 and delta < math.pi / 4:
                    col = LIGHT
                if d > r - 1.2:
                    col = RIM
                if d < 3:
                    col = HOLE
                px[y][x] = col
    # the file beside the disc: filled from the bottom as the reading goes on
    x0, x1, y0, y1 = 24, 30, 8, 24
    filled = (y1 - y0) * n // (FRAMES - 1)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y in (y0, y1)
            if edge:
                px[y][x] = RIM
            elif y1 - y <= filled:
                px[y][x] = DONE if n == FRAMES - 1 else INK
            else:
                px[y][x] = PAPER
    return px


def main():
    width = SIZE * FRAMES
    frames = [frame_pixels(n) for n in range(FRAMES)]
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(SIZE - 1, -1, -1):
        row = bytearray()
        for n in range(FRAMES):
            for (r, g, b) in frames[n][y]:
                row += bytes((b, g, r))
        row += b"\0" * (stride - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    filehead = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(data), 0, 0, 14 + len(header))
    with open("reading282.bmp", "wb") as f:
        f.write(filehead + header + data)


if __name__ == "__main__":
    main()
