#!/usr/bin/env python3
"""Reads the BMP files that FODIB2BmpFile wrote (artifacts/dib_*.bmp) with
Pillow and compares their pixels with the pictures the tests drew."""
import os
import sys

from PIL import Image

W, H = 7, 5


def expected(bits, x, y):
    if bits == 1:
        return (255, 255, 255) if (x + y) % 2 else (0, 0, 0)
    if bits > 8:
        return (x * 30, y * 40, 200 - x * 10)
    n = 1 << bits
    i = (x + 3 * y) % n
    return (i * 255 // (n - 1), 255 - i * 255 // (n - 1), (i * 7) & 0xFF)


def compare(path, size, want, failures):
    if not os.path.exists(path):
        failures.append("%s: missing" % path)
        return
    img = Image.open(path)
    img.load()
    if img.size != size:
        failures.append("%s: size %s, expected %s" % (path, img.size, size))
        return
    rgb = img.convert("RGB")
    for y in range(size[1]):
        for x in range(size[0]):
            got = rgb.getpixel((x, y))
            if got != want(x, y):
                failures.append("%s: (%d, %d) is %s, expected %s" % (path, x, y, got, want(x, y)))
                return


def main(folder):
    failures = []
    for bits in (1, 4, 8, 24):
        compare(os.path.join(folder, "dib_%d.bmp" % bits), (W, H),
                lambda x, y, b=bits: expected(b, x, y), failures)
    core = [[(0, 0, 255), (0, 255, 0), (255, 0, 0)], [(255, 0, 0), (0, 255, 0), (0, 0, 255)]]
    compare(os.path.join(folder, "dib_core.bmp"), (3, 2), lambda x, y: core[y][x], failures)
    compare(os.path.join(folder, "dib_replaced.bmp"), (W, H), lambda x, y: expected(24, x, y), failures)
    for f in failures:
        print(f)
    bad = len({f.split(":")[0] for f in failures})
    print("%d passed, %d failed" % (6 - bad, bad))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
