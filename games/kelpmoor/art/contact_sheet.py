#!/usr/bin/env python3
# A contact sheet of every Kelpmoor scene, before and after it is solved, for reviewing the art.
#
#   python3 games/kelpmoor/art/contact_sheet.py [--bin build/ci/bin] [--out DIR] [--docs]
#
# Plays the real module through the screenshot tool at the stage's own size (800 x 480): each
# scene as a new play finds it, then with every flag of the game set and every puzzle clip at its
# last frame. Writes the pictures and an index.html that shows them side by side into --out
# (default build/ci/screenshots/kelpmoor-sheet). --docs also copies the three rooms, before and
# after, to docs/kelpmoor-p<N>.png and docs/kelpmoor-p<N>-solved.png for the game's README.
# --review also writes the review pictures of docs/review/kelpmoor/ (800 x 480 each, some of them
# two or four scenes side by side) from the sheet's shots; it needs ImageMagick's convert.
import argparse
import html
import os
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

ROOMS = {1: "the hearth room", 2: "the net loft", 3: "the kelp shed"}
CLOSE_UPS = {
    5: "dice crate", 6: "bait box", 7: "dresser", 8: "salt box", 9: "bait barrel",
    10: "tackle box", 11: "tile panel", 12: "bucket", 13: "lobster pot", 14: "net", 15: "bowl",
    16: "tide wheel", 17: "writing desk", 18: "chalk slate", 19: "tool locker", 20: "peat stack",
    21: "kindling basket", 22: "coil of rope", 23: "pile of kelp", 24: "weather board",
    25: "tide clock", 26: "lamp niche", 27: "strongbox", 28: "ball run", 29: "barometer box",
    30: "pegged hatch", 31: "sea chest", 32: "gull coffer", 33: "front door",
    36: "number board", 37: "the paper",
}
# The puzzle clip of a scene and its last frame: where the solved scene stands.
SOLVED_AT = {
    6: ("lock_num1", 16), 27: ("lock_num4", 15), 29: ("lock_tor1", 15), 25: ("lock_ball1", 16),
    19: ("lock_hammer1", 17), 31: ("lock_ring1", 16), 32: ("lock_key1", 14),
    11: ("anim1", 15), 16: ("anim2", 15), 17: ("cluebox", 4), 26: ("anim3", 23),
    28: ("anim4", 89), 30: ("anim5", 116), 33: ("anim6", 53), 36: ("board.open1", 105),
}


def steps():
    out = ["load Game1", "wait 2", "press playbtn", "wait 2"]
    scenes = list(ROOMS) + list(CLOSE_UPS)
    for n in scenes:
        out += [f"goto p{n}", "wait 300", f"shot p{n}.png"]
    out.append("flag all")
    for n in scenes:
        out += [f"goto p{n}", "wait 300"]
        if n in SOLVED_AT:
            clip, frame = SOLVED_AT[n]
            out += [f"goto {clip} {frame}", "wait 100"]
        out.append(f"shot p{n}-solved.png")
    # the hammer at the top of its lift over the first peg
    out += ["goto p30", "wait 300", "goto anim5 13", "wait 100", "shot p30-hammer.png"]
    # the number board's panels a moment after they start to fold back
    out += ["goto p36", "wait 300", "goto board.open1 40", "wait 30", "shot p36-opening.png"]
    # the hatch with its four pegs in, waiting for the hammer, in its room and near
    out += ["set hammer1Hitted 0", "set clueseen7 0", "set hittedNum3 4", "goto p2", "wait 300",
            "shot p2-pegged.png", "goto p30", "wait 300", "shot p30-pegged.png"]
    return out


def sheet(out):
    rows = []
    for group, names in (("Rooms", ROOMS), ("Close-ups and windows", CLOSE_UPS)):
        rows.append(f"<h2>{group}</h2>")
        for n, name in names.items():
            rows.append(
                f'<div class="row"><p>"p{n}", {html.escape(name)}</p>'
                f'<img src="p{n}.png" alt="p{n} before"><img src="p{n}-solved.png" alt="p{n} solved"></div>')
    page = ("<!doctype html><meta charset=utf-8><title>Kelpmoor: every scene, before and after</title>"
            "<style>body{font-family:sans-serif;background:#222;color:#eee}"
            ".row{display:flex;gap:8px;align-items:center;margin:6px 0}"
            ".row p{width:140px}img{width:400px;height:240px}</style>"
            "<h1>Kelpmoor: every scene, before and after it is solved</h1>" + "".join(rows))
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(page)


