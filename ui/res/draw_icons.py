#!/usr/bin/env python3
"""Draws the 16 x 16 icons of delivery objects, window frames and file types as .ico files (32-bit
with alpha), the list header's sort marks (bitmap 260), the order-drawing register's marks (icon
276, a yellow arrow pointing down from the old to the new file name; icon 280, a red triangle
under its own step; icons 272, 273 and 274 at 17 x 17, the heading marks of a register sorted
ascending, not sorted by that heading, and sorted descending) and its tool bar's eight buttons (toolbar189.bmp on the grey the tool bar
takes as transparent: save, cut, copy, paste, up, down, renumber, open with the application).

Run from ui/res: python3 draw_icons.py. Writes icon<N>.ico (the library's icon resources) and
app/ICON/<type>.ico (the file-type icons that the shipped registry defaults name).
"""
import struct

from pixels import frame, rect, write_ico

W = H = 16


def canvas():
    return [[None] * W for _ in range(H)]


def page(c, fill=(255, 255, 255), edge=(64, 64, 64), dashed=False):
    rect(c, 3, 1, 12, 14, fill)
    frame(c, 3, 1, 12, 14, edge)
    if dashed:
        for y in range(1, 15):
            for x in range(3, 13):
                if c[y][x] == edge and (x + y) % 2:
                    c[y][x] = fill
    # folded corner
    for i in range(3):
        c[1 + i][10 + i] = edge
        for x in range(11 + i, 13):
            c[1 + i][x] = None


def band(c, col, text_rows=(5, 7, 9, 11)):
    rect(c, 4, 10, 11, 13, col)


def lines(c, col=(150, 150, 150)):
    for y in (5, 7, 9):
        rect(c, 5, y, 10, y, col)


def tag(c, col=(250, 200, 40)):
    rect(c, 8, 8, 14, 13, col)
    frame(c, 8, 8, 14, 13, (120, 90, 0))
    c[10][10] = (120, 90, 0)


def redpen(c):
    red = (220, 30, 30)
    for i in range(8):
        c[13 - i][1 + i] = red
        c[12 - i][1 + i] = red


def folder(c):
    yellow, edge = (245, 205, 90), (150, 110, 20)
    rect(c, 1, 3, 6, 4, yellow)
    rect(c, 1, 4, 14, 13, yellow)
    frame(c, 1, 4, 14, 13, edge)
    rect(c, 1, 3, 6, 3, edge)


def cross(c, col=(220, 30, 30)):
    for i in range(8):
        c[4 + i][4 + i] = col
        c[4 + i][11 - i] = col


def paper(c):
    for off in (2, 0):
        rect(c, 2 + off, 3 - off + 1, 11 + off, 14 - off, (245, 240, 225))
        frame(c, 2 + off, 3 - off + 1, 11 + off, 14 - off, (110, 100, 80))


def xmlmark(c, col=(40, 120, 200)):
    # "<>" over the lower half of the page
    for i in range(3):
        c[10 - i][5 + i] = col
        c[10 + i][5 + i] = col
        c[10 - i][10 - i] = col
        c[10 + i][10 - i] = col


def checklist(c):
    rect(c, 2, 1, 13, 14, (255, 255, 255))
    frame(c, 2, 1, 13, 14, (64, 64, 64))
    for y, col in ((4, (220, 30, 30)), (8, (230, 170, 20)), (12, (40, 120, 200))):
        rect(c, 4, y - 1, 5, y, col)
        rect(c, 7, y, 11, y, (120, 120, 120))


def write_bmp(path, rows, width, height):
    """24-bit bottom-up bitmap; rows[y][x] are (r, g, b)."""
    stride = (width * 3 + 3) & ~3
    data = b""
    for y in range(height - 1, -1, -1):
        line = b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in rows[y])
        data += line + b"\0" * (stride - len(line))
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54))
        f.write(struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0))
        f.write(data)


def header_marks():
    """Bitmap 260: three 16 x 16 sort marks of a list header (none, ascending, descending) on the
    mask colour (0, 128, 128)."""
    mask, mark = (0, 128, 128), (96, 96, 96)
    rows = [[mask] * 48 for _ in range(16)]
    for i in range(4):
        for x in range(8 - i, 8 + i + 1):
            rows[6 + i][16 + x] = mark   # ascending: pointing up
            rows[9 - i][32 + x] = mark   # descending: pointing down
    return rows


def down_arrow(c):
    yellow, edge = (250, 210, 40), (150, 110, 0)
    rect(c, 6, 1, 9, 8, yellow)
    for i in range(6):
        rect(c, 2 + i, 8 + i, 13 - i, 8 + i, yellow)
    frame(c, 6, 1, 9, 8, edge)


