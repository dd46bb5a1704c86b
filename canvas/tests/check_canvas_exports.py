#!/usr/bin/env python3
"""Reads the canvas exports that test_canvas left in artifacts/ with readers
the project did not write: Pillow and djpeg for the BMP and JPEG images
(size and the colours of the two rectangles), Pillow for the EMF header
and a walk of the EMF record stream by its documented layout."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

from PIL import Image

TOLERANCE = 40
RED, BLUE, WHITE = (255, 0, 0), (0, 0, 255), (255, 255, 255)

# name: (size, {point: colour})
IMAGES = {
    "canvas_page": ((210, 110), {(50, 40): RED, (150, 60): BLUE, (100, 10): WHITE}),
    "canvas_part": ((100, 100), {(50, 60): BLUE, (5, 5): WHITE}),
    "canvas_tile": ((100, 50), {(50, 30): RED, (95, 5): WHITE}),
}


def near(a, b):
    return all(abs(x - y) <= TOLERANCE for x, y in zip(a, b))


def check_picture(name, img, size, points, exact):
    errors = []
    if img.size != size:
        return ["%s: size %s, wanted %s" % (name, img.size, size)]
    rgb = img.convert("RGB")
    for pt, want in points.items():
        got = rgb.getpixel(pt)
        if (got != want) if exact else not near(got, want):
            errors.append("%s: pixel %s is %s, wanted %s" % (name, pt, got, want))
    return errors


def djpeg_size(path):
    tool = shutil.which("djpeg")
    if not tool:
        return None
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.ppm")
        subprocess.run([tool, "-pnm", "-outfile", out, path], check=True)
        with open(out, "rb") as f:
            head = f.read(64).split()
        return (int(head[1]), int(head[2]))


def check_emf(path):
    errors = []
    data = open(path, "rb").read()
    if len(data) < 88:
        return ["%s: too short" % path]
    rtype, rsize = struct.unpack_from("<II", data, 0)
    bounds = struct.unpack_from("<4i", data, 8)
    frame = struct.unpack_from("<4i", data, 24)
    sig, version, nbytes, nrecords = struct.unpack_from("<IIII", data, 40)
    if rtype != 1 or sig != 0x464D4520:
        errors.append("%s: no EMF header record" % path)
    if nbytes != len(data):
        errors.append("%s: header says %d bytes, file has %d" % (path, nbytes, len(data)))
    # 200 x 100 pixels of the page as the frame in 0.01 mm.
    if frame[0] != 0 or frame[1] != 0 or not (frame[2] > 0 and frame[3] > 0):
        errors.append("%s: frame %s" % (path, frame))
    elif not 1.5 < frame[2] / frame[3] < 2.5:
        errors.append("%s: frame %s is not twice as wide as high" % (path, frame))
    # Walk the records to EMR_EOF.
    pos, count, last, fills = 0, 0, None, 0
    while pos < len(data):
        t, n = struct.unpack_from("<II", data, pos)
        if n < 8 or n % 4 or pos + n > len(data):
            errors.append("%s: bad record at %d" % (path, pos))
            break
        count += 1
        last = t
        if t in (43, 42, 54, 86, 88):  # rectangle, polygon, polyline16 and relatives
            fills += 1
        pos += n
    if count != nrecords:
        errors.append("%s: %d records, header says %d" % (path, count, nrecords))
    if last != 14:
        errors.append("%s: last record %s is not EMR_EOF" % (path, last))
    if fills == 0:
        errors.append("%s: no shape drawing records" % path)
    try:
        with Image.open(path) as img:
            if img.format != "WMF" or img.size[0] <= 0:
                errors.append("%s: Pillow reads it as %s %s" % (path, img.format, img.size))
            # Pillow sizes the picture by the header's ink bounds.
            if img.size != (bounds[2] - bounds[0], bounds[3] - bounds[1]):
                errors.append("%s: Pillow size %s, bounds %s" % (path, img.size, bounds))
    except Exception as e:
        errors.append("%s: Pillow cannot open it: %s" % (path, e))
    return errors


def main(art):
    errors = []
    for name, (size, points) in IMAGES.items():
        bmp = os.path.join(art, name + ".bmp")
        jpg = os.path.join(art, name + ".jpg")
        for p in (bmp, jpg):
            if not os.path.exists(p):
                errors.append("missing " + p)
        if errors:
            continue
        with Image.open(bmp) as img:
            if img.format != "BMP":
                errors.append("%s: format %s" % (bmp, img.format))
            errors += check_picture(bmp, img, size, points, True)
        with Image.open(jpg) as img:
            if img.format != "JPEG":
                errors.append("%s: format %s" % (jpg, img.format))
            errors += check_picture(jpg, img, size, points, False)
        dsize = djpeg_size(jpg)
        if dsize is not None and dsize != size:
            errors.append("%s: djpeg size %s" % (jpg, dsize))
    emf = os.path.join(art, "canvas_page.emf")
    errors += check_emf(emf) if os.path.exists(emf) else ["missing " + emf]
    for e in errors:
        print(e)
    print("canvas exports: %d problems" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
