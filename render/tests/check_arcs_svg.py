#!/usr/bin/env python3
"""Checks the SVG fragments of ellipse arcs and phase paths.

The renderer tests write artifacts/arcs_<name>.svg: a phase path from 3
o'clock clockwise to 6 o'clock on the ellipse of (0, 0, 100, 100) with a
band 10 wide, a phase path whose band is wider than its box, a full ellipse
(radii 80 and 40 about (100, 100), turned by pi/6) and a clockwise half
circle over the top (radius 60 about (100, 100)). Each is parsed with
svgelements, its points compared with the geometry it stands for, and the
file is rendered with rsvg-convert to check what it covers.
"""
import math
import os
import subprocess
import sys
import tempfile

try:
    import svgelements
    from PIL import Image
except ImportError:
    # The Debian modules live with the system interpreter.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

errors = []


def fail(name, msg):
    errors.append("%s: %s" % (name, msg))


def load(folder, name):
    path = os.path.join(folder, "arcs_%s.svg" % name)
    if not os.path.exists(path):
        fail(name, "missing %s" % path)
        return None, None
    shapes = [e for e in svgelements.SVG.parse(path).elements() if isinstance(e, svgelements.Polyline)]
    if len(shapes) != 1:
        fail(name, "expected one polyline, found %d" % len(shapes))
        return path, None
    return path, [(p.x, p.y) for p in shapes[0].points]


def render(name, path):
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "out.png")
        r = subprocess.run(["rsvg-convert", "-o", png, path], capture_output=True, text=True)
        if r.returncode != 0 or not os.path.exists(png):
            fail(name, "rsvg-convert failed: %s" % r.stderr.strip())
            return None
        return Image.open(png).convert("RGBA")


def expect_pixels(name, img, cases):
    for (x, y), colour in cases:
        px = img.getpixel((x, y))
        if colour is None:
            if px[3] != 0:
                fail(name, "pixel (%d, %d) should be blank, is %s" % (x, y, px))
        elif px[3] < 250 or max(abs(px[i] - colour[i]) for i in range(3)) > 8:
            fail(name, "pixel (%d, %d) should be %s, is %s" % (x, y, colour, px))


def check_closed(name, pts):
    if pts[0] != pts[-1]:
        fail(name, "not closed: %s .. %s" % (pts[0], pts[-1]))


def main(folder):
    # Phase path: the band between radii 40 and 50 in the lower right
    # quadrant, every point moved by (-1, -1).
    path, pts = load(folder, "phase")
    if pts:
        check_closed("phase", pts)
        for x, y in pts:
            r = math.hypot(x - 49, y - 49)
            if not 38.5 <= r <= 51.5 or x < 47 or y < 47:
                fail("phase", "point (%g, %g) off the band" % (x, y))
                break
        img = render("phase", path)
        if img:
            expect_pixels("phase", img, [((81, 81), (255, 0, 0)), ((49, 49), None), ((81, 17), None),
                                         ((17, 81), None)])

    path, pts = load(folder, "phase_wide")
    if pts:
        check_closed("phase_wide", pts)
        img = render("phase_wide", path)
        if img and not any(img.getpixel((x, y))[3] for x in range(0, 100, 2) for y in range(0, 60, 2)):
            fail("phase_wide", "renders nothing")

    # Turned ellipse: undo the turn and the points lie on the ellipse.
    path, pts = load(folder, "ellipse")
    if pts:
        check_closed("ellipse", pts)
        if len(pts) < 600:
            fail("ellipse", "only %d points" % len(pts))
        a = math.pi / 6
        for x, y in pts:
            dx, dy = x - 100, y - 100
            u = dx * math.cos(a) - dy * math.sin(a)
            v = dx * math.sin(a) + dy * math.cos(a)
            if abs(math.hypot(u / 80, v / 40) - 1) > 0.04:
                fail("ellipse", "point (%g, %g) off the ellipse" % (x, y))
                break
        img = render("ellipse", path)
        if img:
            # Along the long axis (up and right) and the short one.
            axis = lambda d, ang: (int(round(100 + d * math.cos(ang))), int(round(100 + d * math.sin(ang))))
            expect_pixels("ellipse", img, [(axis(60, -a), (0, 0, 255)), (axis(90, -a), None),
                                           (axis(30, math.pi / 2 - a), (0, 0, 255)),
                                           (axis(50, math.pi / 2 - a), None), ((100, 100), (0, 0, 255))])

    # Clockwise from pi to 0: over the top.
    path, pts = load(folder, "halfcircle")
    if pts:
        if (round(pts[0][0]), round(pts[0][1])) != (40, 100) or (round(pts[-1][0]), round(pts[-1][1])) != (160, 100):
            fail("halfcircle", "ends %s .. %s" % (pts[0], pts[-1]))
        for x, y in pts:
            if y > 100 or abs(math.hypot(x - 100, y - 100) - 60) > 1.0:
                fail("halfcircle", "point (%g, %g) off the upper half circle" % (x, y))
                break
        img = render("halfcircle", path)
        if img:
            expect_pixels("halfcircle", img, [((100, 70), (255, 0, 0)), ((100, 130), None)])

    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "artifacts"))
