#!/usr/bin/env python3
"""Checks the SVG pieces that the shape-base tests wrote.

svg_markers.svg holds one arrow marker per end, type and size listed in
svg_markers.txt. Each marker's attributes and path numbers are recomputed
here from the marker geometry (single-precision values, two decimals when
the value rounded to hundredths has a positive fraction), the path data is
parsed with svgelements, the marker's reference point must be the tip of
the head it draws, and the file must render with rsvg-convert.

svg_groups.svg holds text groups and an image element; svg_groups.txt lists
the font of each group and its text in the code page. The file must be
well-formed XML whose groups carry those fonts and whose texts read back
as the original characters, and it must render, the image where it stands.
"""
import decimal
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

try:
    import svgelements
except ImportError:
    # The Debian module lives with the system interpreter.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

SVG = "{http://www.w3.org/2000/svg}"
XLINK = "{http://www.w3.org/1999/xlink}"


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def num(v):
    """The texts "%.*f" may write: C runtimes differ on exact ties only."""
    hundredths = int(v * 100.0 + 0.5)  # int() truncates toward zero, as C does
    rem = abs(hundredths) % 100 * (1 if hundredths >= 0 else -1)
    places = decimal.Decimal(1).scaleb(-2 if rem > 0 else 0)
    exact = decimal.Decimal(v)
    return {str(exact.quantize(places, rounding=mode)) for mode in (decimal.ROUND_HALF_EVEN, decimal.ROUND_HALF_UP)}


WORDS = {1: "Arrow", 2: "Square", 3: "Round", 4: "Dimond", 5: "Stealth", 6: "UpStealth", 7: "LowStealth"}


def expected_marker(end, kind, size):
    """(viewBox, refX, refY, width, height, element, vertices) as written."""
    s = f32(size)
    a = f32(0.5 / s)
    r3 = f32(3 ** 0.5)
    c = f32(2 / r3)
    h = f32(4 / r3)
    add = lambda x, y: f32(x + y)
    sub = lambda x, y: f32(x - y)
    if kind in (1, 2):
        return ("0 0 2 2", "2" if end else "0", "1", num(f32(2 * s)), num(f32(2 * s)),
                "rect" if kind == 1 else "circle", None)
    if kind == 3:
        pts = [("0", "0"), ("2", "0.8"), ("0", "1.6")] if end else [("2", "0"), ("0", "0.8"), ("2", "1.6")]
        return ("0 0 2 1.6", "2" if end else "0", "0.8", num(f32(2 * s)), num(f32(f32(1.6) * s)), "path", pts)
    up, down = num(add(1, a)), num(sub(1, a))
    if kind in (4, 5, 6, 7):
        if kind == 4:
            pts = ([("0", up), ("1", "2"), ("3", "1"), ("1", "0"), ("0", down)] if end
                   else [("3", up), ("2", "2"), ("0", "1"), ("2", "0"), ("3", down)])
        elif kind == 5:
            pts = ([("1", up), ("0", "2"), ("3", "1"), ("0", "0"), ("1", down)] if end
                   else [("2", up), ("3", "2"), ("0", "1"), ("3", "0"), ("2", down)])
        elif kind == 6:
            pts = ([("1", down), ("1", up), ("0", "2"), ("3", "1")] if end
                   else [("2", up), ("2", down), ("3", "0"), ("0", "1")])
        else:
            pts = ([("1", up), ("1", down), ("0", "0"), ("3", "1")] if end
                   else [("2", down), ("2", up), ("3", "2"), ("0", "1")])
        return ("0 0 3 2", "3" if end else "0", "1", num(f32(3 * s)), num(f32(2 * s)), "path", pts)
    tip = f32(f32(3 * r3) * a)
    if end:
        tip = sub(2, tip)
    e, p = ("0", "2") if end else ("2", "0")
    pts = [(e, num(add(c, a))), (num(tip), num(add(c, a))), (e, num(sub(h, f32(1.5 * a)))), (e, num(h)),
           (p, num(c)), (e, "0"), (e, num(f32(1.5 * a))), (num(tip), num(sub(c, a))), (e, num(sub(c, a)))]
    return (("0 0 2 ", num(h)), "2" if end else "0", num(c), num(f32(2 * s)), num(f32(h * s)), "path", pts)


