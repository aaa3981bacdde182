"""Pixel helpers of the drawing scripts here: a canvas of rows of (r, g, b) or None (transparent),
filled and framed rectangles, and a 32-bit icon file with alpha and its AND mask."""
import struct


def canvas(w, h=None):
    return [[None] * w for _ in range(h or w)]


def rect(c, x0, y0, x1, y1, col):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            c[y][x] = col


def frame(c, x0, y0, x1, y1, col):
    for x in range(x0, x1 + 1):
        c[y0][x] = c[y1][x] = col
    for y in range(y0, y1 + 1):
        c[y][x0] = c[y][x1] = col


def write_ico(path, c):
    h, w = len(c), len(c[0])
    xor = b""
    for y in range(h - 1, -1, -1):
        for x in range(w):
            p = c[y][x]
            xor += struct.pack("<BBBB", p[2], p[1], p[0], 255) if p else b"\0\0\0\0"
    stride = ((w + 31) // 32) * 4
    mask = b""
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            if c[y][x] is None:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(row)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1))
        f.write(struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(image), 22))
        f.write(image)
