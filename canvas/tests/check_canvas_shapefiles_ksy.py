#!/usr/bin/env python3
"""Reads the composite-shape and screen files that the canvas's shape-file
tests saved with the Kaitai-runtime reader of canvas_shape_files.ksy,
checks the values the tests stored, and that each file ends with its last
field."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kaitaistruct import KaitaiStream, KaitaiStructError  # noqa: E402
from canvas_shape_files_ksy import CanvasShapeFiles  # noqa: E402


def parse(folder, name, kind):
    with open(os.path.join(folder, name), "rb") as f:
        io = KaitaiStream(f)
        rec = kind(io)
        if not io.is_eof():
            raise ValueError("%s: %d bytes after the last field" % (name, io.size() - io.pos()))
    return rec


def shapes(lst, errors, name):
    # The first record of a class names it, the later ones refer to it.
    out = []
    for i, r in enumerate(lst.records):
        if i == 0:
            if not r.cls.is_new_class or r.cls.name != "CFODrawShape":
                errors.append("%s: first shape record of class %r" % (name, r.cls.name))
        elif r.cls.is_new_class or not r.cls.tag & 0x8000:
            errors.append("%s: shape %d does not refer to its class" % (name, i))
        b = r.body
        if not b.item_data_cls.is_null:
            errors.append("%s: shape %d carries item data" % (name, i))
        if not b.matrix_cls.is_null and b.matrix_cls.is_new_class and b.matrix_cls.name != "CFOMatrix":
            errors.append("%s: shape %d transform of class %r" % (name, i, b.matrix_cls.name))
        s = b.snap
        out.append((b.shape_id, b.caption.value, (s.left, s.top, s.right, s.bottom)))
    return out


def expect(got, want, what, errors):
    if got != want:
        errors.append("%s: %r, expected %r" % (what, got, want))


def check_composite(folder, errors):
    sets = {
        "canvas_shapes.sid": (["first", "Plant", "Two parts", "fourth"],
                              [(11, "Pump", (10, 20, 110, 70)), (12, "Valve", (200, 20, 260, 90))]),
        "canvas_golden_again.sid": (["first", "Plant", "Two parts", "fourth"],
                                    [(11, "Pump", (10, 20, 110, 70)), (12, "Valve", (200, 20, 260, 90))]),
        "canvas_empty.sid": (["", "", "", ""], []),
    }
    for name, (strings, want) in sets.items():
        f = parse(folder, name, CanvasShapeFiles.ShapeSetFile)
        expect(f.marker, 0, name + " marker", errors)
        expect([s.value for s in f.header_strings], strings, name + " header strings", errors)
        expect(shapes(f.shapes, errors, name), want, name + " shapes", errors)

    f = parse(folder, "canvas_after_template.sid", CanvasShapeFiles.ShapeSetFile)
    expect([s.value for s in f.header_strings][1:3], ["Boiler", "A boiler and its feed"],
           "template name and description", errors)
    expect([r.body.shape_id for r in f.shapes.records], [41], "template file shapes", errors)

    # A nonzero marker (fields absent from a file are absent from the
    # parsed record): no header strings, the block follows at once.
    f = parse(folder, "canvas_marker.sid", CanvasShapeFiles.ShapeSetFile)
    expect((f.marker, getattr(f, "header_strings", None), f.shapes.count), (1, None, 0), "marked composite file", errors)


def check_screen(folder, errors):
    screens = {
        "canvas_screen.vxg": [(21, "Tank", (30, 40, 130, 140))],
        "canvas_golden_again.vxg": [(21, "Tank", (30, 40, 130, 140))],
        "canvas_res.vxg": [(31, "Res", (5, 5, 50, 50))],
    }
    for name, want in screens.items():
        f = parse(folder, name, CanvasShapeFiles.ScreenFile)
        expect(f.version, 19, name + " version", errors)
        if f.ruler_flag not in (0, 1):
            errors.append("%s: ruler flag %r" % (name, f.ruler_flag))
        expect([p.cls.name for p in f.model_properties], ["CFOFormProperties"], name + " model properties", errors)
        expect(shapes(f.shapes, errors, name), want, name + " shapes", errors)
        p = f.page
        if p.right <= p.left or p.bottom <= p.top:
            errors.append("%s: page rectangle %r" % (name, (p.left, p.top, p.right, p.bottom)))
        if not (f.page_x > 0 and f.page_y > 0):
            errors.append("%s: page position %r" % (name, (f.page_x, f.page_y)))
        expect(getattr(f, "legacy_form", None), None, name + " legacy form settings", errors)
    f = parse(folder, "canvas_screen.vxg", CanvasShapeFiles.ScreenFile)
    d = f.drag_limit
    expect((d.left, d.top, d.right, d.bottom), (1, 2, 300, 400), "screen drag limit", errors)
    expect(f.ruler_flag, 1, "screen ruler flag", errors)
    expect(f.default_style.point_size, 12, "screen default style point size", errors)

    # The last of the hand-built files of earlier versions: version 19.
    f = parse(folder, "canvas_versions.vxg", CanvasShapeFiles.ScreenFile)
    expect((f.version, f.page_x, f.setting_b, f.default_style.line_width), (19, 410.5, 6, 17),
           "hand-built screen file", errors)


def main():
    folder = sys.argv[1]
    errors = []
    for check in (check_composite, check_screen):
        try:
            check(folder, errors)
        except (OSError, ValueError, EOFError, KaitaiStructError) as e:
            errors.append("%s: %s" % (check.__name__, e))
    for e in errors:
        print(e)
    print("canvas shape files (Kaitai description): %d problems" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
