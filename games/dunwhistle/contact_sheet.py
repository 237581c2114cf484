#!/usr/bin/env python3
# Shoots every scene of Dunwhistle twice, as a new play finds it and with every step of the play
# done, and writes a contact sheet (contact_sheet.html) beside the pictures, for a review of the
# art: the two shots of each scene side by side.
#
#   games/dunwhistle/contact_sheet.py [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR defaults to build/ci (its bin/screenshot is used), OUT_DIR to BUILD_DIR/contact_sheet.
import html
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCENES = [1, 2, 3] + list(range(5, 26)) + [27, 28, 29]
# The flags of a finished play: every lock open, every clue seen, every piece placed, both stone
# boards solved and the key turned in the great gate (the yard shows it open; the game-over call
# waits longer than a shot takes, and leaving the gate drops it).
SOLVED = ([f"coloropen{n}" for n in range(1, 10)] + [f"clueseen{n}" for n in range(1, 10)] +
          [f"tf{n}" for n in range(1, 4)] + [f"rect{n}Hitted" for n in range(1, 5)] +
          [f"round{n}Hitted" for n in range(1, 4)] +
          ["axe1Hitted", "cap1Hitted", "cap2Hitted", "key1Hitted", "star1Hitted", "star3Hitted"] +
          [f"{i}Taken" for i in ("rect1", "rect2", "rect3", "rect4", "round1", "round2", "round3",
                                 "paper1", "paper2", "ball1", "axe1", "cap1", "cap2", "key1")])


# What a finished play leaves counted: the tiles in the tile board, the stones in the standing stone.
SOLVED_COUNTS = {"hittedNum1": 4, "hittedNum2": 3}


def shoot(tool, out, flags, prefix, counts=None):
    steps = ["load Game2", "goto init"] + [f"flag {f}" for f in flags]
    steps += [f"set {name} {n}" for name, n in (counts or {}).items()]
    names = []
    for n in SCENES:
        # Through a room first, so that each scene is entered afresh and its frame action runs.
        via = "p2" if n == 1 else "p1"
        name = f"{prefix}_p{n}.png"
        steps += [f"goto {via}", f"goto p{n}", "frames 3", f"shot {name}"]
        names.append(name)
    subprocess.run([tool, "--out", out] + steps, check=True, stdout=subprocess.DEVNULL)
    return names


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "ci")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(build, "contact_sheet")
    os.makedirs(out, exist_ok=True)
    tool = os.path.join(build, "bin", "screenshot")
    before = shoot(tool, out, [], "before")
    after = shoot(tool, out, SOLVED, "after", SOLVED_COUNTS)
    rows = "".join(
        f"<tr><th>p{n}</th><td><img src='{html.escape(b)}'></td><td><img src='{html.escape(a)}'></td></tr>\n"
        for n, b, a in zip(SCENES, before, after))
    with open(os.path.join(out, "contact_sheet.html"), "w") as f:
        f.write("<!doctype html><meta charset='utf-8'><title>Dunwhistle: every scene</title>\n"
                "<style>body{font-family:sans-serif;background:#222;color:#eee}"
                "img{width:400px}td,th{padding:4px}</style>\n"
                "<table><tr><th></th><th>a new play</th><th>every step done</th></tr>\n"
                f"{rows}</table>\n")
    print(os.path.join(out, "contact_sheet.html"))


if __name__ == "__main__":
    main()
