#!/usr/bin/env python3
"""Reads the model's bitmaps that the bitmap tests wrote with Pillow.

model_shapes_50x25.bmp: a 200 by 100 rectangle fitted into 50 by 50 on the
background (1, 2, 3): 50 by 25 pixels, the top-left pixel the background,
the rectangle drawn over the middle.
model_page_60x40.bmp: the page scaled to 60 by 40 with the rectangle in its
top-left part.
"""
import os
import sys

try:
    from PIL import Image
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

BK = (1, 2, 3)


def main():
    folder = sys.argv[1]
    errs = []
    shapes = Image.open(os.path.join(folder, "model_shapes_50x25.bmp")).convert("RGB")
    if shapes.size != (50, 25):
        errs.append("shapes image size %s" % (shapes.size,))
    else:
        if shapes.getpixel((0, 0)) != BK:
            errs.append("shapes image top-left %s" % (shapes.getpixel((0, 0)),))
        if shapes.getpixel((25, 12)) == BK:
            errs.append("shapes image: nothing drawn in the middle")
    page = Image.open(os.path.join(folder, "model_page_60x40.bmp")).convert("RGB")
    if page.size != (60, 40):
        errs.append("page image size %s" % (page.size,))
    for e in errs:
        print(e)
    print("%d passed, %d failed" % (0 if errs else 1, 1 if errs else 0))
    return 1 if errs else 0


if __name__ == "__main__":
    sys.exit(main())
