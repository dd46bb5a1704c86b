#!/usr/bin/env python3
"""Decodes the JPEG files that the JPEG tests wrote with independent
decoders (PIL and djpeg) and compares them with the pictures the tests
drew: dimensions, components, quantisation and pixels within JPEG
tolerance."""
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

W, H = 24, 16
TOLERANCE = 20


def rgb24(x, y):
    return (10 * x, 15 * y, 128)


def pal8(x, y):
    i = 8 * x + 4 * y
    return (i, 255 - i, 64)


def gray(x, y):
    r, g, b = rgb24(x, y)
    v = round(0.299 * r + 0.587 * g + 0.114 * b)
    return (v, v, v)


# name: (picture, PIL mode, first luminance quantiser or None)
FILES = {
    "jpeg_rgb24.jpg": (rgb24, "RGB", 6),     # quality 80
    "jpeg_pal8.jpg": (pal8, "RGB", 6),
    "jpeg_from_file.jpg": (rgb24, "RGB", 6),
    "jpeg_q75.jpg": (rgb24, "RGB", 8),       # the codec's default tables
    "jpeg_gray.jpg": (gray, "L", 6),
    "jpeg_q30_float.jpg": (rgb24, "RGB", None),
}


def compare(name, pixels, picture, failures, tolerance):
    worst = 0
    for y in range(H):
        for x in range(W):
            got = pixels((x, y))
            want = picture(x, y)
            worst = max(worst, max(abs(a - b) for a, b in zip(got, want)))
    if worst > tolerance:
        failures.append("%s: a pixel differs by %d (tolerance %d)" % (name, worst, tolerance))


def main(folder):
    failures = []
    djpeg = shutil.which("djpeg")
    for name, (picture, mode, q0) in FILES.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            failures.append("%s: missing" % path)
            continue
        img = Image.open(path)
        img.load()
        if img.format != "JPEG":
            failures.append("%s: format %s" % (name, img.format))
            continue
        if img.size != (W, H):
            failures.append("%s: size %s, expected %s" % (name, img.size, (W, H)))
            continue
        if img.mode != mode:
            failures.append("%s: mode %s, expected %s" % (name, img.mode, mode))
            continue
        if q0 is not None and img.quantization[0][0] != q0:
            failures.append("%s: first quantiser %d, expected %d" % (name, img.quantization[0][0], q0))
        tolerance = TOLERANCE if q0 is not None else 40
        rgb = img.convert("RGB")
        compare(name, rgb.getpixel, picture, failures, tolerance)
        if djpeg:
            with tempfile.TemporaryDirectory() as tmp:
                out = os.path.join(tmp, "out.bmp")
                r = subprocess.run([djpeg, "-bmp", "-outfile", out, path], capture_output=True)
                if r.returncode != 0 or r.stderr:
                    failures.append("%s: djpeg: %s" % (name, r.stderr.decode(errors="replace").strip()))
                    continue
                d = Image.open(out).convert("RGB")
                if d.size != (W, H):
                    failures.append("%s: djpeg size %s" % (name, d.size))
                    continue
                compare(name + " (djpeg)", d.getpixel, picture, failures, tolerance)
    if failures:
        print("\n".join(failures))
        return 1
    print("check_jpeg_files: %d JPEG files agree" % len(FILES))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "artifacts"))
