#!/usr/bin/env python3
"""Writes the canvas's cursor resources into resources/cursors/ as .cur files.

Every cursor is 32x32 and monochrome (black figure, white halo, the rest
transparent), except the CAD crosshair 29442: 64x64 with 16 colours. Each
picture is drawn from a few lines, boxes and arrow heads; the hot spot is
where the role asks for it (arrow tips, crosshair centres, the pen's tip).
Run from the repository root with /usr/bin/python3; the output is
deterministic.
"""
import math
import struct
import sys

from PIL import Image, ImageDraw

S = 32


class Pic:
    def __init__(self, size=S):
        self.size = size
        self.img = Image.new("L", (size, size), 0)
        self.d = ImageDraw.Draw(self.img)

    def line(self, *pts, w=1):
        self.d.line(list(pts), fill=255, width=w)

    def poly(self, *pts, fill=True):
        self.d.polygon(list(pts), fill=255 if fill else None, outline=255)

    def rect(self, x0, y0, x1, y1, fill=False):
        self.d.rectangle([x0, y0, x1, y1], fill=255 if fill else None, outline=255)

    def ellipse(self, x0, y0, x1, y1, fill=False):
        self.d.ellipse([x0, y0, x1, y1], fill=255 if fill else None, outline=255)

    def head(self, tip, direction, length=5, spread=4):
        """A filled arrow head at tip pointing along direction (dx, dy)."""
        dx, dy = direction
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        bx, by = tip[0] - ux * length, tip[1] - uy * length
        px, py = -uy * spread, ux * spread
        self.poly(tip, (round(bx + px), round(by + py)), (round(bx - px), round(by - py)))

    def double_arrow(self, a, b):
        self.line(a, b)
        self.head(a, (a[0] - b[0], a[1] - b[1]))
        self.head(b, (b[0] - a[0], b[1] - a[1]))

    def cross(self, cx, cy, r, gap=0):
        self.line((cx - r, cy), (cx - gap, cy))
        self.line((cx + gap, cy), (cx + r, cy))
        self.line((cx, cy - r), (cx, cy - gap))
        self.line((cx, cy + gap), (cx, cy + r))

    def arrow(self, scale=1.0):
        """The select arrow with its tip at (0, 0)."""
        pts = [(0, 0), (0, 16), (4, 12), (7, 19), (9, 18), (6, 11), (11, 11)]
        self.poly(*[(round(x * scale), round(y * scale)) for x, y in pts])

    def pen(self, sign=None):
        """A pen nib with its tip at (1, 30), and an optional small sign."""
        self.poly((1, 30), (4, 21), (16, 9), (22, 15), (10, 27))
        self.line((4, 21), (10, 27))
        self.line((16, 9), (20, 5), (26, 11), (22, 15))
        if sign == "angle":
            self.line((20, 30), (30, 30))
            self.line((20, 30), (27, 23))
        elif sign in ("minus", "plus"):
            self.line((21, 26), (29, 26), w=2)
            if sign == "plus":
                self.line((25, 22), (25, 30), w=2)

    def hand(self, open_=True):
        """A hand seen from its palm; the fingers spread when open."""
        self.rect(9, 14, 23, 26, fill=True)
        xs = (9, 13, 17, 21)
        top = 4 if open_ else 10
        for i, x in enumerate(xs):
            self.rect(x, top + (2 if i in (0, 3) else 0), x + 2, 14, fill=True)
        if open_:
            self.poly((9, 18), (4, 12), (6, 11), (10, 15))

    def pointing_hand(self):
        """A hand with the index finger up; its tip is the hot spot."""
        self.rect(11, 1, 14, 14, fill=True)
        self.rect(8, 13, 23, 26, fill=True)
        for x in (15, 18, 21):
            self.rect(x, 10, x + 2, 13, fill=True)
        self.poly((8, 18), (3, 13), (5, 12), (9, 15))

    def pixels(self):
        """Each pixel: 1 figure, 2 halo, 0 transparent."""
        n = self.size
        src = self.img.load()
        out = [[0] * n for _ in range(n)]
        for y in range(n):
            for x in range(n):
                if src[x, y]:
                    out[y][x] = 1
        for y in range(n):
            for x in range(n):
                if out[y][x] == 0 and any(
                    0 <= x + i < n and 0 <= y + j < n and out[y + j][x + i] == 1
                    for i in (-1, 0, 1) for j in (-1, 0, 1)):
                    out[y][x] = 2
        return out


def c28225(p):
    p.arrow()
    p.double_arrow((14, 24), (28, 24))
    p.double_arrow((21, 17), (21, 31))


def c28230(p):
    p.double_arrow((3, 16), (29, 16))
    p.double_arrow((16, 3), (16, 29))


def c28263(p):
    p.double_arrow((16, 3), (16, 29))


def c28272(p):
    p.double_arrow((3, 16), (29, 16))


def c28274(p):
    p.double_arrow((6, 26), (26, 6))


