#!/usr/bin/env python3
"""Reads the model archives that the model tests wrote (a document archive,
a screen file and a shape-set file, each without shapes) with a reader of
its own written from the archive layouts, and checks every field against
the values the tests stored and that nothing follows the last field."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from archive_reader import Reader, expect  # noqa: E402


def read_objects(r, known, errors):
    out = []
    for _ in range(r.i32()):
        name = r.object_class()
        if name not in known:
            errors.append("%s: object of class %r" % (r.name, name))
            raise ValueError("cannot go on")
        out.append((name, known[name](r)))
    return out


def help_line(r):
    # x, y, kind, lock
    return (r.i32(), r.i32(), r.i32(), r.i32())


def layer(r):
    name = r.text()
    return (name,) + tuple(r.u32() for _ in range(12))


def page_setup(r, errors):
    n = r.u32()
    names = r.take(n)
    size, extra = r.u16(), r.u16()
    mode = r.take(size + extra) if size else b""
    flags = r.u32()
    paper = (r.i32(), r.i32())
    return names, size, extra, mode, flags, paper, r.rect(), r.rect()


def style(r):
    return dict(caption=r.text(), font=r.u32(), face=r.text(), points=r.i32(), weight=r.i32(), italic=r.i32(),
                fill=r.u32(), width=r.i32(), line=r.u32(), brush=r.i32(), pattern=r.u32(), shadow_color=r.u32(),
                shadow=r.i32(), canvas=r.u32(), line_shape=r.u32(), line_shape_width=r.i32(), start=r.i32(),
                end=r.i32())


def check_page_setup(ps, errors, name):
    names, size, extra, mode, flags, paper, minm, marg = ps
    expect(len(names), 20, name + " device-names size", errors)
    expect(names[8:11], b"drv", name + " driver name", errors)
    expect((size, extra), (156, 8), name + " device-mode sizes", errors)
    expect(mode[:12], b"Test Printer", name + " device name", errors)
    expect(mode[156:], bytes(range(0xA0, 0xA8)), name + " driver data", errors)
    expect(flags, 8, name + " flags", errors)
    expect(paper, (21000, 29700), name + " paper", errors)
    expect(minm, (1, 2, 3, 4), name + " minimum margins", errors)
    expect(marg, (500, 600, 700, 800), name + " margins", errors)


def check_document(path, errors):
    r = Reader(open(path, "rb").read(), "document")
    expect(r.i32(), 19, "version", errors)
    expect(round(r.f32(), 6), 0.02, "version second word", errors)
    cache = r.i32()
    expect(cache, 1, "cache flag", errors)
    if cache:
        expect(r.i32(), 0, "property-cache count", errors)
    expect((r.i32(), r.i32()), (1, 1), "line and font properties shown", errors)
    heads = [r.text() for _ in range(6)]
    expect(heads, ["Left head", "", "", "", "", "Right foot"], "header and footer", errors)
    expect((r.i32(), r.i32()), (0, 1), "form mode, free size", errors)
    expect(r.rect(), (0, 0, 640, 480), "page rectangle", errors)
    expect((r.i32(), r.i32()), (1, 1), "print pages", errors)
    expect(r.text(), "Times New Roman", "print face", errors)
    expect(r.i32(), 10, "print point size", errors)
    expect(r.u32(), 0, "print colour", errors)
    r.i32()  # height: from the screen resolution
    expect([r.i32() for _ in range(4)], [400, 0, 0, 0], "print weight and styles", errors)
    expect([r.i32() for _ in range(3)], [1, 0, 1], "ports, lock with pages, border", errors)
    expect(read_objects(r, {}, errors), [], "property objects", errors)
    expect(read_objects(r, {}, errors), [], "shapes", errors)
    check_page_setup(page_setup(r, errors), errors, "document")
    lines = read_objects(r, {"CFOPHelpLine": help_line}, errors)
    expect(lines, [("CFOPHelpLine", (32, 0, 1, 0))], "help lines", errors)
    expect((r.i32(), r.i32()), (1, 0), "help lines visible, grid printable", errors)
    layers = read_objects(r, {"CFOPLayer": layer}, errors)
    expect(len(layers), 1, "layer count", errors)
    if layers:
        f = layers[0][1]
        expect(f[0], "Base", "layer name", errors)
        expect(f[1], 1000, "layer id", errors)
        expect(f[2], 1, "layer visible", errors)
        expect(f[8], 1, "layer print protect", errors)
        expect(f[11], 0x070809, "layer colour", errors)
        expect(f[12], 1, "layer active", errors)
    expect(r.object_class(), None, "background shape", errors)
    expect(r.rect(), (0, 0, 0, 0), "drag limit", errors)
    expect((r.i32(), r.i32(), r.i32()), (3, 1, 2), "unit and scale", errors)
    expect((r.f64(), r.f64()), (640.5, 480.25), "page size", errors)
    expect((r.i32(), r.i32(), r.i32()), (0, 1, 1), "drag disabled, keep ports, moving", errors)
    s = style(r)
    expect(s["caption"], "Basic Style", "style caption", errors)
    expect(s["fill"], 0xFFFFFF, "style fill", errors)
    r.end()


def check_screen(path, errors):
    r = Reader(open(path, "rb").read(), "screen file")
    expect(r.i32(), 19, "screen version", errors)
    expect(r.i32(), 7, "screen extra value", errors)
    expect(r.i32(), 0, "screen property cache", errors)
    expect(read_objects(r, {}, errors), [], "screen property objects", errors)
    expect(read_objects(r, {}, errors), [], "screen shapes", errors)
    expect(r.rect(), (0, 0, 640, 480), "screen page rectangle", errors)
    expect([r.i32() for _ in range(4)], [1, 1, 0, 1], "screen print pages, lock, border", errors)
    expect(r.rect(), (0, 0, 0, 0), "screen drag limit", errors)
    expect((r.f64(), r.f64()), (640.5, 480.25), "screen page size", errors)
    expect((r.i32(), r.i32(), r.i32()), (0, 1, 1), "screen drag, keep ports, moving", errors)
    style(r)
    r.end()


def check_shape_set(path, errors):
    r = Reader(open(path, "rb").read(), "shape set")
    expect(r.i32(), 0, "head flag", errors)
    expect([r.text() for _ in range(4)], ["one", "", "", "four"], "composite-file strings", errors)
    expect(r.i32(), 0, "shape-set property cache", errors)
    expect(read_objects(r, {}, errors), [], "shape-set shapes", errors)
    r.end()


def main():
    folder = sys.argv[1]
    errors = []
    for name, check in (("model_document.bin", check_document), ("model_screen.bin", check_screen),
                        ("model_shapeset.bin", check_shape_set)):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            errors.append("%s was not written" % name)
            continue
        try:
            check(path, errors)
        except ValueError as e:
            errors.append(str(e))
    for e in errors:
        print(e)
    print("model archives: %d problems" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
