#!/usr/bin/env python3
"""Makes a contact sheet of every Pogwarren scene before and after it is solved, for review.

    python3 games/pogwarren/art/contact_sheet.py [--build build/ci] [--out FILE] [--docs]

It plays the game's module headlessly with the build's screenshot tool: every scene as a new play
finds it, then every scene again once the flag store holds what a finished play leaves (every
lock open, every board filled, every clue read, every item taken; the ring not yet on the door).
Each scene enters as the player would enter it, so what it shows is drawn from the store. The
sheet has one pair of pictures a scene, before on the left and after on the right, four pairs a
row in the order of SCENES below. --docs also writes the three rooms before and after at full
size into docs/, for the game's README, with the number board's loose shutter and the tin open
beside the chest.

Standard library only: the PNG files are read and written here.
"""

import argparse
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

SCENES = ["p1", "p2", "p3"] + [f"p{n}" for n in range(5, 31)] + ["p32", "p33", "p34"]

# What a finished play leaves in the store, short of the last use (the ring on the door ends it).
ITEMS = ([f"rect{n}" for n in range(1, 5)] + [f"round{n}" for n in range(1, 5)]
         + [f"num{n}" for n in range(1, 5)]
         + ["paper1", "key1", "stick1", "tor1", "stick2", "tor2", "stick3", "ring1"])
SOLVED_FLAGS = ([f"{i}Taken" for i in ITEMS]
                + [f"{p}Hitted" for p in ITEMS if p not in ("paper1", "stick1", "stick2", "ring1")]
                + [f"clueseen{n}" for n in range(1, 9)] + [f"coloropen{n}" for n in range(1, 9)]
                + ["tf1"])
SOLVED_COUNTERS = {"hittedNum1": 4, "hittedNum2": 4}

TILE_W, TILE_H = 320, 192
PAIRS_PER_ROW = 4
GAP = 8


def steps(out_dir_names):
    s = ["load Game3", "goto init"]
    for scene in SCENES:
        s += [f"goto {scene}", "frames 2", f"shot before_{scene}.png"]
    s += [f"set {f}" for f in SOLVED_FLAGS] + [f"set {k} {v}" for k, v in SOLVED_COUNTERS.items()]
    for scene in SCENES:
        s += [f"goto {scene}", "frames 2", f"shot after_{scene}.png"]
    return s


