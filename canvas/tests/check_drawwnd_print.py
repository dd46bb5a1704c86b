#!/usr/bin/env python3
"""Reads the PostScript file that the drawing window's print-to-file test
left in artifacts/ with Ghostscript: it must interpret without error, hold
one page, and that page must show the red rectangle on white paper."""
import os
import subprocess
import sys
import tempfile

NAME = "drawwnd_print.eps"


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    # P6 <w> <h> <max>\n<rgb...>
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    if fields[0] != b"P6":
        raise ValueError("not a binary PPM")
    w, h = int(fields[1]), int(fields[2])
    return w, h, data[pos:pos + w * h * 3]


def main():
    folder = sys.argv[1]
    path = os.path.join(folder, NAME)
    if not os.path.exists(path):
        print("missing %s" % path)
        return 1
    errors = []
    run = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", path],
                         capture_output=True, text=True)
    if run.returncode != 0 or "Error" in run.stdout + run.stderr:
        errors.append("gs nullpage failed: %s %s" % (run.stdout, run.stderr))
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "page%d.ppm")
        run = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=ppmraw", "-r24",
                              "-sOutputFile=" + out, path], capture_output=True, text=True)
        if run.returncode != 0:
            errors.append("gs ppmraw failed: %s" % run.stderr)
        pages = sorted(p for p in os.listdir(tmp) if p.endswith(".ppm"))
        if len(pages) != 1:
            errors.append("%d pages, wanted 1" % len(pages))
        if pages:
            w, h, rgb = read_ppm(os.path.join(tmp, pages[0]))
            if (w, h) != (204, 264):
                errors.append("page %dx%d at 24 dpi, wanted US Letter 204x264" % (w, h))
            red = white = 0
            for i in range(0, len(rgb), 3):
                r, g, b = rgb[i], rgb[i + 1], rgb[i + 2]
                if r > 200 and g < 60 and b < 60:
                    red += 1
                elif r > 230 and g > 230 and b > 230:
                    white += 1
            if red == 0:
                errors.append("no red pixel on the page")
            if white < w * h // 2:
                errors.append("the paper is not mostly white (%d of %d)" % (white, w * h))
    for e in errors:
        print(e)
    print("checked %s: %s" % (NAME, "FAILED" if errors else "ok"))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
