#!/usr/bin/env python3
"""Reads the pictures that the canvas clipboard tests took off the clipboard
and left in artifacts/, with Pillow: the bitmap of one 100 x 50 rectangle is
101 x 51 pixels, white with the outline on it; the enhanced metafile opens as an
EMF and its frame spans the two copied shapes."""
import os
import sys

try:
    from PIL import Image
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise


def main(folder):
    errors = []
    bmp = os.path.join(folder, "canvas_clipboard.bmp")
    emf = os.path.join(folder, "canvas_clipboard.emf")
    for path in (bmp, emf):
        if not os.path.exists(path):
            errors.append("missing " + path)
    if not errors:
        with Image.open(bmp) as im:
            if im.size != (101, 51):
                errors.append("bitmap size %r, expected (101, 51)" % (im.size,))
            rgb = im.convert("RGB")
            colours = set(rgb.getdata())
            # A white background with the rectangle's outline drawn on it.
            if (255, 255, 255) not in colours or len(colours) < 2:
                errors.append("bitmap colours %r: no shape drawn on white" % (sorted(colours)[:4],))
        with Image.open(emf) as im:
            if im.format != "WMF":
                errors.append("metafile read as %s" % im.format)
            w, h = im.size
            # The selection spans 203 x 103 logical units (pixels at zoom 1);
            # the frame is in hundredths of a millimetre, so allow for the
            # reference device's resolution.
            if not (w > 20 and h > 10 and 1.2 < w / float(h) < 2.8):
                errors.append("metafile frame %r does not fit the selection" % (im.size,))
    for e in errors:
        print(e)
    print("%d passed, %d failed" % (2 - min(2, len(errors)), min(2, len(errors))))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "artifacts"))