def shoot(tool, size, out, script_steps):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(script_steps) + "\n")
        script = f.name
    try:
        subprocess.run([tool, "--size", size, "--out", out, "--root", "none", "--script", script],
                       check=True, stdout=subprocess.DEVNULL)
    finally:
        os.unlink(script)


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as rows of RGB bytes."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
            bpp = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if bpp == 4:
            rgb = bytearray(w * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[0::4], line[1::4], line[2::4]
            rows.append(rgb)
        else:
            rows.append(line)
    return w, h, rows


def write_png(path, w, h, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def sheet(shots, out):
    rows_of_pairs = (len(SCENES) + PAIRS_PER_ROW - 1) // PAIRS_PER_ROW
    pair_w = 2 * TILE_W + GAP
    width = PAIRS_PER_ROW * pair_w + (PAIRS_PER_ROW + 1) * GAP * 2
    height = rows_of_pairs * (TILE_H + GAP * 2) + GAP * 2
    canvas = [bytearray(b"\x20\x18\x12" * width) for _ in range(height)]
    for i, scene in enumerate(SCENES):
        px = GAP * 2 + (i % PAIRS_PER_ROW) * (pair_w + GAP * 2)
        py = GAP * 2 + (i // PAIRS_PER_ROW) * (TILE_H + GAP * 2)
        for k, when in enumerate(("before", "after")):
            w, h, rows = read_png(os.path.join(shots, f"{when}_{scene}.png"))
            x = px + k * (TILE_W + GAP)
            for y in range(min(h, TILE_H)):
                canvas[py + y][x * 3:(x + min(w, TILE_W)) * 3] = rows[y][:min(w, TILE_W) * 3]
    write_png(out, width, height, canvas)


# The pictures of the review: each shows one thing a new player met, or a point every game's
# rooms must meet, as it stands now (docs/review/pogwarren/README.md says which is which).
CHEST_TARGETS = (3, 2, 4, 3, 1, 4, 3, 2, 2, 1, 4, 2, 2, 3, 1, 4, 1, 1, 2, 4, 3, 2, 4, 3)
FOUR_SLATES = ["set num1Hitted", "set num2Hitted", "set num3Hitted"]
REVIEW_SHOTS = [
    # The number board before any slate: four empty recesses, each number faint on its floor.
    ["set num1Hitted 0", "set num2Hitted 0", "set num3Hitted 0", "goto p20", "frames 2",
     "shot number-board-empty.png"] + FOUR_SLATES,
    # The hall as a new play finds it: the cloth over the sampler's digits, the chest's lid.
    ["goto p1", "frames 2", "shot hall-start.png"],
    # The fourth slate settled: the shutter hangs loose, light at its gap, and nothing more yet.
    ["goto p20"] + ["goto anim3.open4 29", "frames 1", "shot number-board-loose.png"],
    # The den with four slates placed: the board's shutter ajar in the room too; its locks' dials.
    ["set num4Hitted", "goto p3", "frames 2", "shot den-board-ajar.png"],
    # Looked at again, the board shows its strip: the carved cupboard's outline and its dials'
    # faces on the cupboard's wood; the cupboard itself carved with the same foods.
    ["goto p20", "frames 3", "shot number-board-strip.png", "goto p25", "frames 2", "shot cupboard-carved.png"],
    # The den's mushrooms, three as near, the tile at their foot; the almanac's days, each one of
    # the weather box's four faces.
    ["goto p3", "frames 2", "shot den-mushrooms.png", "goto p26", "frames 2", "shot almanac-four-faces.png"],
    # The round door's boss answering a tap with nothing.
    ["goto p30", "frames 2", "tap 400 213", "frames 3", "shot door-hub-tap.png", "wait 1500"],
    # The chest mid-way through opening, its front and dials below the banner's band.
    ["goto p27", "click tin.box1", "wait 600", "shot tin-lid.png"]
    + [f"click lock2.d{i + 1}" for i, t in enumerate(CHEST_TARGETS) for _ in range(t - 1)]
    + ["frames 8", "shot chest-opening.png", "wait 4000", "shot chest-open.png"],
    # The way out: daylight round the larder's door, the ring's empty hollow on its plate.
    ["goto p30", "frames 2", "shot door-near.png"],
    # The twig bundle's knot, sealed with pitch and singed at its ends.
    ["goto p33", "frames 2", "shot bundle-near.png"],
    # A tap on the rope's ends under the bundle's knot: the knot and the flame's outline answer,
    # with no "nothing" caption over the place the torch goes.
    ["goto p33", "frames 2", "tap 388 320", "frames 3", "shot bundle-rope-tap.png", "wait 1500"],
    # The larder as a new play finds it: the portrait's glass hides the ears until looked at near.
    ["goto p2", "frames 2", "shot larder-start.png", "tap 560 70", "frames 2", "shot larder-carrots-tap.png"],
    # The walkthrough's names are the boards' names.
    ["goto p1", "frames 2", "click walkthrough", "wait 1500", "click walkBg.textBtn", "wait 1500",
     "shot walkthrough-names.png", "click walk.closeBtn", "wait 1500"],
    # The first look at the sampler near: its cloth hanging a moment, then rolled up under its
    # nails; the hall after it shows the same rolled cloth.
    ["goto p15", "wait 200", "shot sampler-first-look.png", "wait 1300", "shot sampler-near.png",
     "goto p1", "frames 2", "shot hall-sampler-read.png"],
    # The window's moons glowing in their panes; the moon box's dial faces on their first moon.
    ["goto p18", "frames 2", "shot window-near.png", "goto p16", "frames 2", "shot moonbox-near.png"],
    # The larder's boards behind the crate near, and the zoom window's table.
    ["goto p5", "frames 2", "shot crate-near.png", "goto p32", "frames 2", "shot zoom-table.png"],
    # The weather box's handle, near; the tin box with nothing at its foot to read as a clue.
    ["goto p19", "frames 2", "shot weatherbox-near.png", "goto p23", "frames 2", "shot tinbox-plain.png"],
    # The root gate: the lock falling off the roots before they are pulled apart.
    ["goto p28", "frames 2", "shot gate-niche.png", "goto anim4 24", "shot gate-lock-falls.png"],
    # The twig bundle as its twine burns away: the middle twig giving way to the freed twig over
    # the ash; then, with the twig bundle and the waxed twig in the bar, each window at its end and
    # the bar's icons of the bundle untied and of the crank slid out.
    ["goto p33", "frames 2", "goto board1 86", "shot bundle-freeing.png", "goto board1 97",
     "shot bundle-twig-glint.png"],
    ["set coloropen5", "goto p21", "frames 2", "click lock5.stick1", "wait 800", "set tor1Hitted", "goto p33",
     "frames 2", "shot bundle-burnt.png", "click board1.stick2", "wait 800", "set tor2Hitted", "goto p34",
     "frames 2", "shot waxed-twig-melted.png"],
    # The tiles lie loose by their objects, each with its edge, shadow and shine, as in the bar.
    ["goto p7", "frames 2", "shot sack-tile.png", "goto p8", "frames 2", "shot boot-tile.png"],
    # The pip box's dials on two and three pips: the shine under the pips.
    ["goto p29", "frames 2", "tap 307 219", "tap 428 219", "tap 428 219", "frames 20", "shot pipbox-dials.png"],
    # The menu panel on its way down, 800 ms after its button: the engine's slide.
    ["goto p3", "frames 2", "tap 763 73", "wait 800", "shot menu-sliding.png", "wait 1500", "tap 564 88", "wait 1500"],
]


def review(tool, out_dir, build):
    """Writes the review's pictures at the stage's size, and a small copy of the contact sheet."""
    os.makedirs(out_dir, exist_ok=True)
    s = ["load Game3", "goto init"] + FOUR_SLATES
    for shots in REVIEW_SHOTS:
        s += shots
    shoot(tool, "800x480", out_dir, s)
    # The rooms solved, from a store that holds only what a finished play leaves, set once play
    # has begun; each room is entered from another, so that it is drawn again from the store.
    s = ["load Game3", "goto init", "goto p1", "frames 2"]
    s += [f"set {f}" for f in SOLVED_FLAGS] + [f"set {k} {v}" for k, v in SOLVED_COUNTERS.items()]
    s += ["goto p2", "frames 2", "shot larder-solved.png", "goto p1", "frames 2", "shot hall-solved.png",
          "goto p3", "frames 2", "shot den-solved.png"]
    shoot(tool, "800x480", out_dir, s)
    # The hall at 1600 x 960, where the cupboard's end dials must show whole.
    shoot(tool, "1600x960", out_dir, ["load Game3", "goto init", "goto p1", "frames 2", "shot hall-1600.png"])
    w, h, rows = read_png(os.path.join(build, "screenshots", "pogwarren-sheet.png"))
    # The sheet brought down to the stage's size by sampling, to see it whole at a glance.
    small = [bytearray(b"".join(bytes(rows[y * h // 480][x * w // 800 * 3:x * w // 800 * 3 + 3]) for x in range(800)))
             for y in range(480)]
    write_png(os.path.join(out_dir, "contact-sheet.png"), 800, 480, small)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "ci"))
    ap.add_argument("--out", default=None, help="the sheet's file (default <build>/screenshots/pogwarren-sheet.png)")
    ap.add_argument("--docs", action="store_true", help="also write the rooms before and after into docs/")
    ap.add_argument("--review", action="store_true", help="also write the review's pictures into docs/review/pogwarren/")
    a = ap.parse_args()
    tool = os.path.join(a.build, "bin", "screenshot")
    if not os.access(tool, os.X_OK):
        sys.exit(f"contact_sheet: no {tool}; build first (scripts/build ci)")
    out = a.out or os.path.join(a.build, "screenshots", "pogwarren-sheet.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with tempfile.TemporaryDirectory() as shots:
        shoot(tool, f"{TILE_W}x{TILE_H}", shots, steps(shots))
        sheet(shots, out)
    print(f"contact_sheet: wrote {out}")
    if a.docs:
        docs = os.path.join(ROOT, "docs")
        room_steps = ["load Game3", "goto init"]
        room_steps += [f"goto p{n}" if i % 2 == 0 else f"shot pogwarren-room{n}.png"
                       for n in (1, 2, 3) for i in range(2)]
        room_steps += [f"set {f}" for f in SOLVED_FLAGS] + [f"set {k} {v}" for k, v in SOLVED_COUNTERS.items()]
        room_steps += [f"goto p{n}" if i % 2 == 0 else f"shot pogwarren-room{n}-solved.png"
                       for n in (1, 2, 3) for i in range(2)]
        shoot(tool, "800x480", docs, room_steps)
        # Two moments the rooms cannot show: the number board's shutter loose as the fourth slate
        # settles (three placed before, the fourth opening at its end), and the tin open beside
        # the chest's dials.
        shoot(tool, "800x480", docs, ["load Game3", "goto init", "set num1Hitted", "set num2Hitted",
                                      "set num3Hitted", "goto p20", "goto anim3.open4 29",
                                      "shot pogwarren-number-board-loose.png", "goto p27", "click tin.box1",
                                      "wait 600", "shot pogwarren-chest-and-tin.png"])
        print(f"contact_sheet: wrote the rooms into {docs}")
    if a.review:
        out_dir = os.path.join(ROOT, "docs", "review", "pogwarren")
        review(tool, out_dir, a.build)
        print(f"contact_sheet: wrote the review's pictures into {out_dir}")


if __name__ == "__main__":
    main()
