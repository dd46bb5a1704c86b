#!/usr/bin/env python3
"""Compares the tiled fill bitmaps that the render tests drew
(artifacts/fill_tiles.bmp: 30 blocks of 40 x 24) with the bitmap resources
in resources/fills, tiled from each block's top-left corner."""
import os
import struct
import sys

BLOCK_W, BLOCK_H, COUNT = 40, 24, 30


def load(path):
    """(width, height, pixel(x, y) -> (r, g, b)) of a 24-bit BMP."""
    try:
        from PIL import Image
        im = Image.open(path).convert("RGB")
        return im.size[0], im.size[1], lambda x, y: im.getpixel((x, y))
    except ImportError:
        pass
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError("%s: not a BMP file" % path)
    offset = struct.unpack_from("<I", data, 10)[0]
    w, h, planes, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        raise ValueError("%s: %d bits per pixel, 24 expected" % (path, bits))
    row = (w * 3 + 3) & ~3
    top_down = h < 0
    h = abs(h)

    def pixel(x, y):
        yy = y if top_down else h - 1 - y
        b, g, r = data[offset + yy * row + 3 * x: offset + yy * row + 3 * x + 3]
        return (r, g, b)
    return w, h, pixel


def main():
    artifacts = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    refs = os.path.join(here, "..", "..", "resources", "fills")
    w, h, got = load(os.path.join(artifacts, "fill_tiles.bmp"))
    if (w, h) != (BLOCK_W * COUNT, BLOCK_H):
        print("fill_tiles.bmp is %d x %d, expected %d x %d" % (w, h, BLOCK_W * COUNT, BLOCK_H))
        return 1
    bad = 0
    for n in range(COUNT):
        rw, rh, ref = load(os.path.join(refs, "fill%02d.bmp" % n))
        for y in range(BLOCK_H):
            for x in range(BLOCK_W):
                want = ref(x % rw, y % rh)
                have = got(n * BLOCK_W + x, y)
                if tuple(have) != tuple(want):
                    if bad < 10:
                        print("fill bitmap %d at (%d, %d): drawn %s, resource %s" % (n, x, y, have, want))
                    bad += 1
    if bad:
        print("%d pixels differ from the fill bitmap resources" % bad)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