# The review pictures: name -> how it is made from the sheet's shots ("crop" of a room beside a
# close-up, a "grid" of half-size shots, or a shot as it stands).
REVIEW = {
    "p11-tile-panel": ("shot", "p11"),
    "niche-dark-then-lit": ("grid", ["p26", "p26-solved"]),
    "agree-clock": ("crop", "p1", "400x240+140+40", "p25"),
    "agree-desk": ("crop", "p3", "400x240+400+150", "p17"),
    "agree-door": ("crop", "p1", "400x240+400+80", "p33"),
    "controls-clear": ("grid", ["p11", "p27", "p28-solved", "p16-solved"]),
    "p9-bait-barrel": ("shot", "p9"),
    "lids-open": ("grid", ["p6-solved", "p27-solved", "p29-solved", "p31-solved"]),
    "p31-compass-dials": ("shot", "p31"),
    "p10-tackle-box": ("shot", "p10"),
    "agree-slate": ("crop", "p2-solved", "400x240+40+40", "p18"),
    "agree-weather-board": ("crop", "p2-solved", "400x240+400+40", "p24"),
    "agree-niche": ("crop", "p1-solved", "400x240+380+40", "p26-solved"),
    "agree-locker": ("crop", "p3-solved", "400x240+300+40", "p19-solved"),
    "agree-ball-run": ("crop", "p3-solved", "400x240+40+80", "p28-solved"),
    "crate-and-board": ("crop", "p3", "400x240+200+160", "p36"),
    "hatch-and-hammer": ("crop", "p2", "400x240+400+120", "p30"),
    "hammer-lift": ("shot", "p30-hammer"),
    "closeups-wall-and-floor": ("grid", ["p22", "p21", "p14", "p9"]),
    "third-locks-and-covers": ("crop", "p2", "400x240+0+40", "p29"),
    "third-crate-dice": ("crop", "p3-solved", "400x240+200+160", "p5"),
    "third-wheel": ("crop", "p2-solved", "400x240+380+20", "p16"),
    "third-desk-tin": ("crop", "p3-solved", "400x240+400+150", "p17-solved"),
    "fourth-lock-closeups": ("grid", ["p25", "p29", "p32", "p31"]),
    "fourth-crate-board": ("crop", "p3", "400x240+200+160", "p36"),
    "fourth-bait-dice": ("crop", "p3", "400x240+300+200", "p6"),
    "fourth-fish-tile": ("crop", "p1", "400x240+140+40", "p8"),
    "fourth-anchor": ("shot", "p36-opening"),
    "fifth-hatch-chart": ("crop", "p2-solved", "400x240+400+120", "p30-solved"),
    "fifth-ball-run": ("crop", "p3", "400x240+40+80", "p28"),
    "fifth-rug-and-salt-box": ("crop", "p1", "400x240+200+160", "p8"),
    "fifth-covers": ("grid", ["p2", "p3"]),
    "fifth-pegs-and-board": ("grid", ["p30-pegged", "p2-pegged", "p36", "p3"]),
    "fifth-closeups-standing": ("grid", ["p8", "p15", "p26"]),
    "sixth-hatch-hammer": ("grid", ["p30-pegged", "p2-pegged"]),
    "sixth-shed-floor": ("grid", ["p3", "p12", "p9", "p23"]),
    "sixth-board-recess": ("crop", "p3", "400x240+200+160", "p36"),
    "sixth-niche-lamp": ("shot", "p26"),
    "seventh-crate-near": ("crop", "p3", "400x240+200+160", "p5"),
    "seventh-crate-board-out": ("grid", ["p5", "p5-solved"]),
    "seventh-covers": ("grid", ["p2", "p18", "p2-solved", "p24"]),
    "seventh-pegs": ("grid", ["p21", "p20", "p30-pegged", "p2-pegged"]),
    "seventh-hearth-light": ("grid", ["p7", "p15", "p33", "p25"]),
}


def review(tool, sheet_dir):
    convert = shutil.which("convert", path="/usr/bin") or shutil.which("convert")
    if not convert:
        sys.exit("contact_sheet: --review needs ImageMagick's convert")
    out = os.path.join(ROOT, "docs", "review", "kelpmoor")
    os.makedirs(out, exist_ok=True)
    # the title, the instructions and the game-over screen, under the app's banner
    subprocess.run([tool, "--size", "800x480", "--root", "app", "--out", out, "load Game1", "wait 2",
                    "shot title.png", "goto start", "wait 100", "shot instructions.png", "goto gover",
                    "wait 100", "shot gover.png"], check=True, stdout=subprocess.DEVNULL)
    frame = ["-gravity", "center", "-background", "#222222", "-extent", "800x480"]
    for name, how in REVIEW.items():
        shot = lambda n: os.path.join(sheet_dir, n + ".png")
        if how[0] == "shot":
            args = [shot(how[1])]
        elif how[0] == "crop":
            args = ["(", shot(how[1]), "-crop", how[2], "+repage", ")",
                    "(", shot(how[3]), "-resize", "400x240", ")", "+append"] + frame
        else:
            names = how[1]
            rows = [names[i:i + 2] for i in range(0, len(names), 2)]
            args = []
            for row in rows:
                args += ["("] + sum([["(", shot(n), "-resize", "400x240", ")"] for n in row], []) + ["+append", ")"]
            args += ["-append"] + frame
        subprocess.run([convert] + args + [os.path.join(out, name + ".png")], check=True)
    for f in sorted(os.listdir(out)):
        if f.endswith(".png"):
            path = os.path.join(out, f)
            subprocess.run([convert, path, "-strip", "-colors", "255", "PNG8:" + path], check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "ci", "bin"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "ci", "screenshots", "kelpmoor-sheet"))
    ap.add_argument("--docs", action="store_true")
    ap.add_argument("--review", action="store_true")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    tool = os.path.join(a.bin, "screenshot")
    if not os.path.exists(tool):
        sys.exit(f"contact_sheet: no {tool}; build first (scripts/build ci)")
    subprocess.run([tool, "--size", "800x480", "--root", "none", "--out", a.out] + steps(),
                   check=True, stdout=subprocess.DEVNULL)
    sheet(a.out)
    if a.docs:
        for n in ROOMS:
            shutil.copy(os.path.join(a.out, f"p{n}.png"), os.path.join(ROOT, "docs", f"kelpmoor-p{n}.png"))
            shutil.copy(os.path.join(a.out, f"p{n}-solved.png"),
                        os.path.join(ROOT, "docs", f"kelpmoor-p{n}-solved.png"))
    if a.review:
        review(tool, a.out)
    print(f"contact_sheet: {os.path.join(a.out, 'index.html')}")


if __name__ == "__main__":
    main()
