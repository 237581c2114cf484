# The clue symbols the dial locks are read with. Each set is drawn on a 60 x 60 tile (pennants on
# 50 x 90); a clue spells a combination with them, so what each one depicts is fixed: the digit
# n, n tally strokes, the pennant furled (1) or flying (2), the four shapes, the four skies and
# the wind from the four quarters.
import math

from palette import P
from svgkit import Doc, arrow, el

INK_BROWN = "#3a2414"  # tally strokes
DIGIT_INK = "#2b2118"

# Digits as heavy strokes in a 32 x 50 cell, placed at (14, 5) on the tile.
DIGITS = {
    1: "M9,11 L17,4 L17,46 M9,46 L25,46",
    2: "M5,14 C5,1 27,1 27,14 C27,25 5,33 5,46 L27,46",
    3: "M5,9 C9,2 27,1 27,13 C27,21 19,24 13,24 C20,24 28,27 28,36 C28,49 8,50 4,42",
    4: "M21,46 L21,4 L3,32 L29,32",
    5: "M26,4 L8,4 L6,22 C12,18 28,18 28,33 C28,47 9,50 4,42",
    6: "M24,5 C10,6 4,20 4,32 C4,44 11,47 16,47 C25,47 28,40 28,34 C28,26 22,21 16,21 C10,21 6,25 4,30",
    7: "M4,4 L28,4 L12,46",
    8: "M16,24 C6,24 6,4 16,4 C26,4 26,24 16,24 C4,24 4,46 16,46 C28,46 28,24 16,24 Z",
    9: "M28,18 C27,24 22,27 16,27 C9,27 4,22 4,15 C4,8 9,4 16,4 C24,4 28,10 28,18 C28,32 22,45 8,46",
}

# Where the upright strokes of each tally stand: four are set in pairs so they count at a glance.
TALLY_X = {1: (30,), 2: (23, 37), 3: (16, 30, 44), 4: (11, 23, 37, 49)}

# The wind blows towards the arrow's head: 1 north, 2 east, 3 south, 4 west.
WIND_HEADING = {1: 0, 2: 90, 3: 180, 4: 270}

STROKE = [("stroke-linecap", "round"), ("stroke-linejoin", "round")]


def sym_digit(n):
    d = Doc(60, 60)
    d.add(el("g", [("transform", "translate(14,5) scale(1)")],
             el("path", [("d", DIGITS[n]), ("fill", "none"), ("stroke", DIGIT_INK), ("stroke-width", 6.5)] + STROKE)))
    return d


def sym_tally(n):
    d = Doc(60, 60)
    for x in TALLY_X[n]:
        d.add(el("line", [("x1", x), ("y1", 10), ("x2", x), ("y2", 50), ("stroke", INK_BROWN),
                          ("stroke-width", 6), ("stroke-linecap", "round")]))
    return d


def sym_pennant(n):
    """A staff with a brass knob; 1 hangs furled in two grey tails, 2 flies a red pennant."""
    d = Doc(50, 90)
    d.add(el("rect", [("x", 21), ("y", 4), ("width", 8), ("height", 84), ("fill", P.WOOD), ("rx", 3)]))
    d.add(el("circle", [("cx", 25), ("cy", 5), ("r", 5), ("fill", P.BRASS), ("stroke", "#9c7426"),
                        ("stroke-width", 1.5)]))
    if n == 1:
        for tail in ("M29,50 C33,58 31,70 36,84 L29,84 Z", "M21,50 C17,58 19,70 14,84 L21,84 Z"):
            d.add(el("path", [("d", tail), ("fill", "#9a948a"), ("stroke", "#4a4640"), ("stroke-width", 2.5)] + STROKE))
    else:
        d.add(el("path", [("d", "M29,8 C38,4 42,14 48,10 L43,24 L48,38 C42,34 36,42 29,38 Z"), ("fill", "#c8402e"),
                          ("stroke", "#6e1d12"), ("stroke-width", 2.5)] + STROKE))
    return d


# A five-pointed star, a little taller in its lower points so it sits on its tile.
STAR = ("30.0,8.0 35.88,23.91 52.83,24.58 39.51,35.09 44.11,51.42 30.0,42.0 15.89,51.42 20.49,35.09 "
        "7.17,24.58 24.12,23.91")


def sym_shape(n):
    """1 red circle, 2 blue square, 3 green triangle, 4 yellow star: colour and outline agree."""
    d = Doc(60, 60)
    if n == 1:
        d.add(el("circle", [("cx", 30), ("cy", 30), ("r", 20), ("fill", "#c8402e"), ("stroke", "#6e1d12"), ("stroke-width", 3)]))
    elif n == 2:
        d.add(el("rect", [("x", 11), ("y", 11), ("width", 38), ("height", 38), ("fill", "#2f64b0"), ("rx", 3),
                          ("stroke", "#15305a"), ("stroke-width", 3)]))
    elif n == 3:
        d.add(el("polygon", [("points", "30,7 53,50 7,50"), ("fill", "#3c9a48"), ("stroke", "#1d4d24"),
                             ("stroke-width", 3), ("stroke-linejoin", "round")]))
    else:
        d.add(el("polygon", [("points", STAR), ("fill", "#e8b52a"), ("stroke", "#7a5a0c"),
                             ("stroke-width", 2.5), ("stroke-linejoin", "round")]))
    return d


def sym_sky(n):
    """1 sun, 2 crescent moon, 3 cloud, 4 lightning."""
    d = Doc(60, 60)
    if n == 1:
        for i in range(8):
            a = math.radians(i * 45)
            c, s = math.cos(a), math.sin(a)
            d.add(el("line", [("x1", 30 + 15 * c), ("y1", 30 + 15 * s), ("x2", 30 + 26 * c), ("y2", 30 + 26 * s),
                              ("stroke", "#d88a12"), ("stroke-width", 4), ("stroke-linecap", "round")]))
        d.add(el("circle", [("cx", 30), ("cy", 30), ("r", 13), ("fill", "#e8b52a"), ("stroke", "#b06a0a"), ("stroke-width", 2.5)]))
    elif n == 2:
        d.add(el("path", [("d", "M38,6 C22,8 12,20 12,32 C12,46 25,56 40,54 C28,50 22,41 22,30 C22,19 29,10 38,6 Z"),
                          ("fill", "#cfdcee"), ("stroke", "#4a5f86"), ("stroke-width", 3)] + STROKE))
    elif n == 3:
        d.add(el("path", [("d", "M14,44 C5,44 5,31 14,31 C13,22 24,18 29,25 C32,15 48,16 48,28 C57,28 57,44 48,44 Z"),
                          ("fill", P.WHITE), ("stroke", "#6a7a8a"), ("stroke-width", 3)] + STROKE))
    else:
        d.add(el("polygon", [("points", "34,4 14,34 27,34 21,56 46,24 32,24 40,4"), ("fill", "#f07a1a"),
                             ("stroke", "#8a3a06"), ("stroke-width", 2.5), ("stroke-linejoin", "round")]))
    return d


def sym_wind(n):
    d = Doc(60, 60)
    d.add(arrow(WIND_HEADING[n], 30, 30, 60, "#3b4450", "#fbf8ef"))
    return d


SETS = {"digit": (sym_digit, 9), "tally": (sym_tally, 4), "pennant": (sym_pennant, 2),
        "shape": (sym_shape, 4), "sky": (sym_sky, 4), "wind": (sym_wind, 4)}

PICTURES = {f"sym_{name}{i}": (lambda draw=draw, i=i: draw(i))
            for name, (draw, count) in SETS.items() for i in range(1, count + 1)}
