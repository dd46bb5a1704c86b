#!/usr/bin/env python3
"""Checks the merged outlines that the canvas merge tests wrote.

Each case starts with "case <op>" (union, subtract, subtract-main or
intersect); lines "a <points>" are the rings of the first set, "b <points>"
those of the second, "r <points>" the rings of the result (even-odd). shapely
redoes the operation; the result must cover the same area within a small
tolerance for integer rounding.
"""
import os
import sys

try:
    from shapely.geometry import Polygon
    from shapely.ops import unary_union
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

FILE = "canvas_merge_outlines.txt"


def ring(tokens):
    return Polygon([tuple(float(v) for v in t.split(",")) for t in tokens]).buffer(0)


def even_odd(rings):
    shape = Polygon()
    for r in rings:
        shape = shape.symmetric_difference(r)
    return shape


def main(folder):
    path = os.path.join(folder, FILE)
    if not os.path.exists(path):
        print("missing " + path)
        return 1
    cases = []
    with open(path) as f:
        for line in f:
            t = line.split()
            if not t:
                continue
            if t[0] == "case":
                cases.append({"op": t[1], "a": [], "b": [], "r": []})
            else:
                cases[-1][t[0]].append(ring(t[1:]))
    errors = []
    for i, c in enumerate(cases):
        a = unary_union(c["a"])
        b = unary_union(c["b"])
        if c["op"] == "union":
            want = unary_union([a, b])
        elif c["op"].startswith("subtract"):
            want = a.difference(b)
        elif c["op"] == "intersect":
            want = a.intersection(b)
        else:
            errors.append("case %d: unknown operation %s" % (i, c["op"]))
            continue
        got = even_odd(c["r"])
        diff = got.symmetric_difference(want).area
        if diff > 1.0 + 0.01 * want.area:
            errors.append("case %d %s: area %.1f, shapely %.1f, they differ by %.1f" %
                          (i, c["op"], got.area, want.area, diff))
    for e in errors:
        print(e)
    print("%d merge cases checked" % len(cases))
    return 1 if errors or not cases else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "artifacts"))
