#!/usr/bin/env python3
"""Reads the property-object records, tagged values and property blocks
that the shape-base tests wrote, with a reader of its own written from the
record layouts, and checks the values the tests stored."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))
from archive_reader import Reader  # noqa: E402


def base(r):
    rec = {"id": r.i32(), "version": r.i32()}
    if rec["version"] != 7:
        raise ValueError("%s: version %d" % (r.name, rec["version"]))
    rec["name"] = r.text()
    return rec


def value_new(r):
    tag = r.i32()
    field = {0: r.i32, 1: r.text, 2: r.i32, 3: r.f32, 4: r.f64, 5: r.u32, 6: r.date, 7: r.u32}.get(tag)
    return tag, (field() if field else None)


FIELDS = {
    "CFOFillProperties": [("bk", "u32"), ("transparent", "i32"), ("pattern", "u32"), ("type", "i32"), ("hatch", "i32")],
    "CountedFill": [("bk", "u32"), ("transparent", "i32"), ("pattern", "u32"), ("type", "i32"), ("hatch", "i32")],
    "CFOTransparentProperties": [("value", "u8")],
    "CFOLineProperties": [("width", "i32"), ("colour", "u32"), ("null", "i32"), ("style", "i32")],
    "CFOShadowProperties": [("colour", "u32"), ("pattern", "u32"), ("type", "u32"), ("hatch", "i32")],
    "CFOFontProperties": [("face", "text"), ("points", "i32"), ("colour", "u32"), ("height", "i32"),
                          ("weight", "i32"), ("italic", "i32"), ("underline", "i32"), ("strikeout", "i32")],
    "CFOEventProperties": [("type", "i32"), ("text", "text")],
    "CFOToolTipProperties": [("text", "text")],
    "CFOCursorProperties": [("type", "i32")],
    "CFOCaptionProperties": [("text", "text")],
    "CFOFlatProperties": [("flat", "i32")],
    "CFONameProperties": [("text", "text")],
    "CFOImageExtProp": [("blue", "i32"), ("red", "i32"), ("green", "i32"), ("bright", "i32"), ("cont", "i32"),
                        ("gamma", "f32")],
    "CFOFontworkExtProp": [("label", "text"), ("face", "text"), ("size", "i32"), ("bold", "i32"), ("italic", "i32")],
    "CFOBaseProperties": [],
}


def record(r, cls):
    rec = base(r)
    if cls == "CFOUserProperties":
        rec["value"] = value_new(r)
        return rec
    for name, kind in FIELDS[cls]:
        rec[name] = getattr(r, kind)()
    return rec


# What the tests stored in each record file.
EXPECTED = {
    "CFOBaseProperties": {"id": 1234, "name": "Base"},
    "CFOFillProperties": {"id": 5001, "name": "Rec", "bk": 0x010203, "transparent": 0, "pattern": 0x040506,
                          "type": 17, "hatch": 5},
    "CFOTransparentProperties": {"id": 5015, "value": 128},
    "CFOLineProperties": {"id": 5012, "width": 3, "colour": 0xFF, "null": 1, "style": 2},
    "CFOShadowProperties": {"id": 5011, "colour": 0x111111, "pattern": 0x222222, "type": 4, "hatch": 0},
    "CFOFontProperties": {"id": 5008, "name": "F", "face": "Arial", "points": 12, "colour": 0xFF0000,
                          "height": 15, "weight": 700, "underline": 1},
    "CFOEventProperties": {"id": 5009, "type": 3, "text": "go.vxg"},
    "CFOToolTipProperties": {"id": 5016, "text": "tip"},
    "CFOCursorProperties": {"id": 5017, "type": 6},
    "CFOCaptionProperties": {"id": 5000, "text": "Cap"},
    "CFOFlatProperties": {"id": 5013, "flat": 1},
    "CFONameProperties": {"id": 5014, "text": "Rect1"},
    "CFOImageExtProp": {"id": 5003, "blue": 1, "red": 2, "green": 3, "bright": 4, "cont": 5, "gamma": 2.5},
    "CFOFontworkExtProp": {"id": 5004, "label": "Wave", "face": "Tahoma", "size": 20, "bold": 0, "italic": 0},
    "CFOUserProperties": {"id": 10001, "name": "Speed", "value": (4, 2.5)},
}


def check_fields(failures, where, rec, want):
    for key, value in want.items():
        if rec.get(key) != value:
            failures.append("%s: %s is %r, expected %r" % (where, key, rec.get(key), value))


def block(r):
    """A count, then objects in the archive's object form."""
    n = r.u32()
    classes, objects, index = {}, [], 1
    for _ in range(n):
        tag = r.u16()
        if tag == 0xFFFF:
            schema, length = r.u16(), r.u16()
            cls = r.take(length).decode("latin-1")
            if schema != 1:
                raise ValueError("%s: schema %d of %s" % (r.name, schema, cls))
            classes[index] = cls
            index += 1
        elif tag & 0x8000:
            cls = classes.get(tag & 0x7FFF)
            if cls is None:
                raise ValueError("%s: unknown class index %d" % (r.name, tag & 0x7FFF))
        else:
            raise ValueError("%s: object tag %#x where a new object is due" % (r.name, tag))
        objects.append((cls, record(r, cls)))
        index += 1
    return objects


def main(folder):
    failures = []

    def read(name):
        with open(os.path.join(folder, name), "rb") as f:
            return Reader(f.read(), name)

    for cls, want in EXPECTED.items():
        try:
            r = read("record_%s.bin" % cls)
            rec = record(r, cls)
            r.done()
            check_fields(failures, cls, rec, want)
        except (OSError, ValueError) as e:
            failures.append(str(e))

    values = {0: 3, 1: "hi", 2: -2, 3: 1.5, 4: 0.25, 5: 0xA1B2C3D4, 6: (2, 2.5), 7: 0x112233, 9: None}
    for tag, want in values.items():
        try:
            r = read("value_new_%d.bin" % tag)
            got = value_new(r)
            r.done()
            if got != (tag, want):
                failures.append("value_new_%d: %r" % (tag, got))
        except (OSError, ValueError) as e:
            failures.append(str(e))
    try:
        r = read("value_data.bin")
        got = (r.i32(), r.text(), r.i32(), r.f32(), r.f64(), r.u32(), r.date(), r.u32(), r.i32())
        r.done()
        if got != (0, "ab", 7, 2.0, 1.0, 9, (0, 3.0), 0xFF, 5):
            failures.append("value_data: %r" % (got,))
    except (OSError, ValueError) as e:
        failures.append(str(e))

    for name in ("property_table_block.bin", "property_pool_block.bin"):
        try:
            r = read(name)
            objects = block(r)
            r.done()
            summary = [(cls, rec["name"], rec.get("bk", rec.get("width"))) for cls, rec in objects]
            want = [("CountedFill", "A", 0xFF), ("CFOLineProperties", "L", 2), ("CountedFill", "B", 0xFF00)]
            if summary != want:
                failures.append("%s: %r" % (name, summary))
        except (OSError, ValueError) as e:
            failures.append(str(e))

    try:
        r = read("fill_document.bin")
        rec = record(r, "CFOFillProperties")
        r.done()
        check_fields(failures, "fill_document", rec,
                     {"id": 5001, "name": "Doc", "bk": 0x030201, "transparent": 0, "pattern": 0x060504,
                      "type": 7, "hatch": 2})
    except (OSError, ValueError) as e:
        failures.append(str(e))

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