def matches(text, want):
    """want: a text, a set of texts, or a view box text with such a last number."""
    if isinstance(want, set):
        return text in want
    if isinstance(want, tuple):
        return text is not None and text.startswith(want[0]) and text[len(want[0]):] in want[1]
    return text == want


def render(svg, errors, name):
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "out.png")
        r = subprocess.run(["rsvg-convert", "-o", png, svg], capture_output=True, text=True)
        if r.returncode != 0 or not os.path.exists(png):
            errors.append("%s: rsvg-convert failed: %s" % (name, r.stderr.strip()))
            return None
        try:
            from PIL import Image
        except ImportError:
            return None
        return Image.open(png).convert("RGBA")


def check_markers(folder, errors):
    svg = os.path.join(folder, "svg_markers.svg")
    txt = os.path.join(folder, "svg_markers.txt")
    if not (os.path.exists(svg) and os.path.exists(txt)):
        errors.append("svg_markers.svg or svg_markers.txt missing")
        return
    root = ET.parse(svg).getroot()
    markers = {m.get("id"): m for m in root.iter(SVG + "marker")}
    rows = [line.split() for line in open(txt).read().splitlines() if line.strip()]
    if len(markers) != len(rows):
        errors.append("svg_markers: %d markers for %d rows" % (len(markers), len(rows)))
    for end, kind, size, mid in rows:
        end, kind, size = int(end), int(kind), int(size)
        name = "marker %s" % mid
        want_id = "_%s%s%d_" % ("End-" if end else "Start-", WORDS.get(kind, "Open"), size)
        if mid != want_id:
            errors.append("%s: id expected %s" % (name, want_id))
        m = markers.get(mid)
        if m is None:
            errors.append("%s: not in the file" % name)
            continue
        view, ref_x, ref_y, width, height, element, pts = expected_marker(end, kind, size)
        got = (m.get("viewBox"), m.get("refX"), m.get("refY"), m.get("markerWidth"), m.get("markerHeight"))
        if not all(matches(g, w) for g, w in zip(got, (view, ref_x, ref_y, width, height))):
            errors.append("%s: attributes %s, expected %s" % (name, got, (view, ref_x, ref_y, width, height)))
        if m.get("markerUnits") != "strokeWidth" or m.get("orient") != "auto":
            errors.append("%s: units or orientation wrong" % name)
        children = list(m)
        if len(children) != 1 or children[0].tag != SVG + element:
            errors.append("%s: expected one %s element" % (name, element))
            continue
        if pts is None:
            continue
        d = children[0].get("d")
        words = d.split()
        want_words = ["M"]
        for i, (x, y) in enumerate(pts):
            want_words += ([] if i == 0 else ["L"]) + [x, y]
        want_words.append("z")
        if len(words) != len(want_words) or not all(matches(g, w) for g, w in zip(words, want_words)):
            errors.append("%s: d=%r, expected %r" % (name, d, " ".join(w if isinstance(w, str) else "|".join(sorted(w)) for w in want_words)))
            continue
        # The parsed outline: closed, through the listed vertices, with the
        # marker's reference point at the tip of the head.
        segs = list(svgelements.Path(d))
        verts = [(float(s.end.x), float(s.end.y)) for s in segs if not isinstance(s, svgelements.Close)]
        if len(verts) != len(pts) or not isinstance(segs[-1], svgelements.Close):
            errors.append("%s: parsed into %d vertices, expected %d and a close" % (name, len(verts), len(pts)))
            continue
        tip = (float(m.get("refX")), float(m.get("refY")))
        if not any(abs(x - tip[0]) < 1e-9 and abs(y - tip[1]) < 1e-9 for x, y in verts):
            errors.append("%s: reference point %s is no vertex of the head" % (name, tip))
    img = render(svg, errors, "svg_markers.svg")
    if img is not None and not any(a > 0 for (_, _, _, a) in img.getdata()):
        errors.append("svg_markers.svg: rendered image is blank")


