#!/usr/bin/env python3
"""Reads the drawing-shape records that the shape-base tests wrote, with a
reader of its own written from the record layout, and checks the values the
tests stored."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))
from archive_reader import Reader  # noqa: E402

# Property records the tests put into shapes: the base (kind id, version 7,
# name) and the fields of each class.
PROPS = {"CFOFlatProperties": lambda r: {"flat": r.i32()}}


def prop(r, cls):
    rec = {"id": r.i32(), "version": r.i32(), "name": r.text()}
    if cls not in PROPS:
        raise ValueError("%s: no layout for %s" % (r.name, cls))
    rec.update(PROPS[cls](r))
    return rec


def value(r):
    tag = r.i32()
    field = {0: r.i32, 1: r.text, 2: r.i32, 4: r.f64, 5: r.u32, 7: r.u32}.get(tag)
    return tag, (field() if field else None)


def shape(r):
    rec = {"version": r.i32(), "id": r.i32(), "tab": r.i32()}
    if rec["version"] != 61:
        raise ValueError("%s: version %d" % (r.name, rec["version"]))
    rec["props"] = []
    for _ in range(r.u32()):
        cls = r.object_class()
        rec["props"].append((cls, prop(r, cls)))
    cls = r.object_class()
    rec["matrix"] = None
    if cls is not None:
        if cls != "CFOMatrix":
            raise ValueError("%s: matrix of class %s" % (r.name, cls))
        rec["matrix"] = [r.f64() for _ in range(6)]
    if r.object_class() is not None:
        raise ValueError("%s: item data the tests did not store" % r.name)
    rec["points"] = [r.point() for _ in range(r.u32())]
    rec["link"], rec["first"] = r.i32(), r.i32()
    rec["centre"] = r.point()
    rec["user"] = [r.point() for _ in range(r.u32())]
    rec["name"], rec["key"], rec["cond"], rec["caption"] = r.text(), r.text(), r.text(), r.text()
    rec["snap"] = (r.i32(), r.i32(), r.i32(), r.i32())
    rec["addi"] = []
    for _ in range(r.u32()):
        rec["addi"].append((r.text(), r.i32(), value(r)))
    return rec


EXPECTED = {
    "shape_record_golden.bin": {
        "id": 7, "tab": 3, "props": [], "matrix": [1, 0, 0, 1, 3, 4],
        "points": [(1.5, -2.0), (10.0, 20.0)], "centre": (0.25, 0.5), "user": [],
        "caption": "Cap", "snap": (1, 2, 30, 40), "addi": [("extra", 77, (2, 9))],
    },
    "shape_record_full.bin": {
        "id": 99, "name": "Rect12", "key": "K", "cond": "a>1", "caption": "text",
        "points": [(0.4, 0.6), (10.5, -3.5), (20.0, 7.25)], "user": [(2.5, 2.5)],
    },
}


def main(folder):
    failures = []
    for name, want in EXPECTED.items():
        try:
            with open(os.path.join(folder, name), "rb") as f:
                r = Reader(f.read(), name)
            rec = shape(r)
            r.done()
            for key, expected in want.items():
                if rec[key] != expected:
                    failures.append("%s: %s is %r, expected %r" % (name, key, rec[key], expected))
        except (OSError, ValueError) as e:
            failures.append(str(e))
    try:
        with open(os.path.join(folder, "shape_record_full.bin"), "rb") as f:
            r = Reader(f.read(), "full")
        rec = shape(r)
        if [(c, p["id"], p["flat"]) for c, p in rec["props"]] != [("CFOFlatProperties", 5013, 1)]:
            failures.append("full: properties %r" % rec["props"])
    except (OSError, ValueError) as e:
        failures.append(str(e))
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
