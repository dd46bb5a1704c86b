#!/usr/bin/env python3
"""Writes resources/preview_28425.bmp: the print preview bar's 11 images of
16x15 pixels in one 4-bit strip, magenta (the mask colour) behind each
glyph: print, next, previous, two pages, one page, zoom in, zoom out,
close, set-up and two spares.
Run from the repository root with /usr/bin/python3; the output is deterministic.
"""
import struct

from PIL import Image, ImageDraw

W, H, N = 16, 15, 11
MAGENTA = (255, 0, 255)
BLACK, NAVY, GREY, WHITE = (0, 0, 0), (0, 0, 128), (128, 128, 128), (255, 255, 255)

img = Image.new("RGB", (W * N, H), MAGENTA)
d = ImageDraw.Draw(img)


def at(i, box):
    x0, y0, x1, y1 = box
    return (i * W + x0, y0, i * W + x1, y1)


# 0 print: a printer body with paper
d.rectangle(at(0, (2, 6, 13, 11)), fill=GREY, outline=BLACK)
d.rectangle(at(0, (4, 2, 11, 6)), fill=WHITE, outline=BLACK)
# 1 next, 2 previous: arrows
d.polygon([(1 * W + 5, 3), (1 * W + 11, 7), (1 * W + 5, 11)], fill=NAVY)
d.polygon([(2 * W + 10, 3), (2 * W + 4, 7), (2 * W + 10, 11)], fill=NAVY)
# 3 two pages, 4 one page
d.rectangle(at(3, (1, 2, 7, 12)), fill=WHITE, outline=BLACK)
d.rectangle(at(3, (8, 2, 14, 12)), fill=WHITE, outline=BLACK)
d.rectangle(at(4, (4, 2, 11, 12)), fill=WHITE, outline=BLACK)
# 5 zoom in, 6 zoom out: a lens with + and -
for i in (5, 6):
    d.ellipse(at(i, (2, 1, 11, 10)), fill=WHITE, outline=BLACK)
    d.line(at(i, (10, 9, 14, 13)), fill=BLACK, width=2)
    d.line(at(i, (4, 5, 9, 5)), fill=NAVY)
d.line(at(5, (6, 3, 6, 8)), fill=NAVY)
# 7 close: a cross
d.line(at(7, (3, 3, 12, 12)), fill=BLACK, width=2)
d.line(at(7, (12, 3, 3, 12)), fill=BLACK, width=2)
# 8 set-up: a page with lines
d.rectangle(at(8, (3, 1, 12, 13)), fill=WHITE, outline=BLACK)
for y in (4, 7, 10):
    d.line(at(8, (5, y, 10, y)), fill=GREY)
# 9, 10 spares: a dot
for i in (9, 10):
    d.rectangle(at(i, (6, 6, 9, 9)), fill=GREY)

pal = Image.new("P", (1, 1))
colours = [MAGENTA, BLACK, NAVY, GREY, WHITE]
flat = [c for rgb in colours for c in rgb] + [0] * (3 * (16 - len(colours)))
pal.putpalette(flat + [0] * (768 - len(flat)))
out = img.quantize(palette=pal, dither=Image.Dither.NONE)

# Pillow writes 8 bits at least: the 4-bit file is put together here.
row = ((W * N * 4 + 31) // 32) * 4
pixels = bytearray()
for y in range(H - 1, -1, -1):
    line = bytearray(row)
    for x in range(W * N):
        v = out.getpixel((x, y)) & 15
        line[x // 2] |= v << 4 if x % 2 == 0 else v
    pixels += line
table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours) + b"\0" * 4 * (16 - len(colours))
info = struct.pack("<IiiHHIIiiII", 40, W * N, H, 1, 4, 0, len(pixels), 0, 0, 16, 0)
offset = 14 + len(info) + len(table)
head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
with open("resources/preview_28425.bmp", "wb") as f:
    f.write(head + info + table + pixels)