def c28275(p):
    p.double_arrow((6, 6), (26, 26))


def c28293(p):
    p.cross(16, 16, 10, 2)
    p.rect(20, 20, 27, 27)


def c28354(p):
    p.pointing_hand()


def c28358(p):
    p.d.arc([5, 5, 27, 27], 200, 520, fill=255, width=2)
    p.head((9, 23), (-3, 4), length=6, spread=4)


def c28442(p):
    p.pen("angle")


def c28443(p):
    p.pen("minus")


def c28486(p):
    p.pen("plus")


def c28505(p):
    p.ellipse(6, 6, 26, 26)
    p.cross(16, 16, 13)


def c28510(p):
    p.cross(10, 10, 8, 1)
    p.ellipse(16, 20, 22, 26)
    p.ellipse(24, 20, 30, 26)
    p.line((20, 23), (26, 23))


def c29000(p):
    p.hand(True)


def c29002(p):
    p.cross(8, 8, 6)
    p.poly((14, 14), (17, 12), (27, 22), (24, 25))
    p.ellipse(24, 25, 29, 30, fill=True)


def c29166(p):
    p.line((14, 6), (14, 26), w=2)
    p.line((18, 6), (18, 26), w=2)
    p.double_arrow((3, 16), (29, 16))


def c29167(p):
    p.line((6, 14), (26, 14), w=2)
    p.line((6, 18), (26, 18), w=2)
    p.double_arrow((16, 3), (16, 29))


def c29173(p):
    p.rect(3, 8, 12, 24)
    p.line((16, 3), (16, 29))
    p.d.rectangle([20, 8, 29, 24], outline=255, width=1)
    for y in range(8, 25, 3):
        p.img.putpixel((20, y), 0)
        p.img.putpixel((29, y), 0)


def c29175(p):
    p.cross(6, 6, 5)
    p.poly((12, 12), (12, 26), (15, 23), (18, 29), (20, 28), (17, 22), (22, 22))
    p.line((22, 28), (30, 28), w=2)
    p.line((26, 24), (26, 31), w=2)


def c29192(p):
    p.line((16, 4), (16, 28), w=2)
    p.head((16, 2), (0, -1))
    p.head((16, 30), (0, 1))
    p.line((10, 10), (22, 22))


def c29193(p):
    p.line((4, 16), (28, 16), w=2)
    p.head((2, 16), (-1, 0))
    p.head((30, 16), (1, 0))
    p.line((10, 22), (22, 10))


def c29236(p):
    p.rect(4, 6, 20, 20)
    p.line((8, 28), (26, 4))
    p.d.polygon([(14, 12), (29, 14), (27, 29), (10, 26)], outline=255)


def c29271(p):
    p.rect(13, 3, 19, 20, fill=True)
    p.poly((7, 20), (25, 20), (16, 29))


def c29272(p):
    p.rect(3, 13, 20, 19, fill=True)
    p.poly((20, 7), (20, 25), (29, 16))


def c28281(p):
    p.cross(8, 8, 7, 1)
    p.rect(15, 15, 28, 28)
    p.line((18, 25), (25, 18))
    p.head((26, 17), (1, -1), length=4, spread=3)


def c28251(p):
    p.cross(16, 16, 12, 2)


def c28356(p):
    p.hand(True)


def c28357(p):
    p.hand(False)


def magnifier(p, sign):
    p.ellipse(2, 2, 18, 18)
    p.line((16, 16), (28, 28), w=3)
    if sign in ("plus", "band"):
        p.line((6, 10), (14, 10))
    if sign == "plus":
        p.line((10, 6), (10, 14))
    if sign == "band":
        p.d.rectangle([20, 4, 29, 11], outline=255)


def c28371(p):
    magnifier(p, "band")


def c28372(p):
    magnifier(p, "plus")


def c28271(p):
    # An arrow carrying a small page: data dragged out of a window.
    p.arrow()
    p.rect(14, 18, 26, 28)
    p.line((16, 21), (24, 21))
    p.line((16, 24), (24, 24))


def c29187(p):
    # An arrow carrying shapes: a box and a circle on a page.
    p.arrow()
    p.rect(13, 17, 29, 30)
    p.rect(15, 20, 20, 25, fill=True)
    p.ellipse(22, 21, 27, 26)


def c28346(p):
    # Crosshair with two parallel strokes: lines drawn as a pair.
    p.cross(8, 8, 7, 1)
    p.line((14, 28), (28, 14))
    p.line((18, 30), (30, 18))


def c29004(p):
    # Crosshair with a measured span: two ticks and the arrow between them.
    p.cross(8, 8, 7, 1)
    p.line((14, 18), (14, 30))
    p.line((30, 18), (30, 30))
    p.double_arrow((15, 24), (29, 24))


def c29258(p):
    # Crosshair with a speech balloon and its pointer.
    p.cross(8, 8, 7, 1)
    p.rect(15, 13, 30, 24)
    p.line((18, 17), (27, 17))
    p.line((18, 20), (25, 20))
    p.poly((17, 24), (22, 24), (16, 30))


