#!/usr/bin/env python3
"""Reads the DXF drawings that the model's DXF tests wrote with ezdxf.

Each file must load, pass ezdxf's audit without errors, and hold in its
model space the page frame (a closed polyline of four vertices), the LINE
entities and the TEXT entities the test put in.
"""
import os
import sys

try:
    import ezdxf
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

EXPECT = {
    # file: (lines, texts)
    "model_empty.dxf": (0, []),
    "model_shapes.dxf": (4, ["First", "Third"]),
    "model_breaks.dxf": (1, None),
}


def check(path, lines, texts):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        return ["%s: audit errors %s" % (path, [str(e.message) for e in auditor.errors])]
    msp = doc.modelspace()
    errs = []
    frames = [e for e in msp if e.dxftype() == "POLYLINE"]
    if len(frames) != 1 or len(list(frames[0].vertices)) != 4 or not frames[0].is_closed:
        errs.append("%s: no closed four-vertex frame" % path)
    else:
        pts = sorted((round(v.dxf.location.x, 2), round(v.dxf.location.y, 2)) for v in frames[0].vertices)
        # The page of 1000 by 800 from (20, 20), y turned about 2700.
        if pts != [(20.0, 1900.0), (20.0, 2680.0), (1000.0, 1900.0), (1000.0, 2680.0)]:
            errs.append("%s: frame corners %s" % (path, pts))
    n = len([e for e in msp if e.dxftype() == "LINE"])
    if n != lines:
        errs.append("%s: %d lines, want %d" % (path, n, lines))
    found = [e.dxf.text for e in msp if e.dxftype() == "TEXT"]
    if texts is not None and found != texts:
        errs.append("%s: texts %s, want %s" % (path, found, texts))
    if texts is None and not found:
        errs.append("%s: no text" % path)
    return errs


def main():
    folder = sys.argv[1]
    errs = []
    for name, (lines, texts) in EXPECT.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            errs.append("missing " + path)
            continue
        errs += check(path, lines, texts)
    for e in errs:
        print(e)
    print("%d passed, %d failed" % (len(EXPECT) - len({e.split(":")[0] for e in errs}), len({e.split(":")[0] for e in errs})))
    return 1 if errs else 0


if __name__ == "__main__":
    sys.exit(main())
