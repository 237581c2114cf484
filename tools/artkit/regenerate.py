#!/usr/bin/env python3
"""Runs every art generator of the project.

  regenerate.py               writes every picture into assets/
  regenerate.py --into DIR    writes them into DIR/<folder> instead (assets/ is left alone)
  regenerate.py --check       regenerates into a temporary folder and compares each file with the
                              shipped one byte for byte, then checks every SVG under assets/
                              against the rasteriser's limits; exits 1 and names each difference

A picture that is shipped but that no generator writes counts as a difference, so nothing under
assets/ can drift out of reach of its generator.
"""
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import limits  # noqa: E402

# Each generator and the folder under assets/ that it owns.
GENERATORS = [
    ("games/kelpmoor/art/make_art.py", "kelpmoor"),
    ("games/dunwhistle/art/make_art.py", "dunwhistle"),
    ("games/pogwarren/art/make_art.py", "pogwarren"),
    ("tools/artkit/shell/make_art.py", "shell"),
    ("tools/artkit/engine/make_art.py", "engine"),
    ("tests/engine/fixture/art/make_art.py", "fixture"),
]


def svg_files(top):
    found = []
    for d, _, files in os.walk(top):
        found += [os.path.relpath(os.path.join(d, f), top) for f in files if f.endswith(".svg")]
    return sorted(found)


def generate(into):
    for script, folder in GENERATORS:
        subprocess.run([sys.executable, "-B", os.path.join(ROOT, script), os.path.join(into, folder)],
                       check=True, stderr=subprocess.DEVNULL)


def compare(made, shipped):
    """Lines naming every file that differs, is missing, or is shipped but not generated."""
    problems = []
    for _, folder in GENERATORS:
        a, b = os.path.join(made, folder), os.path.join(shipped, folder)
        ours, theirs = set(svg_files(a)), set(svg_files(b))
        for f in sorted(ours - theirs):
            problems.append(f"{folder}/{f}: generated but not shipped")
        for f in sorted(theirs - ours):
            problems.append(f"{folder}/{f}: shipped but no generator writes it")
        for f in sorted(ours & theirs):
            if not filecmp.cmp(os.path.join(a, f), os.path.join(b, f), shallow=False):
                problems.append(f"{folder}/{f}: differs from what its generator writes")
    return problems


def check_limits(top):
    problems = []
    for f in svg_files(top):
        with open(os.path.join(top, f)) as fh:
            problems += [f"{f}: {p}" for p in limits.check(fh.read())]
    return problems


def main(argv):
    assets = os.path.join(ROOT, "assets")
    if argv[:1] == ["--check"]:
        with tempfile.TemporaryDirectory() as tmp:
            generate(tmp)
            problems = compare(tmp, assets)
        problems += check_limits(assets)
        for p in problems:
            print(p)
        if problems:
            print("run tools/artkit/regenerate.py and commit assets/, or fix the generator")
        return 1 if problems else 0
    into = argv[1] if argv[:1] == ["--into"] and len(argv) > 1 else assets
    generate(into)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
