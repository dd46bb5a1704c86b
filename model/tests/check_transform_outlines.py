#!/usr/bin/env python3
"""Checks the outlines that the model's transform tests wrote.

Each file holds cases. A case starts with a line "<kind> <params...> <points>"
naming the transform and carrying the first shape before it; lines "before
<points>" add shapes, lines "after <points>" give the shapes after the
transform, in the same order. Points are x,y pairs of the shape's outline.

For every case shapely redoes the transform on the shapes before it and the
outlines after it must match within two units (integer rounding of the
points):
- rotate <angle in tenths of degrees> <cx> <cy>: a turn about (cx, cy), in
  one sense for the whole case, then one move of the whole list (the model
  brings the centre of the turned bounding rectangles back); the union of
  the outlines after it keeps the centre (cx, cy).
- mirror-x <cx> <cy> / mirror-y <cx> <cy>: a reflection in the vertical or
  horizontal line through (cx, cy).
- skew-x / skew-y <angle in radians> <x> <y>: a skew with the fixed point
  (x, y), in one sense for the whole case.
"""
import os
import sys

try:
    from shapely.geometry import Polygon
    from shapely import affinity
except ImportError:
    # The Debian module lives with the system interpreter.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

FILES = ["model_rotate_outlines.txt", "model_mirror_outlines.txt", "model_skew_outlines.txt"]
TOLERANCE = 2.0


def polygon(tokens):
    pts = [tuple(float(v) for v in t.split(",")) for t in tokens]
    if len(pts) < 3:
        raise ValueError("an outline needs three points, got %d" % len(pts))
    return Polygon(pts)


def read_cases(path):
    cases = []
    with open(path) as f:
        for line in f:
            tokens = line.split()
            if not tokens:
                continue
            if tokens[0] == "before":
                cases[-1]["before"].append(polygon(tokens[1:]))
            elif tokens[0] == "after":
                cases[-1]["after"].append(polygon(tokens[1:]))
            else:
                params = [t for t in tokens[1:] if "," not in t]
                points = [t for t in tokens[1:] if "," in t]
                cases.append({"kind": tokens[0], "params": [float(p) for p in params],
                              "before": [polygon(points)], "after": []})
    return cases


def transforms(kind, params):
    """The candidate transforms of a case: one per sense where the sense is open."""
    if kind == "rotate":
        angle, cx, cy = params
        return [lambda g, s=s: affinity.rotate(g, s * angle / 10.0, origin=(cx, cy)) for s in (1, -1)]
    if kind == "mirror-x":
        cx, cy = params
        return [lambda g: affinity.scale(g, -1.0, 1.0, origin=(cx, cy))]
    if kind == "mirror-y":
        cx, cy = params
        return [lambda g: affinity.scale(g, 1.0, -1.0, origin=(cx, cy))]
    if kind == "skew-x":
        a, x, y = params
        return [lambda g, s=s: affinity.skew(g, xs=s * a, origin=(x, y), use_radians=True) for s in (1, -1)]
    if kind == "skew-y":
        a, x, y = params
        return [lambda g, s=s: affinity.skew(g, ys=s * a, origin=(x, y), use_radians=True) for s in (1, -1)]
    raise ValueError("unknown transform " + kind)


def check_case(case):
    if len(case["before"]) != len(case["after"]):
        return ["%s: %d shapes before, %d after" % (case["kind"], len(case["before"]), len(case["after"]))]
    errors = []
    for p in case["after"]:
        if not p.is_valid:
            errors.append("%s: invalid outline after the transform" % case["kind"])
    best = None
    for t in transforms(case["kind"], case["params"]):
        moved = [t(b) for b in case["before"]]
        dx = dy = 0.0
        if case["kind"] == "rotate":
            # One offset for the whole list: the mean of the centroid moves.
            dx = sum(a.centroid.x - m.centroid.x for m, a in zip(moved, case["after"])) / len(moved)
            dy = sum(a.centroid.y - m.centroid.y for m, a in zip(moved, case["after"])) / len(moved)
        worst = max(affinity.translate(m, dx, dy).hausdorff_distance(a) for m, a in zip(moved, case["after"]))
        best = worst if best is None else min(best, worst)
    if best > TOLERANCE:
        errors.append("%s %s: outlines are %.2f units from the expected ones" %
                      (case["kind"], case["params"], best))
    for b, a in zip(case["before"], case["after"]):
        if case["kind"] != "skew-x" and case["kind"] != "skew-y" and abs(b.area - a.area) > 0.75 * b.length:
            errors.append("%s: area %.1f became %.1f" % (case["kind"], b.area, a.area))
    if case["kind"] == "rotate":
        cx, cy = case["params"][1], case["params"][2]
        minx = min(a.bounds[0] for a in case["after"])
        miny = min(a.bounds[1] for a in case["after"])
        maxx = max(a.bounds[2] for a in case["after"])
        maxy = max(a.bounds[3] for a in case["after"])
        if abs((minx + maxx) / 2 - cx) > 1 or abs((miny + maxy) / 2 - cy) > 1:
            errors.append("rotate %s: the centre moved to (%.1f, %.1f)" %
                          (case["params"], (minx + maxx) / 2, (miny + maxy) / 2))
    return errors


def main(folder):
    errors = []
    for name in FILES:
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            errors.append(name + " was not written")
            continue
        cases = read_cases(path)
        if not cases:
            errors.append(name + " holds no case")
        for case in cases:
            errors.extend(check_case(case))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "artifacts"))
