#!/usr/bin/env python3
"""Draws the big icons of the settings dialogs as 32 x 32 .ico files (32-bit with alpha):
icon289.ico, the environment sheet's (a check list with a gear), and icon137.ico, the extension
settings' (a folder with the tags of file formats), and icon119.ico, the management-item
settings' (a tree of ticked guidelines beside a table); for the file search, icon117.ico (the
decoration between its two columns, a pair of arrows) and icon118.ico (a magnifier, also the
search button's picture); and icon198.ico, the thumbnail settings' (pictures with their lines).

Run from ui/res: python3 draw_settings.py.
"""
import math

from pixels import frame, rect, write_ico

N = 32


def canvas():
    return [[None] * N for _ in range(N)]


def gear(c, cx, cy, outer, inner, hole, col, edge):
    for y in range(N):
        for x in range(N):
            dx, dy = x - cx, y - cy
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            tooth = (math.cos(a * 8) > 0.3)
            limit = outer if tooth else inner
            if hole < r <= limit:
                c[y][x] = edge if r > limit - 1 or r < hole + 1 else col


def settings_icon():
    c = canvas()
    # a sheet of paper with three ticked lines
    rect(c, 3, 2, 22, 28, (255, 255, 255))
    frame(c, 3, 2, 22, 28, (64, 64, 64))
    for i, y in enumerate((7, 13, 19)):
        frame(c, 6, y - 2, 9, y + 1, (64, 64, 64))
        if i != 1:
            for k in range(3):
                c[y - 1 + k // 2][6 + k + 1] = (0, 128, 0)
            c[y - 2][9] = (0, 128, 0)
        rect(c, 12, y - 1, 19, y, (120, 120, 120))
    gear(c, 22, 22, 9, 7, 3, (150, 160, 180), (50, 60, 80))
    return c


def extension_icon():
    c = canvas()
    # a folder
    rect(c, 2, 8, 12, 11, (230, 180, 60))
    rect(c, 2, 11, 25, 27, (245, 200, 80))
    frame(c, 2, 11, 25, 27, (140, 100, 30))
    for x in range(2, 13):
        c[8][x] = (140, 100, 30)
    # three format tags leaning on it
    for i, col in enumerate(((200, 40, 40), (40, 110, 200), (40, 150, 70))):
        x0, y0 = 13 + i * 2, 3 + i * 8
        rect(c, x0, y0, x0 + 14, y0 + 6, col)
        frame(c, x0, y0, x0 + 14, y0 + 6, (40, 40, 40))
        rect(c, x0 + 3, y0 + 3, x0 + 11, y0 + 3, (255, 255, 255))
    return c


def items_icon():
    c = canvas()
    # a table of items
    rect(c, 12, 4, 29, 27, (255, 255, 255))
    frame(c, 12, 4, 29, 27, (64, 64, 64))
    rect(c, 13, 5, 28, 8, (150, 170, 210))
    for y in (12, 16, 20, 24):
        rect(c, 14, y, 27, y, (140, 140, 140))
    # the ticked tree beside it
    for i, y in enumerate((6, 14, 22)):
        frame(c, 2, y, 7, y + 5, (40, 40, 40))
        rect(c, 3, y + 1, 6, y + 4, (255, 255, 255))
        if i != 1:
            c[y + 3][3] = c[y + 4][4] = c[y + 3][5] = c[y + 2][6] = (0, 128, 0)
    return c


def arrows_icon():
    c = canvas()
    blue = (40, 90, 180)
    for d, y0 in ((1, 9), (-1, 20)):
        for i in range(6):
            x = 16 + d * (9 - i) if d == 1 else 16 - (9 - i)
            for y in range(y0 - i, y0 + i + 1):
                c[y][x if d == 1 else x] = blue
        for x in range(6, 26):
            for y in range(y0 - 1, y0 + 2):
                c[y][x] = blue
    return c


def magnifier_icon():
    c = canvas()
    for y in range(N):
        for x in range(N):
            r = math.hypot(x - 12, y - 12)
            if r <= 7:
                c[y][x] = (200, 230, 255)
            if 7 < r <= 9.5:
                c[y][x] = (60, 60, 70)
    for i in range(9):
        for w in range(-1, 2):
            x, y = 19 + i + w, 19 + i
            if x < N and y < N:
                c[y][x] = (120, 80, 40)
    return c


def thumbnails_icon():
    c = canvas()
    for col, (x0, y0) in zip(((60, 150, 220), (90, 170, 60), (220, 150, 50), (180, 60, 60)),
                             ((2, 2), (17, 2), (2, 17), (17, 17))):
        rect(c, x0, y0, x0 + 12, y0 + 8, col)
        frame(c, x0, y0, x0 + 12, y0 + 8, (40, 40, 40))
        rect(c, x0 + 1, y0 + 10, x0 + 11, y0 + 10, (200, 40, 40))
        rect(c, x0 + 1, y0 + 12, x0 + 9, y0 + 12, (40, 40, 40))
    return c


if __name__ == "__main__":
    write_ico("icon289.ico", settings_icon())
    write_ico("icon137.ico", extension_icon())
    write_ico("icon119.ico", items_icon())
    write_ico("icon117.ico", arrows_icon())
    write_ico("icon118.ico", magnifier_icon())
    write_ico("icon198.ico", thumbnails_icon())
