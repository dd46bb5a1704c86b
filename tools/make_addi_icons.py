#!/usr/bin/env python3
"""Writes the additional-button icons into resources/ as .ico files.

Each icon holds a 16x16 and a 12x12 image (32 bits with an AND mask): a
square in its own colour with a white cross, and the four corner pixels
transparent, so a pixel test can tell them apart and see the mask work.
Run from the repository root with /usr/bin/python3; the output is deterministic.
"""
import struct
import sys
from PIL import Image, ImageDraw

ICONS = {
    29200: (200, 0, 0),
    29201: (0, 160, 0),
    29203: (0, 0, 200),
    29204: (200, 200, 0),
    29270: (0, 200, 200),
    29273: (200, 0, 200),
    29274: (128, 64, 0),
    29275: (0, 64, 128),
    29276: (64, 128, 0),
    29277: (128, 0, 64),
    29278: (64, 0, 128),
    29279: (96, 96, 96),
}


def picture(size, colour):
    img = Image.new("RGBA", (size, size), colour + (255,))
    d = ImageDraw.Draw(img)
    mid = size // 2
    d.line([(mid, 2), (mid, size - 3)], fill=(255, 255, 255, 255))
    d.line([(2, mid), (size - 3, mid)], fill=(255, 255, 255, 255))
    for x, y in ((0, 0), (size - 1, 0), (0, size - 1), (size - 1, size - 1)):
        img.putpixel((x, y), (0, 0, 0, 0))
    return img


def dib(img):
    w, h = img.size
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = bytearray()
    mask = bytearray()
    stride = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            r, g, b, a = img.getpixel((x, y))
            if a == 0:
                xor += bytes((0, 0, 0, 0))
                row[x // 8] |= 0x80 >> (x % 8)
            else:
                xor += bytes((b, g, r, 255))
        mask += row
    return header + bytes(xor) + bytes(mask)


def ico(colour):
    images = [dib(picture(s, colour)) for s in (16, 12)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, data in zip((16, 12), images):
        out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources"
    for ident, colour in ICONS.items():
        with open(f"{folder}/addi_{ident}.ico", "wb") as f:
            f.write(ico(colour))


if __name__ == "__main__":
    main()
