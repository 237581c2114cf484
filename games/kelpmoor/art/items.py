# Item icons: each 100 x 100, drawn bold enough to read at 50 x 50 in the inventory bar.
import math

from svgkit import Doc, circle, ellipse, group, line, path, poly, rect, star, text
from symbols import anchor, boat, fish, shell

TILE_MOTIF = {
    1: ("#2f6f9a", "wave"),
    2: ("#c98a2a", "fish"),
    3: ("#c76a7a", "shell"),
    4: ("#3f7a3a", "boat"),
}


def rect_tile(n):
    d = Doc(100, 100)
    col, motif = TILE_MOTIF[n]
    # a loose tile, raised: its soft shadow below and to the right, its thickness along the
    # foot, a lit top edge, so it reads as a thing to take and not as a picture painted on
    d.add(rect(13, 27, 84, 66, "#000000", rx=9, op=0.18))
    d.add(rect(11, 25, 84, 62, "#000000", rx=7, op=0.22))
    d.add(rect(8, 26, 84, 60, "#1e120a", rx=6))
    d.add(rect(8, 20, 84, 60, "#3a2418", rx=6))
    d.add(rect(12, 24, 76, 52, col, rx=4, stroke="#f2e6c8", sw=3))
    d.add(line(14, 21.5, 86, 21.5, "#ffffff", 1.5, 0.35))
    if motif == "wave":
        d.add(path("M18,58 Q28,40 38,58 Q48,76 58,58 Q68,40 82,58", None, "#f2e6c8", 6))
        d.add(path("M18,44 Q28,30 38,44 Q48,58 58,44 Q68,30 82,44", None, "#bfe0ef", 4))
    elif motif == "fish":
        d.add(fish(50, 50, 0.95, "#f2e6c8", "#5a3410"))
    elif motif == "shell":
        d.add(shell(50, 52, 0.72))
    else:
        d.add(group(boat(0, 0, 0.75), 50, 52))
    return d


ROUND_LOOK = {
    1: ("#4aa37a", "#1f5a3e", "spiral"),
    2: ("#e0a23a", "#7a4a10", "dot"),
    3: ("#3f7fc8", "#1a3f6a", "ring"),
    4: ("#9a5ab0", "#4a2060", "cross"),
}


def glass_mark(n, col="#c9a46a", op=0.45):
    """The mark of sea-glass n alone, faint, in a 100-unit box: what a socket that takes it shows."""
    mark = ROUND_LOOK[n][2]
    if mark == "spiral":
        return path("M50,50 q6,-2 6,-8 q0,-10 -12,-10 q-16,0 -16,18 q0,20 22,20 q22,0 24,-24", None, col, 6, op)
    if mark == "dot":
        return circle(50, 52, 10, None, col, 5, op)
    if mark == "ring":
        return circle(50, 52, 17, None, col, 6, op)
    return line(36, 38, 64, 66, col, 7, op) + line(64, 38, 36, 66, col, 7, op)


def round_glass(n):
    d = Doc(100, 100)
    col, dark, mark = ROUND_LOOK[n]
    g = d.rad(f"rg{n}", [(0, "#ffffff", 0.85), (0.35, col), (1, dark)], 0.38, 0.32, 0.75)
    d.add(circle(50, 50, 40, g, dark, 4))
    if mark == "spiral":
        d.add(path("M50,50 q6,-2 6,-8 q0,-10 -12,-10 q-16,0 -16,18 q0,20 22,20 q22,0 24,-24", None, "#f4f0e0", 5))
    elif mark == "dot":
        d.add(circle(50, 52, 10, "#f4f0e0", dark, 3))
    elif mark == "ring":
        d.add(circle(50, 52, 17, None, "#f4f0e0", 6))
    else:
        d.add(line(36, 38, 64, 66, "#f4f0e0", 7))
        d.add(line(64, 38, 36, 66, "#f4f0e0", 7))
    d.add(ellipse(36, 32, 9, 5, "#ffffff", op=0.7))
    return d


PEG_COLOURS = ["#b5382a", "#2f6fc0", "#e8b52c", "#3f8f45"]


def peg(n):
    d = Doc(100, 100)
    g = d.lin("pw", [(0, "#d8a86a"), (0.5, "#b07a44"), (1, "#7a4c26")], 0, 0, 1, 0)
    d.add(path("M34,12 H66 L63,78 L50,95 L37,78 Z", g, "#3b2414", 3))
    d.add(ellipse(50, 12, 16, 5, "#e8c08a", "#3b2414", 2))
    for i in range(n):
        y = 24 + i * 12
        d.add(rect(35, y, 30, 8, PEG_COLOURS[n - 1], rx=1.5, stroke="#2a1a10", sw=1.5))
    return d


