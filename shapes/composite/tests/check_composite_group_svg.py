#!/usr/bin/env python3
"""Checks the SVG group that the composite transform tests wrote.

group_of_composite_doc.svg wraps one composite group in a document: it must be
well-formed XML, hold exactly one group with id G1 whose only element is the
child's rectangle, parse with svgelements to that rectangle's bounds, and
render with rsvg-convert with the rectangle's grey inside it and white
outside.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

try:
    import svgelements
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

SVG = "{http://www.w3.org/2000/svg}"


def fail(msg):
    print("check_composite_group_svg: " + msg)
    sys.exit(1)


def main():
    folder = sys.argv[1]
    path = os.path.join(folder, "group_of_composite_doc.svg")
    if not os.path.exists(path):
        fail("missing " + path)
    root = ET.parse(path).getroot()
    groups = root.findall(SVG + "g")
    if len(groups) != 1 or groups[0].get("id") != "G1":
        fail("expected one group G1, got %r" % [g.get("id") for g in groups])
    kids = list(groups[0])
    if len(kids) != 1 or kids[0].tag != SVG + "rect":
        fail("group G1 should hold one rect, holds %r" % [k.tag for k in kids])

    doc = svgelements.SVG.parse(path)
    rects = [e for e in doc.elements() if isinstance(e, svgelements.Rect)]
    if len(rects) != 1:
        fail("svgelements found %d rects" % len(rects))
    bbox = rects[0].bbox()
    if [round(v) for v in bbox] != [10, 10, 60, 40]:
        fail("rect bounds %r" % (bbox,))

    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "g.png")
        subprocess.run(["rsvg-convert", "-b", "white", "-o", png, path], check=True)
        import zlib
        import struct
        data = open(png, "rb").read()
        pos, idat, width, height = 8, b"", 0, 0
        while pos < len(data):
            n, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + n]
            if kind == b"IHDR":
                width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
                if depth != 8 or ctype not in (2, 6):
                    fail("unexpected PNG format %d/%d" % (depth, ctype))
                bpp = 3 if ctype == 2 else 4
            elif kind == b"IDAT":
                idat += body
            pos += 12 + n
        raw = zlib.decompress(idat)
        stride = width * bpp
        rows, prev, i = [], bytearray(stride), 0
        for _ in range(height):
            f = raw[i]
            line = bytearray(raw[i + 1:i + 1 + stride])
            i += 1 + stride
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b = prev[x]
                c = prev[x - bpp] if x >= bpp else 0
                if f == 1:
                    line[x] = (line[x] + a) & 255
                elif f == 2:
                    line[x] = (line[x] + b) & 255
                elif f == 3:
                    line[x] = (line[x] + (a + b) // 2) & 255
                elif f == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            rows.append(line)
            prev = line

        def px(x, y):
            return tuple(rows[y][x * bpp:x * bpp + 3])

        if px(35, 25) != (0xC0, 0xC0, 0xC0):
            fail("inside pixel %r" % (px(35, 25),))
        if px(100, 100) != (255, 255, 255):
            fail("outside pixel %r" % (px(100, 100),))
    print("check_composite_group_svg: ok")


if __name__ == "__main__":
    main()
