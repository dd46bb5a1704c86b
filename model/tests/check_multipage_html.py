#!/usr/bin/env python3
"""Runs HTML Tidy over the index pages that the multi-page and tab model
manager tests wrote to artifacts/multipage_html/<case>/index.html.

Each page must be UTF-8, end its lines with CR LF, and pass `tidy -q -e`
with no error and no warning but one: the index head carries no <title>
(the page's fixed head), which Tidy reports as a missing title.
"""
import os
import shutil
import subprocess
import sys

CASES = ["none", "two", "escaped", "tabs_none", "tabs_two", "tabs_escaped"]
ALLOWED = ["inserting missing 'title' element"]


def check(path):
    errs = []
    with open(path, "rb") as f:
        data = f.read()
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as e:
        errs.append("%s: not UTF-8 (%s)" % (path, e))
    if data.replace(b"\r\n", b"").find(b"\n") >= 0:
        errs.append("%s: a line does not end with CR LF" % path)
    run = subprocess.run(["tidy", "-q", "-e", "-utf8", path], capture_output=True, text=True)
    if run.returncode not in (0, 1):
        errs.append("%s: tidy failed (%d): %s" % (path, run.returncode, run.stderr.strip()))
    for line in run.stderr.splitlines():
        line = line.strip()
        if line and not any(a in line for a in ALLOWED):
            errs.append("%s: %s" % (path, line))
    return errs


def main():
    if not shutil.which("tidy"):
        print("tidy is not installed")
        return 1
    folder = os.path.join(sys.argv[1], "multipage_html")
    errs = []
    for name in CASES:
        path = os.path.join(folder, name, "index.html")
        if not os.path.exists(path):
            errs.append("missing " + path)
            continue
        errs += check(path)
    for e in errs:
        print(e)
    return 1 if errs else 0


if __name__ == "__main__":
    sys.exit(main())
