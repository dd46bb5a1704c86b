#!/usr/bin/env python3
"""Checks the style files that the style tests wrote: well-formed and valid
against fostyle.xsd (xmllint), no declaration line, and the built-in styles
in their order with the values a new style has."""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

BUILT_IN = [
    ("Basic Style", None), ("Monochrome", 0x7B7B7B), ("Office Colors", 0x875528),
    ("Median", 0x8C8C96), ("Concourse", 0x464646), ("interim", 0x1C274F),
    ("Currency", 0x3B3B3B), ("Atrium", 0x556A6C), ("Technology", 0x3B3B3B),
    ("Metro", 0x6F5B4E), ("Zenith", 0x615A5C), ("Verve -Light", 0x310079),
    ("Verve -Dark", 0xD2D2D2), ("Atrium - Dark", 0xDEEBEA),
    ("Atrium - Light", 0x556A67), ("Currency - Dark", 0xE3E1D1),
    ("Currency - Light", 0x3B3B3B),
]


def main(folder):
    failures = []
    styles = os.path.join(folder, "styles")
    schema = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fostyle.xsd")
    path = os.path.join(styles, "fostyle.xml")
    if not os.path.exists(path):
        print("missing %s" % path)
        return 1
    run = subprocess.run(["xmllint", "--noout", "--schema", schema, path],
                         capture_output=True, text=True)
    if run.returncode != 0:
        failures.append("xmllint: " + run.stderr.strip())
    data = open(path, "rb").read()
    if data.startswith(b"<?xml"):
        failures.append("the file has a declaration line")
    root = ET.fromstring(data)
    if root.tag != "styledata" or root.get("version") != "2.01":
        failures.append("root %s version %s" % (root.tag, root.get("version")))
    got = [s.findtext("itemcaption") for s in root.findall("defaultstyle")]
    want = [name for name, _ in BUILT_IN]
    if got != want:
        failures.append("names %r" % got)
    for style, (name, line) in zip(root.findall("defaultstyle"), BUILT_IN):
        values = {child.tag: child.text for child in style}
        if line is not None and int(values["linecolor"]) != line:
            failures.append("%s: line colour %s" % (name, values["linecolor"]))
        if values["startarrow"] != "-1" or values["endarrow"] != "-1":
            failures.append("%s: arrows %s %s" % (name, values["startarrow"], values["endarrow"]))
        if name == "Monochrome" and (values["brushtype"] != "43" or int(values["fillbackcolor2"]) != 0xFDFDFD):
            failures.append("Monochrome fill %s %s" % (values["brushtype"], values["fillbackcolor2"]))
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
