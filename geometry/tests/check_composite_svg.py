#!/usr/bin/env python3
"""Checks the SVG path data that composite curve polygons wrote.

For every artifacts/comp_<name>.svg the sibling comp_<name>.txt holds the
open flag and the members' points with their flags. The expected segments
are derived from those points (a control point followed by two more points
starts a cubic, anything else is a straight step; every member of two or
more points starts with a move and, unless open, ends with a close), the
path data is parsed with svgelements and compared segment by segment, and
the file is rendered with rsvg-convert, which must succeed and draw.
"""
import glob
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

CONTROL = 2


def read_expected(txt):
    with open(txt) as f:
        lines = f.read().splitlines()
    open_flag = int(lines[0])
    members = []
    for line in lines[1:]:
        pts = []
        for item in line.split():
            xy, flag = item.split(":")
            x, y = xy.split(",")
            pts.append((int(x), int(y), int(flag)))
        members.append(pts)
    return open_flag, members


def expected_segments(open_flag, members):
    segs = []
    for pts in members:
        n = len(pts)
        if n < 2:
            continue
        start = pts[0][:2]
        segs.append(("move", [start]))
        cur = start
        j = 1
        while j < n:
            if pts[j][2] == CONTROL and j + 2 < n:
                c1, c2, end = pts[j][:2], pts[j + 1][:2], pts[j + 2][:2]
                segs.append(("cubic", [cur, c1, c2, end]))
                cur = end
                j += 3
            else:
                segs.append(("line", [cur, pts[j][:2]]))
                cur = pts[j][:2]
                j += 1
        if not open_flag:
            segs.append(("close", [cur, start]))
    return segs


def parsed_segments(d):
    segs = []
    for s in svgelements.Path(d):
        if isinstance(s, svgelements.Move):
            segs.append(("move", [s.end]))
        elif isinstance(s, svgelements.Close):
            segs.append(("close", [s.start, s.end]))
        elif isinstance(s, svgelements.Line):
            segs.append(("line", [s.start, s.end]))
        elif isinstance(s, svgelements.CubicBezier):
            segs.append(("cubic", [s.start, s.control1, s.control2, s.end]))
        else:
            segs.append((type(s).__name__, []))
    return segs


def same_point(p, q):
    return abs(float(p[0]) - q[0]) < 1e-9 and abs(float(p[1]) - q[1]) < 1e-9


def path_data(svg):
    doc = svgelements.SVG.parse(svg, reify=False)
    paths = [e for e in doc.elements() if isinstance(e, svgelements.Path)]
    if len(paths) != 1:
        raise ValueError("expected one path element, found %d" % len(paths))
    return paths[0].values["d"]


def check(svg, errors):
    name = os.path.basename(svg)
    txt = svg[:-4] + ".txt"
    if not os.path.exists(txt):
        errors.append("%s: no %s beside it" % (name, os.path.basename(txt)))
        return
    open_flag, members = read_expected(txt)
    want = expected_segments(open_flag, members)
    d = path_data(svg)
    got = parsed_segments(d)
    if len(got) != len(want):
        errors.append("%s: %d segments parsed, %d expected\n  d=%s" % (name, len(got), len(want), d))
        return
    for i, ((gk, gp), (wk, wp)) in enumerate(zip(got, want)):
        if gk != wk or len(gp) != len(wp) or not all(same_point(g, w) for g, w in zip(gp, wp)):
            errors.append("%s: segment %d is %s %s, expected %s %s" % (name, i, gk, [tuple(map(float, p)) for p in gp], wk, wp))
            return

    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "out.png")
        r = subprocess.run(["rsvg-convert", "-o", png, svg], capture_output=True, text=True)
        if r.returncode != 0:
            errors.append("%s: rsvg-convert failed: %s" % (name, r.stderr.strip()))
            return
        if not os.path.exists(png) or os.path.getsize(png) == 0:
            errors.append("%s: rsvg-convert wrote nothing" % name)
            return
        try:
            from PIL import Image
        except ImportError:
            return
        img = Image.open(png).convert("RGBA")
        if not any(a > 0 for (_, _, _, a) in img.getdata()):
            errors.append("%s: rendered image is blank" % name)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "artifacts"
    files = sorted(glob.glob(os.path.join(folder, "comp_*.svg")))
    if not files:
        print("no comp_*.svg files in %s" % folder)
        return 1
    errors = []
    for svg in files:
        check(svg, errors)
    for e in errors:
        print(e)
    if errors:
        return 1
    print("%d composite path files agree" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
