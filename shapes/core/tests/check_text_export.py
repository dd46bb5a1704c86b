#!/usr/bin/env python3
"""Reads the shapes' text export that the shape-base tests wrote: the SVG
drawing with xmllint, librsvg and ElementTree, the DXF TEXT entities (wrapped
here in a minimal DXF file) with ezdxf and its audit, and compares what the
readers see with the values the tests expected."""
import io
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

import ezdxf
from PIL import Image

SVG_NS = {"s": "http://www.w3.org/2000/svg"}


def expectations(path, encoding="utf-8"):
    with open(path, encoding=encoding) as f:
        return [line.split("\t") for line in f.read().split("\n") if line]


def check_svg(folder):
    path = os.path.join(folder, "text_export.svg")
    subprocess.run(["xmllint", "--noout", path], check=True)
    png = subprocess.run(["rsvg-convert", "-f", "png", path], check=True, capture_output=True).stdout
    image = Image.open(io.BytesIO(png)).convert("L")
    dark = sum(1 for v in image.getdata() if v < 128)
    if dark == 0:
        raise AssertionError("%s: librsvg draws no text" % path)

    texts = ET.parse(path).getroot().findall(".//s:text", SVG_NS)
    wanted = expectations(path + ".expect")
    if len(texts) != len(wanted):
        raise AssertionError("%s: %d text elements, %d expected" % (path, len(texts), len(wanted)))
    for elem, (ident, x, y, turn, text) in zip(texts, wanted):
        where = "%s %s" % (path, ident)
        if elem.get("id") != ident:
            raise AssertionError("%s: id %r" % (where, elem.get("id")))
        if float(elem.get("x")) != int(x) or float(elem.get("y")) != int(y):
            raise AssertionError("%s: at (%s, %s), expected (%s, %s)" % (where, elem.get("x"), elem.get("y"), x, y))
        transform = elem.get("transform")
        if int(turn) == 0:
            if transform is not None:
                raise AssertionError("%s: upright text turned by %r" % (where, transform))
        elif transform != "rotate(%.2f %d %d)" % (int(turn) * 0.1, int(x), int(y)):
            raise AssertionError("%s: transform %r" % (where, transform))
        if (elem.text or "") != text:
            raise AssertionError("%s: text %r, expected %r" % (where, elem.text, text))
    return len(texts)


def check_shape_group(folder):
    """The text group a shape writes for its label: one group with the
    text-anchor and font attributes around one element per line."""
    path = os.path.join(folder, "shape_text.svg")
    subprocess.run(["xmllint", "--noout", path], check=True)
    subprocess.run(["rsvg-convert", "-f", "png", path], check=True, capture_output=True)
    groups = ET.parse(path).getroot().findall("s:g", SVG_NS)
    if len(groups) != 1:
        raise AssertionError("%s: %d text groups" % (path, len(groups)))
    g = groups[0]
    for name, value in (("stroke", "none"), ("text-anchor", "middle"), ("fill-rule", "evenodd")):
        if g.get(name) != value:
            raise AssertionError("%s: %s=%r" % (path, name, g.get(name)))
    texts = g.findall("s:text", SVG_NS)
    if [(t.get("id"), t.text) for t in texts] != [("S1_text", "Caf\u00e9 & <co>")]:
        raise AssertionError("%s: elements %r" % (path, [(t.get("id"), t.text) for t in texts]))


def check_dxf(folder):
    path = os.path.join(folder, "text_entities.dxf.entities")
    with open(path, "rb") as f:
        entities = f.read().decode("cp1252")
    if "\r\n" not in entities or entities.replace("\r\n", "").count("\n") != 0:
        raise AssertionError("%s: lines are not ended by CR LF" % path)
    text = "0\r\nSECTION\r\n2\r\nENTITIES\r\n" + entities + "0\r\nENDSEC\r\n0\r\nEOF\r\n"
    # Read as a file opened in text mode reads it: CR LF ends a line.
    doc = ezdxf.read(io.StringIO(text, newline=None))
    auditor = doc.audit()
    if auditor.has_errors:
        raise AssertionError("%s: audit errors %s" % (path, [str(e.message) for e in auditor.errors]))
    found = list(doc.modelspace().query("TEXT"))
    wanted = expectations(os.path.join(folder, "text_entities.dxf.expect"), "cp1252")
    if len(found) != len(wanted):
        raise AssertionError("%s: %d TEXT entities, %d expected" % (path, len(found), len(wanted)))
    for entity, (x, y, height, rotation, value) in zip(found, wanted):
        d = entity.dxf
        got = (d.insert.x, d.insert.y, d.height, d.rotation, d.width, d.layer, d.text)
        exp = (float(x), float(y), float(height), float(rotation), 0.72, "0", value)
        if got != exp:
            raise AssertionError("%s: entity %r, expected %r" % (path, got, exp))
    return len(found)


def main(folder):
    n_svg = check_svg(folder)
    check_shape_group(folder)
    n_dxf = check_dxf(folder)
    print("text export: %d SVG text elements and %d DXF TEXT entities read back" % (n_svg, n_dxf))


if __name__ == "__main__":
    main(sys.argv[1])
