#!/usr/bin/env python3
"""Checks the line-end polygons that the line tests wrote.

line_ends.svg holds three end objects as their SVG elements: a filled
triangle head, an antenna and a rectangle, each in its own line colour.
Their points are parsed with svgelements and must be the marks' outline
points in order, each filled in its line colour; the file must render with
rsvg-convert with that colour inside each mark and nothing far outside.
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

MARKS = [
    # points, colour, a pixel inside
    ([(40, 20), (20, 30), (20, 10)], (255, 0, 0), (30, 20)),
    ([(60, 50), (50, 70), (70, 70)], (0, 0, 255), (60, 65)),
    ([(50, 62), (50, 78), (30, 78), (30, 62)], (0, 128, 0), (40, 70)),
]
OUTSIDE = [(5, 5), (90, 90), (5, 60), (90, 20)]


def main(folder):
    errors = []
    svg = os.path.join(folder, "line_ends.svg")
    if not os.path.exists(svg):
        print("missing " + svg)
        return 1
    doc = svgelements.SVG.parse(svg)
    polys = [e for e in doc.elements() if isinstance(e, svgelements.Polygon)]
    if len(polys) != len(MARKS):
        errors.append("expected %d polygons, found %d" % (len(MARKS), len(polys)))
    for poly, (points, colour, _) in zip(polys, MARKS):
        pts = [(round(p.x), round(p.y)) for p in poly.points]
        if pts != points:
            errors.append("points %s, expected %s" % (pts, points))
        fill = poly.fill
        if fill is None or (fill.red, fill.green, fill.blue) != colour:
            errors.append("fill %s, expected rgb%s" % (fill, colour))
        if poly.values.get("fill-rule") != "evenodd":
            errors.append("fill-rule %s" % poly.values.get("fill-rule"))
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "ends.png")
        r = subprocess.run(["rsvg-convert", "-o", png, svg], capture_output=True, text=True)
        if r.returncode != 0 or not os.path.exists(png):
            errors.append("rsvg-convert failed: %s" % r.stderr.strip())
        else:
            from PIL import Image
            img = Image.open(png).convert("RGBA")
            for _, colour, (x, y) in MARKS:
                px = img.getpixel((x, y))
                if px[:3] != colour or px[3] != 255:
                    errors.append("(%d, %d) is %s, expected rgb%s" % (x, y, px, colour))
            for x, y in OUTSIDE:
                if img.getpixel((x, y))[3] != 0:
                    errors.append("(%d, %d) painted: %s" % (x, y, img.getpixel((x, y))))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