# id: (drawing, hot spot)
CURSORS = {
    28225: (c28225, (0, 0)),
    28230: (c28230, (16, 16)),
    28251: (c28251, (16, 16)),
    28263: (c28263, (16, 16)),
    28271: (c28271, (0, 0)),
    28272: (c28272, (16, 16)),
    28274: (c28274, (16, 16)),
    28275: (c28275, (16, 16)),
    28281: (c28281, (8, 8)),
    28293: (c28293, (16, 16)),
    28346: (c28346, (8, 8)),
    28354: (c28354, (12, 1)),
    28356: (c28356, (16, 16)),
    28357: (c28357, (16, 16)),
    28358: (c28358, (16, 16)),
    28371: (c28371, (10, 10)),
    28372: (c28372, (10, 10)),
    28442: (c28442, (1, 30)),
    28443: (c28443, (1, 30)),
    28486: (c28486, (1, 30)),
    28505: (c28505, (16, 16)),
    28510: (c28510, (10, 10)),
    29000: (c29000, (16, 16)),
    29002: (c29002, (8, 8)),
    29004: (c29004, (8, 8)),
    29166: (c29166, (16, 16)),
    29167: (c29167, (16, 16)),
    29173: (c29173, (16, 16)),
    29175: (c29175, (6, 6)),
    29187: (c29187, (0, 0)),
    29192: (c29192, (16, 16)),
    29193: (c29193, (16, 16)),
    29236: (c29236, (16, 16)),
    29258: (c29258, (8, 8)),
    29271: (c29271, (16, 29)),
    29272: (c29272, (29, 16)),
}


def mono_cursor(pix, hot):
    """A 1-bit cursor: palette black, white; the AND mask marks transparency."""
    n = len(pix)
    stride = ((n + 31) // 32) * 4
    xor, mask = bytearray(), bytearray()
    for y in range(n - 1, -1, -1):
        xr, mr = bytearray(stride), bytearray(stride)
        for x in range(n):
            v = pix[y][x]
            if v == 0:
                mr[x // 8] |= 0x80 >> (x % 8)
            elif v == 2:
                xr[x // 8] |= 0x80 >> (x % 8)
        xor += xr
        mask += mr
    header = struct.pack("<IiiHHIIiiII", 40, n, n * 2, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    return wrap(n, hot, 2, header + palette + bytes(xor) + bytes(mask))


def cad_cursor():
    """The 64x64 16-colour CAD crosshair: long black hairs with a pick box
    in the middle and a red centre dot."""
    n = 64
    colours = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
               (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
               (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
    idx = [[None] * n for _ in range(n)]
    c = 32
    for i in range(n):
        if abs(i - c) > 5:
            idx[c][i] = 0
            idx[i][c] = 0
    for i in range(c - 5, c + 6):
        idx[c - 5][i] = idx[c + 5][i] = idx[i][c - 5] = idx[i][c + 5] = 0
    for y in range(c - 1, c + 2):
        for x in range(c - 1, c + 2):
            idx[y][x] = 9
    # A white halo keeps the hairs visible on dark pages.
    halo = [[idx[y][x] for x in range(n)] for y in range(n)]
    for y in range(n):
        for x in range(n):
            if idx[y][x] is None and any(
                0 <= x + i < n and 0 <= y + j < n and idx[y + j][x + i] is not None
                for i in (-1, 0, 1) for j in (-1, 0, 1)):
                halo[y][x] = 15
    xor, mask = bytearray(), bytearray()
    mstride = ((n + 31) // 32) * 4
    for y in range(n - 1, -1, -1):
        row = bytearray(n // 2)
        mr = bytearray(mstride)
        for x in range(n):
            v = halo[y][x]
            if v is None:
                mr[x // 8] |= 0x80 >> (x % 8)
                v = 0
            row[x // 2] |= v << (4 if x % 2 == 0 else 0)
        xor += row
        mask += mr
    header = struct.pack("<IiiHHIIiiII", 40, n, n * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    return wrap(n, (c, c), 16, header + palette + bytes(xor) + bytes(mask))


def wrap(n, hot, ncolours, data):
    out = struct.pack("<HHH", 0, 2, 1)
    width = n if n < 256 else 0
    out += struct.pack("<BBBBHHII", width, width, ncolours if ncolours < 256 else 0, 0, hot[0], hot[1],
                       len(data), 6 + 16)
    return out + data


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources/cursors"
    for ident, (draw, hot) in CURSORS.items():
        p = Pic()
        draw(p)
        with open(f"{folder}/cursor_{ident}.cur", "wb") as f:
            f.write(mono_cursor(p.pixels(), hot))
    with open(f"{folder}/cursor_29442.cur", "wb") as f:
        f.write(cad_cursor())


if __name__ == "__main__":
    main()
