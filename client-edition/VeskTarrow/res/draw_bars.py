#!/usr/bin/env python3
"""Makes the client edition's tool-bar strips and side-bar pictures, and draws the version
dialog's two icons. Each button picture is the matching picture of the shared user interface's
strips, so one command looks alike in both editions; the check-result bar's print button takes the
file list's printer.

Run from client-edition/VeskTarrow/res: python3 draw_bars.py. Writes toolbar128.bmp,
toolbar123.bmp, toolbar129.bmp, toolbar138.bmp (16 x 16 a button), images107.bmp (32 x 32 a
picture, mask colour grey 128) and icon299.ico, icon300.ico (32 x 32, 32-bit with alpha: a sheet
with a blue band, and for products whose index file is INDEX_C.XML a green band with a "C").
"""
import os
import struct
import sys

SHARED = os.path.join("..", "..", "..", "ui", "res")
sys.path.insert(0, SHARED)

from pixels import write_ico  # noqa: E402


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 24, path
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + y * stride
        rows.append([tuple(data[start + 3 * x:start + 3 * x + 3]) for x in range(width)])
    if height > 0:
        rows.reverse()  # bottom-up on disk
    return rows


def write_bmp(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for px in row:
            line += bytes(px)
        line += b"\0" * (stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def tiles(name, size):
    rows = read_bmp(os.path.join(SHARED, name))
    count = len(rows[0]) // size
    return [[row[i * size:(i + 1) * size] for row in rows] for i in range(count)]


def strip(pictures):
    return [sum((p[y] for p in pictures), []) for y in range(len(pictures[0]))]


main = tiles("toolbar128.bmp", 16)        # 0x6001 0x6066 0x6067 ...
files = tiles("toolbar123.bmp", 16)       # 40991 ... 40996 (5) ... 40999 (8)
result = tiles("toolbar129.bmp", 16)      # 40035
xml = tiles("toolbar138.bmp", 16)         # 32862 32863 40038 40066 40039
side = tiles("images107.bmp", 32)         # reading, check result, documents, catalogue, inspection list

write_bmp("toolbar128.bmp", strip([main[0], main[2]]))
write_bmp("toolbar123.bmp", strip([files[0], files[5], files[8]]))
write_bmp("toolbar129.bmp", strip([files[0], result[0]]))
write_bmp("toolbar138.bmp", strip([xml[0], xml[1], xml[3]]))
write_bmp("images107.bmp", strip([side[0], side[1], side[4]]))


S = 32


def sheet(band):
    c = [[None] * S for _ in range(S)]
    for y in range(3, 29):
        for x in range(6, 26):
            edge = x in (6, 25) or y in (3, 28)
            c[y][x] = (64, 64, 64) if edge else (255, 255, 255)
    for y in range(6, 11):
        for x in range(8, 24):
            c[y][x] = band
    for y in (14, 18, 22):
        for x in range(9, 23):
            c[y][x] = (150, 150, 150)
    return c


write_ico("icon299.ico", sheet((40, 90, 190)))
letter = sheet((40, 150, 70))
# a "C" in the lower right corner
for y in range(17, 28):
    for x in range(15, 25):
        inside = (x - 20) ** 2 + (y - 22) ** 2
        if 12 <= inside <= 26 and not (x > 21 and 20 <= y <= 24):
            letter[y][x] = (40, 150, 70)
write_ico("icon300.ico", letter)