def paper():
    d = Doc(100, 100)
    d.add(path("M14,18 L80,12 L88,82 L20,90 Z", "#efe0b0", "#6a5230", 3))
    d.add(path("M80,12 L88,82 L82,84 Z", "#d6c08a"))
    for i in range(4):
        y = 32 + i * 12
        d.add(line(26, y + 2 - i * 0.6, 70, y - 2 - i * 0.6, "#7a6a4a", 3))
    d.add(circle(68, 72, 8, None, "#a8472f", 3))
    d.add(line(62, 66, 74, 78, "#a8472f", 3))
    return d


def num(n):
    d = Doc(100, 100)
    g = d.lin("nw", [(0, "#c99a5a"), (1, "#8a5a30")], 0, 0, 0, 1)
    d.add(rect(10, 10, 80, 80, "#3b2414", rx=10))
    d.add(rect(14, 14, 72, 72, g, rx=8))
    d.add(text(str(n), 50, 76, 68, "#f6e6b8", stroke="#3b2414", sw=3))
    return d


def torch():
    d = Doc(100, 100)
    d.add(path("M43,40 L57,40 L62,94 L38,94 Z", "#8a5a30", "#3b2414", 3))
    d.add(path("M32,26 Q50,14 68,26 L64,46 Q50,50 36,46 Z", "#3a3028", "#1a1410", 3))
    d.add(path("M50,0 Q70,14 64,24 Q58,32 50,32 Q42,32 36,24 Q30,14 50,0 Z", "#f2a03a", "#b0501a", 2))
    d.add(path("M50,12 Q56,18 54,24 Q50,28 46,24 Q44,18 50,12 Z", "#ffe28a"))
    for y in (30, 36):
        d.add(line(39, y, 61, y + 2, "#6a5a48", 2))
    return d


def float_ball():
    d = Doc(100, 100)
    g = d.rad("fb", [(0, "#eaffea"), (0.3, "#6fc08a"), (1, "#1f6a4a")], 0.36, 0.32, 0.8)
    d.add(circle(50, 54, 38, g, "#17452f", 3))
    for x in (32, 50, 68):
        d.add(path(f"M{x},17 Q{x + (x - 50) * 0.9},54 {x},91", None, "#c9b07a", 3))
    for y in (36, 54, 72):
        d.add(path(f"M14,{y} Q50,{y + 10} 86,{y}", None, "#c9b07a", 3))
    d.add(path("M44,12 Q50,2 56,12", None, "#c9b07a", 4))
    d.add(ellipse(36, 38, 8, 5, "#ffffff", op=0.7))
    return d


def hammer():
    d = Doc(100, 100)
    g = d.lin("hh", [(0, "#c9925a"), (1, "#7a4c26")], 0, 0, 1, 0)
    d.add(rect(45, 30, 11, 64, g, rx=4, stroke="#3b2414", sw=3))
    d.add(path("M16,12 H74 Q86,12 86,20 L86,30 Q86,36 74,36 H16 Q10,36 10,30 V18 Q10,12 16,12 Z", "#6a737a", "#22282c", 3))
    d.add(path("M74,14 Q92,18 94,34 L84,30 Z", "#6a737a", "#22282c", 2))
    d.add(rect(14, 15, 58, 5, "#a8b0b6", rx=2))
    return d


def ring():
    d = Doc(100, 100)
    g = d.lin("ri", [(0, "#fbe29a"), (0.5, "#c99a3b"), (1, "#7a5a1a")], 0, 0, 1, 1)
    d.add(circle(50, 52, 33, None, "#5a3e10", 19))
    d.add(circle(50, 52, 33, None, g, 13))
    d.add(path("M28,34 Q38,24 52,24", None, "#fff4c8", 4))
    d.add(rect(42, 8, 16, 14, "#8a6a2a", rx=3, stroke="#4a3410", sw=2))
    return d


def key():
    d = Doc(100, 100)
    g = d.lin("ky", [(0, "#fbe29a"), (1, "#a07a22")], 0, 0, 1, 1)
    d.add(circle(28, 50, 20, g, "#4a3410", 3))
    d.add(circle(28, 50, 8, "#2a2a2a", "#4a3410", 2))
    d.add(rect(44, 44, 48, 12, g, rx=3, stroke="#4a3410", sw=3))
    d.add(rect(72, 56, 8, 14, g, stroke="#4a3410", sw=2.5))
    d.add(rect(84, 56, 8, 20, g, stroke="#4a3410", sw=2.5))
    return d


ITEMS = {
    **{f"rect{n}": (lambda n=n: rect_tile(n)) for n in range(1, 5)},
    **{f"round{n}": (lambda n=n: round_glass(n)) for n in range(1, 5)},
    **{f"stick{n}": (lambda n=n: peg(n)) for n in range(1, 5)},
    **{f"num{n}": (lambda n=n: num(n)) for n in range(1, 5)},
    "paper1": paper,
    "tor1": torch,
    "ball1": float_ball,
    "hammer1": hammer,
    "ring1": ring,
    "key1": key,
}