def down_triangle(c):
    red = (220, 30, 30)
    for i in range(7):
        rect(c, 1 + i, 4 + i, 14 - i, 4 + i, red)


def heading_mark(direction):
    """A 17 x 17 heading picture: a grey triangle pointing up (1), down (-1), or a faint dash (0)."""
    def draw():
        c = [[None] * 17 for _ in range(17)]
        ink = (80, 80, 80)
        if direction == 0:
            rect(c, 5, 8, 11, 8, (190, 190, 190))
        for i in range(5 if direction else 0):
            if direction > 0:
                rect(c, 8 - i, 6 + i, 8 + i, 6 + i, ink)
            else:
                rect(c, 8 - i, 10 - i, 8 + i, 10 - i, ink)
        return c
    return draw


def register_tools():
    """Eight 16 x 16 buttons side by side on (192, 192, 192)."""
    grey, ink, blue, red = (192, 192, 192), (40, 40, 40), (0, 0, 160), (200, 30, 30)
    rows = [[grey] * 128 for _ in range(16)]

    def put(b, x0, y0, x1, y1, col):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                rows[y][16 * b + x] = col

    put(0, 2, 2, 13, 13, blue); put(0, 4, 2, 11, 6, (255, 255, 255)); put(0, 5, 9, 10, 13, grey)
    for i in range(6):
        put(1, 3 + i, 2 + i, 3 + i, 2 + i, ink); put(1, 12 - i, 2 + i, 12 - i, 2 + i, ink)
    put(1, 2, 10, 5, 13, red); put(1, 10, 10, 13, 13, red)
    put(2, 2, 2, 9, 10, ink); put(2, 3, 3, 8, 9, (255, 255, 255)); put(2, 6, 5, 13, 13, ink); put(2, 7, 6, 12, 12, (255, 255, 255))
    put(3, 3, 3, 12, 13, (150, 110, 40)); put(3, 5, 2, 10, 4, ink); put(3, 6, 6, 13, 14, (255, 255, 255))
    for i in range(6):
        put(4, 7 - i, 3 + i, 8 + i, 3 + i, blue); put(5, 7 - i, 12 - i, 8 + i, 12 - i, blue)
    put(4, 6, 9, 9, 13, blue); put(5, 6, 2, 9, 6, blue)
    put(6, 3, 3, 4, 12, ink); put(6, 7, 3, 8, 12, ink); put(6, 11, 3, 12, 12, ink); put(6, 2, 13, 13, 13, red)
    put(7, 2, 3, 13, 12, ink); put(7, 3, 5, 12, 11, (255, 255, 255)); put(7, 3, 3, 12, 4, blue)
    return rows


def make(draw):
    c = canvas()
    draw(c)
    return c


def typed(col, mark=None):
    def draw(c):
        page(c)
        lines(c)
        band(c, col)
        if mark:
            mark(c)
    return draw


objects = {
    194: lambda c: None,                                   # NONE: nothing to show
    193: lambda c: (page(c), lines(c)),                    # DEFAULT: a plain file
    195: lambda c: (page(c, (235, 240, 250), (90, 110, 160), True), lines(c)),  # VIRTUAL
    176: lambda c: (page(c), lines(c), tag(c)),            # LABEL
    197: lambda c: (page(c), lines(c), redpen(c)),         # RED
    196: lambda c: (page(c), lines(c), tag(c), redpen(c)), # REDLABEL
    191: folder,                                           # DIR
    174: lambda c: (page(c, (240, 240, 240), (140, 140, 140)), cross(c)),  # NOFILE
    256: paper,                                            # PAPER
    192: lambda c: (page(c), xmlmark(c)),                  # the XML preview's frame
    210: checklist,                                        # the check-result window's frame
    276: down_arrow,                                       # the register: old name to new name
    280: down_triangle,                                    # the register: under its own step
}
types = {
    "pdf": (200, 30, 30), "xml": (40, 120, 200), "dtd": (90, 90, 200), "xsl": (40, 160, 160),
    "txt": (120, 120, 120), "csv": (40, 150, 60), "jpg": (220, 140, 20), "tif": (170, 90, 170),
    "cad": (30, 150, 130),
}

if __name__ == "__main__":
    for number, draw in objects.items():
        write_ico("icon%d.ico" % number, make(draw))
    for number, direction in ((272, 1), (273, 0), (274, -1)):
        write_ico("icon%d.ico" % number, heading_mark(direction)())
    for name, col in types.items():
        write_ico("app/ICON/%s.ico" % name, make(typed(col)))
    write_bmp("images260.bmp", header_marks(), 48, 16)
    write_bmp("toolbar189.bmp", register_tools(), 128, 16)
