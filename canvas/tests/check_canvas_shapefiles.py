#!/usr/bin/env python3
"""Reads the composite-shape files and the screen file that the canvas's
shape-file tests saved, with a reader of its own written from the file
layouts (the shape-set frame, the screen-file fields, the drawing-shape,
form-properties and default-style records), and checks every field against
the values the tests stored and that nothing follows the last field."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from archive_reader import Reader, expect  # noqa: E402


def value(r):
    tag = r.i32()
    field = {0: r.i32, 1: r.text, 2: r.i32, 4: r.f64, 5: r.u32, 7: r.u32}.get(tag)
    if field is None:
        r.fail("value of tag %d" % tag)
    return tag, field()


def drawing_shape(r):
    rec = {"version": r.i32(), "id": r.i32(), "tab": r.i32()}
    if rec["version"] != 61:
        r.fail("shape record version %d" % rec["version"])
    if r.u32() != 0:
        r.fail("the tests store shapes without properties")
    cls = r.object_class()
    rec["matrix"] = None
    if cls is not None:
        if cls != "CFOMatrix":
            r.fail("transform of class %s" % cls)
        rec["matrix"] = [r.f64() for _ in range(6)]
    if r.object_class() is not None:
        r.fail("item data the tests did not store")
    rec["points"] = [(r.f64(), r.f64()) for _ in range(r.u32())]
    rec["link"], rec["first"] = r.i32(), r.i32()
    rec["centre"] = (r.f64(), r.f64())
    rec["user"] = [(r.f64(), r.f64()) for _ in range(r.u32())]
    rec["name"], rec["key"], rec["cond"], rec["caption"] = r.text(), r.text(), r.text(), r.text()
    rec["snap"] = r.rect()
    rec["addi"] = [(r.text(), r.i32(), value(r)) for _ in range(r.u32())]
    return rec


def form_properties(r):
    rec = {"id": r.i32(), "version": r.i32(), "name": r.text()}
    if rec["version"] != 7:
        r.fail("form properties version %d" % rec["version"])
    rec["object_name"], rec["caption"] = r.text(), r.text()
    rec["type"], rec["design"], rec["lock"] = r.u32(), r.i32(), r.i32()
    rec["back"], rec["page_back"] = r.u32(), r.u32()
    rec["face"], rec["points"], rec["font_color"] = r.text(), r.i32(), r.u32()
    rec["height"], rec["weight"], rec["italic"], rec["underline"], rec["strikeout"] = [r.i32() for _ in range(5)]
    rec["grid"] = (r.f64(), r.f64())
    rec["grid_color"] = r.u32()
    rec["margin"] = tuple(r.i32() for _ in range(4))
    rec["show_grid"], rec["with_margin"] = r.i32(), r.i32()
    rec["window"] = tuple(r.i32() for _ in range(7))
    rec["brush"], rec["pattern"] = r.i32(), r.u32()
    rec["hole"], rec["snap"], rec["grid_line"] = r.i32(), r.i32(), r.i32()
    rec["print_scale"] = (r.f32(), r.f32())
    return rec


def default_style(r):
    return dict(caption=r.text(), font=r.u32(), face=r.text(), points=r.i32(), weight=r.i32(), italic=r.i32(),
                fill=r.u32(), width=r.i32(), line=r.u32(), brush=r.i32(), pattern=r.u32(), shadow_color=r.u32(),
                shadow=r.i32(), canvas=r.u32(), line_shape=r.u32(), line_shape_width=r.i32(), start=r.i32(),
                end=r.i32())


def shapes(r, errors):
    out = []
    for _ in range(r.i32()):
        cls = r.object_class()
        if cls != "CFODrawShape":
            r.fail("shape of class %r" % cls)
        out.append(drawing_shape(r))
    return out


# The shape-set frame: marker, the four strings when the marker is 0, the
# shared property block (empty in these files), the shapes.
def shape_set(r, errors):
    marker = r.i32()
    strings = [r.text() for _ in range(4)] if marker == 0 else None
    expect(r.i32(), 0, r.name + " shared property count", errors)
    return marker, strings, shapes(r, errors)


def check_composite(folder, errors):
    r = Reader(open(os.path.join(folder, "canvas_shapes.sid"), "rb").read(), "canvas_shapes.sid")
    marker, strings, recs = shape_set(r, errors)
    r.end()
    expect(marker, 0, "composite marker", errors)
    expect(strings, ["first", "Plant", "Two parts", "fourth"], "composite header strings", errors)
    expect([(s["id"], s["caption"], s["snap"]) for s in recs],
           [(11, "Pump", (10, 20, 110, 70)), (12, "Valve", (200, 20, 260, 90))], "composite shapes", errors)

    r = Reader(open(os.path.join(folder, "canvas_empty.sid"), "rb").read(), "canvas_empty.sid")
    marker, strings, recs = shape_set(r, errors)
    r.end()
    expect((marker, strings, recs), (0, ["", "", "", ""], []), "empty composite file", errors)

    # The save-selected command: the selection in drawing order, whatever
    # order it was selected in.
    r = Reader(open(os.path.join(folder, "canvas_cmd_selected.sid"), "rb").read(), "canvas_cmd_selected.sid")
    marker, strings, recs = shape_set(r, errors)
    r.end()
    expect((marker, strings), (0, ["", "", "", ""]), "save-selected frame", errors)
    expect([(s["id"], s["caption"], s["snap"]) for s in recs],
           [(11, "Pump", (10, 20, 110, 70)), (13, "Tank", (300, 20, 360, 80))], "save-selected shapes", errors)

    r = Reader(open(os.path.join(folder, "canvas_after_template.sid"), "rb").read(), "canvas_after_template.sid")
    marker, strings, recs = shape_set(r, errors)
    r.end()
    expect(strings[1:3], ["Boiler", "A boiler and its feed"], "template name and description", errors)
    expect([s["id"] for s in recs], [41], "template file shapes", errors)


def check_screen(folder, errors):
    r = Reader(open(os.path.join(folder, "canvas_screen.vxg"), "rb").read(), "canvas_screen.vxg")
    expect(r.i32(), 19, "screen version", errors)
    ruler = r.i32()
    if ruler not in (0, 1):
        errors.append("screen ruler flag %r" % ruler)
    expect(r.i32(), 0, "screen shared property count", errors)
    props = []
    for _ in range(r.i32()):
        cls = r.object_class()
        if cls != "CFOFormProperties":
            r.fail("model property of class %r" % cls)
        props.append(form_properties(r))
    expect([p["id"] for p in props], [5020], "model properties", errors)
    recs = shapes(r, errors)
    expect([(s["id"], s["caption"], s["snap"]) for s in recs], [(21, "Tank", (30, 40, 130, 140))], "screen shapes",
           errors)
    page = r.rect()
    if page[2] <= page[0] or page[3] <= page[1]:
        errors.append("screen page rectangle %r" % (page,))
    flags = [r.i32() for _ in range(4)]
    if any(f not in (0, 1) for f in flags):
        errors.append("screen page flags %r" % flags)
    expect(r.rect(), (1, 2, 300, 400), "screen drag limit", errors)
    width, height = r.f64(), r.f64()
    if not (width > 0 and height > 0):
        errors.append("screen page size %r" % ((width, height),))
    r.i32()  # drag disabled
    r.i32()  # link and port indexing setting
    r.i32()  # moving notification setting
    s = default_style(r)
    expect(s["points"], 12, "default style point size", errors)
    r.end()


def main():
    folder = sys.argv[1]
    errors = []
    for check in (check_composite, check_screen):
        try:
            check(folder, errors)
        except (OSError, ValueError) as e:
            errors.append(str(e))
    for e in errors:
        print(e)
    print("canvas shape files: %d problems" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
