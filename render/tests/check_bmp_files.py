#!/usr/bin/env python3
"""Reads the BMP files that the bitmap tests wrote with an independent
reader and compares their pixels with the patterns the tests drew."""
import os
import sys

from PIL import Image


def expected(bits, x, y):
    if bits > 8:
        return (30 * x, 50 * y, 200)
    n = 1 << bits
    i = (x + 2 * y) % n
    level = i * 255 // (n - 1)
    return ((i * 7) & 0xFF, 255 - level, level)


def main(folder):
    failures = []
    w, h = 7, 5
    for bits in (1, 4, 8, 24, 32):
        path = os.path.join(folder, "bmp_cross_%d.bmp" % bits)
        if not os.path.exists(path):
            failures.append("%s: missing" % path)
            continue
        img = Image.open(path)
        img.load()
        if img.size != (w, h):
            failures.append("%s: size %s, expected %s" % (path, img.size, (w, h)))
            continue
        rgb = img.convert("RGB")
        for y in range(h):
            for x in range(w):
                got = rgb.getpixel((x, y))
                want = expected(bits, x, y)
                if got != want:
                    failures.append("%s: pixel (%d, %d) is %s, expected %s" % (path, x, y, got, want))
    for name, size in (("bmp_save_1.bmp", (33, 2)), ("bmp_save_24.bmp", (5, 3))):
        path = os.path.join(folder, name)
        img = Image.open(path)
        img.load()
        if img.size != size:
            failures.append("%s: size %s, expected %s" % (path, img.size, size))
    mono = Image.open(os.path.join(folder, "bmp_save_1.bmp")).convert("RGB")
    if mono.getpixel((32, 1)) != (255, 255, 255) or mono.getpixel((31, 1)) != (0, 0, 0):
        failures.append("bmp_save_1.bmp: the last pixel of the bottom row should be the only white one")
    if failures:
        print("\n".join(failures))
        return 1
    print("BMP files read back as drawn")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
