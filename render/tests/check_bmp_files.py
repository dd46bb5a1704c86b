#!/usr/bin/env python3
"""Reads the BMP files that the bitmap tests wrote with an independent
reader and compares their pixels with the patterns the tests drew."""
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image


def expected(bits, x, y):
    if bits > 8:
        return (30 * x, 50 * y, 200)
    n = 1 << bits
    i = (x + 2 * y) % n
    level = i * 255 // (n - 1)
    return ((i * 7) & 0xFF, 255 - level, level)


def main(folder):
    failures = []
    w, h = 7, 5
    for bits in (1, 4, 8, 24, 32):
        path = os.path.join(folder, "bmp_cross_%d.bmp" % bits)
        if not os.path.exists(path):
            failures.append("%s: missing" % path)
            continue
        img = Image.open(path)
        img.load()
        if img.size != (w, h):
            failures.append("%s: size %s, expected %s" % (path, img.size, (w, h)))
            continue
        rgb = img.convert("RGB")
        for y in range(h):
            for x in range(w):
                got = rgb.getpixel((x, y))
                want = expected(bits, x, y)
                if got != want:
                    failures.append("%s: pixel (%d, %d) is %s, expected %s" % (path, x, y, got, want))
    for name, size in (("bmp_save_1.bmp", (33, 2)), ("bmp_save_24.bmp", (5, 3))):
        path = os.path.join(folder, name)
        img = Image.open(path)
        img.load()
        if img.size != size:
            failures.append("%s: size %s, expected %s" % (path, img.size, size))
    # The packed bitmap's file: red left half, blue right half, green top-left pixel.
    packed = Image.open(os.path.join(folder, "bmp_packed.bmp")).convert("RGB")
    if packed.size != (8, 4):
        failures.append("bmp_packed.bmp: size %s, expected (8, 4)" % (packed.size,))
    else:
        for (x, y), want in (((0, 0), (0, 255, 0)), ((1, 0), (255, 0, 0)), ((3, 3), (255, 0, 0)),
                             ((4, 0), (0, 0, 255)), ((7, 3), (0, 0, 255))):
            if packed.getpixel((x, y)) != want:
                failures.append("bmp_packed.bmp: pixel (%d, %d) is %s, expected %s"
                                % (x, y, packed.getpixel((x, y)), want))
    mono = Image.open(os.path.join(folder, "bmp_save_1.bmp")).convert("RGB")
    if mono.getpixel((32, 1)) != (255, 255, 255) or mono.getpixel((31, 1)) != (0, 0, 0):
        failures.append("bmp_save_1.bmp: the last pixel of the bottom row should be the only white one")
    failures += check_wmf(folder)
    if failures:
        print("\n".join(failures))
        return 1
    print("BMP files read back as drawn; the metafile renders as libwmf renders it")
    return 0


def colour_class(rgb):
    """'red', 'blue', 'white' or 'other' for an RGB triple."""
    r, g, b = rgb[:3]
    if r > 200 and g < 60 and b < 60:
        return "red"
    if b > 200 and r < 60 and g < 60:
        return "blue"
    if r > 200 and g > 200 and b > 200:
        return "white"
    return "other"


def check_wmf(folder):
    """Renders bmp_meta.wmf with libwmf and compares it, on a grid of
    relative positions away from the edges of the square, with the
    rendering the library made of the same file."""
    wmf = os.path.join(folder, "bmp_meta.wmf")
    ours_path = os.path.join(folder, "bmp_meta_render.bmp")
    if not shutil.which("wmf2gd"):
        return ["wmf2gd (libwmf-bin) is not installed"]
    fonts = "/usr/share/fonts/truetype/liberation"
    with tempfile.TemporaryDirectory() as tmp:
        # libwmf insists on loading a font even for pictures without text.
        fontmap = os.path.join(tmp, "fontmap.xml")
        with open(fontmap, "w") as f:
            f.write('<?xml version="1.0"?>\n<fontmap>\n')
            for name, family, face in (("Times-Roman", "Times", "Serif"), ("Helvetica", "Helvetica", "Sans"),
                                       ("Courier", "Courier", "Mono")):
                f.write('<font format="type1" name="%s" fullname="%s" familyname="%s" weight="Book" '
                        'version="0.0" glyphs="%s/Liberation%s-Regular.ttf"/>\n' % (name, name, family, fonts, face))
            f.write('</fontmap>\n')
        png = os.path.join(tmp, "meta.png")
        run = subprocess.run(["wmf2gd", "--wmf-xtra-fonts", "--wmf-xtra-fontmap=" + fontmap,
                              "-t", "png", "-o", png, wmf], capture_output=True, text=True)
        if run.returncode != 0 or not os.path.getsize(png):
            return ["wmf2gd failed on %s: %s" % (wmf, run.stderr.strip())]
        theirs = Image.open(png).convert("RGB")
        theirs.load()
    ours = Image.open(ours_path).convert("RGB")
    failures = []
    for fy in (0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 0.95):
        for fx in (0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 0.95):
            a = colour_class(ours.getpixel((int(fx * ours.size[0]), int(fy * ours.size[1]))))
            b = colour_class(theirs.getpixel((int(fx * theirs.size[0]), int(fy * theirs.size[1]))))
            if a != b or a == "other":
                failures.append("bmp_meta.wmf at (%.2f, %.2f): ours %s, libwmf %s" % (fx, fy, a, b))
    return failures


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
