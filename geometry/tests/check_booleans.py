#!/usr/bin/env python3
"""Checks the boolean results in ARTIFACTS/booleans_pairs.txt against GEOS.

Rings are in screen coordinates (y down): a ring with positive shoelace sum
runs clockwise on the screen and encloses area, a negative one is a hole.
E<op> lines are the engine's own double-precision rings: their area and their
region must agree with GEOS to 1e-6 relative. I<op> lines are the public
integer results, whose cut points are truncated toward zero: their area may
differ by at most about one unit along the outline. Neither may be empty
where GEOS's result is not.
"""
import math
import sys

from shapely.geometry import Polygon
from shapely.ops import unary_union
from shapely.validation import make_valid

OPS = ("union", "difference", "intersection", "xor")
REL = 1e-6


def signed(ring):
    s = 0.0
    n = len(ring)
    for i in range(n):
        x0, y0 = ring[i]
        x1, y1 = ring[(i + 1) % n]
        s += x0 * y1 - x1 * y0
    return s / 2.0


def perimeter(ring):
    n = len(ring)
    return sum(math.dist(ring[i], ring[(i + 1) % n]) for i in range(n))


def region(rings):
    # Rings of one set do not cross, so each boundary toggles inside and
    # outside: holes in outlines, islands in holes.
    shape = Polygon()
    for r in rings:
        if len(r) < 3 or signed(r) == 0:
            continue
        shape = shape.symmetric_difference(make_valid(Polygon(r)))
    return shape


def read(path):
    pairs = []
    with open(path) as f:
        lines = iter(f.read().split("\n"))
        cur = None
        for line in lines:
            if not line:
                continue
            head = line.split()
            if head[0] == "P":
                cur = {"id": int(head[1]), "kind": int(head[2])}
                pairs.append(cur)
                continue
            rings = []
            for _ in range(int(head[1])):
                v = next(lines).split()
                n = int(v[0])
                pts = [(float(v[1 + 2 * k]), float(v[2 + 2 * k])) for k in range(n)]
                if len(pts) > 1 and pts[0] == pts[-1]:
                    pts.pop()
                rings.append(pts)
            cur[head[0]] = rings
    return pairs


def main():
    if len(sys.argv) < 2:
        print("usage: check_booleans.py ARTIFACTS")
        return 2
    pairs = read(sys.argv[1] + "/booleans_pairs.txt")
    if len(pairs) < 1000:
        print("check_booleans: only %d pairs written" % len(pairs))
        return 1
    faults = []
    for p in pairs:
        ga, gb = region(p["A"]), region(p["B"])
        scale = max(ga.area, gb.area, 1.0)
        want = (ga.union(gb), ga.difference(gb), ga.intersection(gb), ga.symmetric_difference(gb))
        for op in range(4):
            g = want[op]
            tol = REL * max(g.area, 1e-3 * scale)
            name = "pair %d (family %d) %s" % (p["id"], p["kind"], OPS[op])
            eng = p["E%d" % op]
            area = sum(signed(r) for r in eng)
            if abs(area - g.area) > tol:
                faults.append("%s: engine area %.9g, GEOS %.9g" % (name, area, g.area))
                continue
            if g.area > tol and not eng:
                faults.append("%s: engine result empty, GEOS area %.9g" % (name, g.area))
                continue
            diff = region(eng).symmetric_difference(g).area
            if diff > tol:
                faults.append("%s: engine region differs from GEOS by area %.9g" % (name, diff))
                continue
            pub = p["I%d" % op]
            area = sum(signed(r) for r in pub)
            slack = tol + 1.5 * sum(perimeter(r) for r in pub) + 1.5 * g.length
            if abs(area - g.area) > slack:
                faults.append("%s: public area %.9g, GEOS %.9g" % (name, area, g.area))
            elif g.area > slack and not pub:
                faults.append("%s: public result empty, GEOS area %.9g" % (name, g.area))
    if faults:
        print("check_booleans: %d of %d results disagree with GEOS" % (len(faults), 4 * len(pairs)))
        for line in faults[:40]:
            print("  " + line)
        return 1
    print("check_booleans: %d pairs, %d results agree with GEOS" % (len(pairs), 4 * len(pairs)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