def check_groups(folder, errors):
    svg = os.path.join(folder, "svg_groups.svg")
    txt = os.path.join(folder, "svg_groups.txt")
    if not (os.path.exists(svg) and os.path.exists(txt)):
        errors.append("svg_groups.svg or svg_groups.txt missing")
        return
    lines = open(txt, "rb").read().split(b"\n")
    acp = int(lines[0].split(b"|")[1])
    rows = [l for l in lines[1:] if l]
    image_row = rows.pop()
    root = ET.parse(svg).getroot()  # well-formed, escapes and UTF-8 included
    groups = list(root.iter(SVG + "g"))
    if len(groups) != len(rows):
        errors.append("svg_groups: %d groups for %d rows" % (len(groups), len(rows)))
        return
    for g, row in zip(groups, rows):
        face, size, rgb, bold, italic, text = row.split(b"|", 5)
        face = face.decode("cp%d" % acp)
        name = "group %s" % face
        want_face = face.replace(" ", "") if face in ("Wingdings 2", "Wingdings 3") else face
        want = {
            "fill": "rgb(%s)" % rgb.decode(),
            "fill-opacity": "1",
            "fill-rule": "evenodd",
            "stroke": "none",
            "font-family": want_face,
            "font-size": "%d.00pt" % int(size),
            "font-weight": "bold" if bold == b"1" else None,
            "font-style": "Italic" if italic == b"1" else None,
            "text-anchor": "middle",
            "{http://www.w3.org/XML/1998/namespace}space": "preserve",
        }
        for k, v in want.items():
            if g.get(k) != v:
                errors.append("%s: %s is %r, expected %r" % (name, k, g.get(k), v))
        texts = list(g.iter(SVG + "text"))
        want_text = text.decode("cp%d" % acp)
        if len(texts) != 1 or texts[0].text != want_text:
            errors.append("%s: text %r, expected %r" % (name, [t.text for t in texts], want_text))
    images = list(root.iter(SVG + "image"))
    _, x, y, w, hgt = image_row.split(b"|")
    x, y, w, hgt = int(x), int(y), int(w), int(hgt)
    if len(images) != 1:
        errors.append("svg_groups: %d image elements" % len(images))
        return
    im = images[0]
    got = tuple(im.get(k) for k in ("x", "y", "width", "height", "preserveAspectRatio"))
    if got != (str(x), str(y), str(w), str(hgt), "none meet"):
        errors.append("image: attributes %s" % (got,))
    if not (im.get(XLINK + "href") or "").startswith("data:image/png;base64,"):
        errors.append("image: reference %r" % im.get(XLINK + "href"))
    img = render(svg, errors, "svg_groups.svg")
    if img is None:
        return
    # The one red pixel fills the image's rectangle, stretched.
    for px, py in ((x + 2, y + 2), (x + w // 2, y + hgt // 2), (x + w - 3, y + hgt - 3)):
        r, gr, b, a = img.getpixel((px, py))
        if not (r > 200 and gr < 50 and b < 50 and a > 200):
            errors.append("image: pixel (%d, %d) is %s, not the picture's red" % (px, py, (r, gr, b, a)))
    r, gr, b, a = img.getpixel((x + w + 5, y + hgt // 2))
    if a != 0:
        errors.append("image: drawn beyond its rectangle")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "artifacts"
    errors = []
    check_markers(folder, errors)
    check_groups(folder, errors)
    for e in errors:
        print(e)
    print("svg pieces: %d problems" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
