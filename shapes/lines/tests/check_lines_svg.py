#!/usr/bin/env python3
"""Checks the polyline element that the line tests wrote.

lines_polyline.svg holds one polyline element as the line writes it, with a
red stroke of width 4 added by the test. Its points are parsed with
svgelements and must be the line's points in order; rendered with
rsvg-convert, the two segments are red and the inside of the L stays empty:
the line's own attributes leave it unfilled and open.
"""
import os
import subprocess
import sys
import tempfile

try:
    import svgelements
except ImportError:
    # The Debian module lives with the system interpreter.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

POINTS = [(10, 10), (70, 10), (70, 70)]
ON = [(40, 10), (70, 40), (12, 10), (70, 68)]
OFF = [(40, 40), (30, 50), (15, 60), (5, 5)]


def main(folder):
    errors = []
    svg = os.path.join(folder, "lines_polyline.svg")
    if not os.path.exists(svg):
        print("missing " + svg)
        return 1
    doc = svgelements.SVG.parse(svg)
    lines = [e for e in doc.elements() if isinstance(e, svgelements.Polyline)]
    if len(lines) != 1:
        errors.append("expected one polyline, found %d" % len(lines))
    else:
        pts = [(round(p.x), round(p.y)) for p in lines[0].points]
        if pts != POINTS:
            errors.append("points %s, expected %s" % (pts, POINTS))
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "l.png")
        r = subprocess.run(["rsvg-convert", "-o", png, svg], capture_output=True, text=True)
        if r.returncode != 0 or not os.path.exists(png):
            errors.append("rsvg-convert failed: %s" % r.stderr.strip())
        else:
            from PIL import Image
            img = Image.open(png).convert("RGBA")
            for x, y in ON:
                px = img.getpixel((x, y))
                if px[:3] != (255, 0, 0) or px[3] != 255:
                    errors.append("(%d, %d) not stroked: %s" % (x, y, px))
            for x, y in OFF:
                if img.getpixel((x, y))[3] != 0:
                    errors.append("(%d, %d) painted: %s" % (x, y, img.getpixel((x, y))))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "artifacts"))
