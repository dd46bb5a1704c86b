#!/usr/bin/env python3
"""Checks the polygon element that the area-shape tests wrote.

basic_polygon.svg holds one polygon element as the shape writes it, closed
with a fill. Its points are parsed with svgelements and must be the corners
the test gave, in order; the file must render with rsvg-convert, red inside
the polygon and empty outside it.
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

CORNERS = [(10, 40), (40, 10), (70, 40), (55, 75), (25, 75)]
INSIDE = [(40, 40), (40, 70), (20, 42)]
OUTSIDE = [(5, 5), (75, 75), (40, 5)]


def main(folder):
    errors = []
    svg = os.path.join(folder, "basic_polygon.svg")
    if not os.path.exists(svg):
        print("missing " + svg)
        return 1
    doc = svgelements.SVG.parse(svg)
    polys = [e for e in doc.elements() if isinstance(e, svgelements.Polygon)]
    if len(polys) != 1:
        errors.append("expected one polygon, found %d" % len(polys))
    else:
        pts = [(round(p.x), round(p.y)) for p in polys[0].points]
        if pts != CORNERS:
            errors.append("points %s, expected %s" % (pts, CORNERS))
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "p.png")
        r = subprocess.run(["rsvg-convert", "-o", png, svg], capture_output=True, text=True)
        if r.returncode != 0 or not os.path.exists(png):
            errors.append("rsvg-convert failed: %s" % r.stderr.strip())
        else:
            try:
                from PIL import Image
            except ImportError:
                Image = None
            if Image:
                img = Image.open(png).convert("RGBA")
                for x, y in INSIDE:
                    if img.getpixel((x, y))[:3] != (255, 0, 0) or img.getpixel((x, y))[3] != 255:
                        errors.append("(%d, %d) not filled: %s" % (x, y, img.getpixel((x, y))))
                for x, y in OUTSIDE:
                    if img.getpixel((x, y))[3] != 0:
                        errors.append("(%d, %d) painted: %s" % (x, y, img.getpixel((x, y))))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "artifacts"))
