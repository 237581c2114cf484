# The dial symbol sets. Each symbol is a square tile (100 x 100) that a dial shows as one of its
# frames, and that the clue pictures reuse, so a clue spells a combination in the dial's own
# symbols. Every set differs in its pictures, not only in colour.
import math

from svgkit import Doc, circle, ellipse, group, line, ngon, path, poly, rect, star, text

IVORY = "#efe6cf"
INK = "#2a2320"


def tile(d, face=IVORY, rim="#7a5a3a"):
    d.add(rect(3, 3, 94, 94, rim, rx=14))
    d.add(rect(8, 8, 84, 84, face, rx=10))


# Dice faces, 1 to 6 pips.
PIPS = {
    1: [(50, 50)],
    2: [(30, 30), (70, 70)],
    3: [(28, 28), (50, 50), (72, 72)],
    4: [(30, 30), (70, 30), (30, 70), (70, 70)],
    5: [(28, 28), (72, 28), (50, 50), (28, 72), (72, 72)],
    6: [(30, 26), (70, 26), (30, 50), (70, 50), (30, 74), (70, 74)],
}


def dice(n):
    d = Doc(100, 100)
    tile(d, "#f6f1e4", "#3b4a52")
    for x, y in PIPS[n]:
        d.add(circle(x, y, 8.5, "#1f2a30"))
    return d


# Coloured shapes: each colour has its own shape.
SHAPES = {
    1: ("circle", "#d2452f"),
    2: ("triangle", "#e8b52c"),
    3: ("square", "#3f8f45"),
    4: ("diamond", "#2f6fc0"),
    5: ("star", "#8a4fb0"),
    6: ("hexagon", "#e07a2a"),
}


def shape_body(n, cx=50, cy=50, k=1.0):
    kind, col = SHAPES[n]
    st, sw = "#2a2320", 3 * k
    if kind == "circle":
        return circle(cx, cy, 28 * k, col, st, sw)
    if kind == "triangle":
        return poly([(cx, cy - 31 * k), (cx + 32 * k, cy + 25 * k), (cx - 32 * k, cy + 25 * k)], col, st, sw)
    if kind == "square":
        return rect(cx - 25 * k, cy - 25 * k, 50 * k, 50 * k, col, 0, st, sw)
    if kind == "diamond":
        return poly([(cx, cy - 33 * k), (cx + 27 * k, cy), (cx, cy + 33 * k), (cx - 27 * k, cy)], col, st, sw)
    if kind == "star":
        return poly(star(cx, cy + 2 * k, 33 * k, 14 * k), col, st, sw)
    return poly(ngon(cx, cy, 29 * k, 6, 0), col, st, sw)


def shape(n):
    d = Doc(100, 100)
    tile(d, "#f4ecd8", "#5a3b27")
    d.add(shape_body(n))
    return d


def cloud(cx, cy, k, fill="#c9d2d8", st="#56636b"):
    return path(
        f"M{cx-30*k},{cy+12*k} Q{cx-40*k},{cy+12*k} {cx-38*k},{cy} Q{cx-36*k},{cy-12*k} {cx-22*k},{cy-10*k} "
        f"Q{cx-18*k},{cy-28*k} {cx+2*k},{cy-26*k} Q{cx+18*k},{cy-26*k} {cx+22*k},{cy-12*k} "
        f"Q{cx+38*k},{cy-12*k} {cx+38*k},{cy+2*k} Q{cx+38*k},{cy+12*k} {cx+28*k},{cy+12*k} Z",
        fill, st, 3 * k,
    )


def weather(n):
    d = Doc(100, 100)
    tile(d, "#dfeaf0", "#33505e")
    if n == 1:  # sun
        for i in range(8):
            a = math.radians(i * 45)
            d.add(line(50 + 22 * math.cos(a), 50 + 22 * math.sin(a), 50 + 36 * math.cos(a), 50 + 36 * math.sin(a), "#e59a1c", 6))
        d.add(circle(50, 50, 17, "#f6c53a", "#c9801a", 3))
    elif n == 2:  # cloud
        d.add(cloud(50, 52, 1.0))
    elif n == 3:  # rain
        d.add(cloud(50, 40, 0.9))
        for x in (32, 50, 68):
            d.add(path(f"M{x},{62} q-4,8 0,12 q4,-4 0,-12 Z", "#2f7fc8", "#1d4f80", 2))
    elif n == 4:  # storm
        d.add(cloud(50, 38, 0.9, "#8c979e", "#3d474d"))
        d.add(poly([(52, 52), (38, 72), (50, 72), (42, 90), (64, 64), (52, 64), (60, 52)], "#f2c12e", "#8a6410", 2))
    elif n == 5:  # snow
        for i in range(3):
            a = math.radians(i * 60)
            d.add(line(50 - 30 * math.cos(a), 50 - 30 * math.sin(a), 50 + 30 * math.cos(a), 50 + 30 * math.sin(a), "#3f86b8", 6))
        for i in range(6):
            a = math.radians(i * 60)
            x, y = 50 + 20 * math.cos(a), 50 + 20 * math.sin(a)
            d.add(circle(x, y, 4, "#3f86b8"))
        d.add(circle(50, 50, 6, "#ffffff", "#3f86b8", 3))
    else:  # wind
        d.add(path("M16,38 H58 Q72,38 72,28 Q72,18 62,20", None, "#4a6a78", 6))
        d.add(path("M16,54 H74 Q86,54 86,64 Q86,74 74,72", None, "#4a6a78", 6))
        d.add(path("M24,70 H48", None, "#4a6a78", 6))
    return d


def moon_body(n, cx=50, cy=50, r=30, lit="#f3e6a8", dark="#24314a", st="#0f1626"):
    """Phase n of 8: 1 new, 3 first quarter, 5 full, 7 last quarter."""
    out = [circle(cx, cy, r, dark, st, 3)]
    if n == 1:
        out.append(circle(cx, cy, r - 5, None, "#6b7a99", 2))
        return "".join(out)
    if n == 5:
        out.append(circle(cx, cy, r, lit, st, 3))
        return "".join(out)
    right = n < 5  # waxing phases are lit on the right
    # terminator ellipse half-width: crescent (2, 8) thin, quarter (3, 7) straight, gibbous (4, 6) bulging
    t = {2: 0.55, 3: 0.0, 4: -0.55, 6: -0.55, 7: 0.0, 8: 0.55}[n]
    sweep_outer = 1 if right else 0
    rx = abs(t) * r
    # outer half circle on the lit side, then back along the terminator
    top, bot = (cx, cy - r), (cx, cy + r)
    if t == 0:
        term = f"L{top[0]},{top[1]}"
    else:
        bulge_toward_lit = t > 0
        sweep_term = (0 if right else 1) if bulge_toward_lit else (1 if right else 0)
        term = f"A{rx:.2f},{r} 0 0 {sweep_term} {top[0]},{top[1]}"
    d = f"M{top[0]},{top[1]} A{r},{r} 0 0 {sweep_outer} {bot[0]},{bot[1]} {term} Z"
    out.append(path(d, lit, st, 2))
    return "".join(out)


def moon(n):
    d = Doc(100, 100)
    tile(d, "#1b2840", "#8c7440")
    for sx, sy in ((20, 22), (80, 18), (84, 80), (16, 78)):
        d.add(circle(sx, sy, 1.8, "#d8d2b0"))
    d.add(moon_body(n))
    return d


def digit(n):
    d = Doc(100, 100)
    tile(d, "#f3ead2", "#6a4a2e")
    d.add(text(str(n), 50, 78, 72, "#3a2418"))
    return d


ARROWS = {1: ("N", 0), 2: ("E", 90), 3: ("S", 180), 4: ("W", 270)}


def arrow_body(n, cx=50, cy=50, k=1.0, col="#b5382a"):
    _, deg = ARROWS[n]
    a = math.radians(deg - 90)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (cx + 30 * k * ux, cy + 30 * k * uy)
    base = (cx + 4 * k * ux, cy + 4 * k * uy)
    tail = (cx - 28 * k * ux, cy - 28 * k * uy)
    head = [tip, (base[0] + 18 * k * px, base[1] + 18 * k * py), (base[0] + 6 * k * px, base[1] + 6 * k * py),
            (tail[0] + 6 * k * px, tail[1] + 6 * k * py), (tail[0] - 6 * k * px, tail[1] - 6 * k * py),
            (base[0] - 6 * k * px, base[1] - 6 * k * py), (base[0] - 18 * k * px, base[1] - 18 * k * py)]
    return poly(head, col, "#3a1410", 3 * k)


def arrow(n):
    d = Doc(100, 100)
    tile(d, "#eae3cf", "#4a5a3a")
    d.add(circle(50, 50, 38, None, "#9a8a6a", 2))
    letter, _ = ARROWS[n]
    d.add(arrow_body(n, 46, 46, 0.8))
    # the wind's letter, large enough to read on the smallest dial
    d.add(circle(76, 76, 17, "#eae3cf", "#9a8a6a", 1.5))
    d.add(text(letter, 76, 86, 28, "#3a1410"))
    return d


def anchor(cx, cy, k, col="#3a4a58"):
    return "".join([
        circle(cx, cy - 28 * k, 7 * k, None, col, 5 * k),
        line(cx, cy - 21 * k, cx, cy + 28 * k, col, 7 * k),
        line(cx - 16 * k, cy - 10 * k, cx + 16 * k, cy - 10 * k, col, 6 * k),
        path(f"M{cx-28*k},{cy+6*k} Q{cx-24*k},{cy+30*k} {cx},{cy+30*k} Q{cx+24*k},{cy+30*k} {cx+28*k},{cy+6*k}", None, col, 6 * k),
        poly([(cx - 32 * k, cy + 10 * k), (cx - 24 * k, cy + 2 * k), (cx - 22 * k, cy + 12 * k)], col, col, 2 * k),
        poly([(cx + 32 * k, cy + 10 * k), (cx + 24 * k, cy + 2 * k), (cx + 22 * k, cy + 12 * k)], col, col, 2 * k),
    ])


def fish(cx, cy, k, col="#3d8fb0", st="#1c4a5e"):
    return "".join([
        path(f"M{cx-26*k},{cy} Q{cx-6*k},{cy-20*k} {cx+18*k},{cy} Q{cx-6*k},{cy+20*k} {cx-26*k},{cy} Z", col, st, 3 * k),
        poly([(cx + 14 * k, cy), (cx + 32 * k, cy - 14 * k), (cx + 32 * k, cy + 14 * k)], col, st, 3 * k),
        circle(cx - 14 * k, cy - 3 * k, 3 * k, st),
    ])


def boat(cx, cy, k):
    return "".join([
        path(f"M{cx-32*k},{cy+8*k} H{cx+32*k} L{cx+22*k},{cy+26*k} H{cx-22*k} Z", "#a8472f", "#4a1c10", 3 * k),
        line(cx, cy + 8 * k, cx, cy - 32 * k, "#5a3b27", 4 * k),
        poly([(cx + 3 * k, cy - 30 * k), (cx + 3 * k, cy + 2 * k), (cx + 26 * k, cy + 2 * k)], "#f4f0e4", "#5a5a50", 2.5 * k),
        poly([(cx - 3 * k, cy - 22 * k), (cx - 3 * k, cy + 2 * k), (cx - 20 * k, cy + 2 * k)], "#e8dcc0", "#5a5a50", 2.5 * k),
    ])


def starfish(cx, cy, k):
    return poly(star(cx, cy, 34 * k, 14 * k), "#e0703a", "#7a2a10", 3 * k) + "".join(
        circle(*p, 2.2 * k, "#ffd0a0") for p in star(cx, cy, 20 * k, 20 * k)[::2])


def gull(cx, cy, k):
    return "".join([
        path(f"M{cx-34*k},{cy-4*k} Q{cx-18*k},{cy-22*k} {cx},{cy} Q{cx+18*k},{cy-22*k} {cx+34*k},{cy-4*k} "
             f"Q{cx+18*k},{cy-10*k} {cx},{cy+8*k} Q{cx-18*k},{cy-10*k} {cx-34*k},{cy-4*k} Z", "#f7f7f2", "#3a3f44", 3 * k),
        ellipse(cx, cy + 6 * k, 6 * k, 9 * k, "#f7f7f2", "#3a3f44", 2.5 * k),
        poly([(cx - 2 * k, cy + 14 * k), (cx + 2 * k, cy + 14 * k), (cx, cy + 20 * k)], "#e8a020", "#7a5010", 1.5 * k),
    ])


def shell(cx, cy, k):
    out = [path(f"M{cx},{cy+28*k} L{cx-30*k},{cy-4*k} Q{cx-22*k},{cy-30*k} {cx},{cy-30*k} Q{cx+22*k},{cy-30*k} {cx+30*k},{cy-4*k} Z",
                "#f2c7b0", "#8a4a3a", 3 * k)]
    for dx in (-18, -9, 0, 9, 18):
        out.append(line(cx, cy + 26 * k, cx + dx * k * 1.3, cy - 24 * k + abs(dx) * 0.6 * k, "#b06a58", 2 * k))
    out.append(rect(cx - 9 * k, cy + 24 * k, 18 * k, 8 * k, "#e8b098", 2 * k, "#8a4a3a", 2 * k))
    return "".join(out)


SEA = {1: anchor, 2: fish, 3: boat, 4: starfish, 5: gull, 6: shell}


def sea(n):
    d = Doc(100, 100)
    tile(d, "#e6eee8", "#2d5566")
    d.add(SEA[n](50, 50, 0.95))
    return d


# name: (builder, frame count)
SETS = {
    "dice": (dice, 6),
    "shape": (shape, 6),
    "wx": (weather, 6),
    "moon": (moon, 8),
    "dig": (digit, 9),
    "arrow": (arrow, 4),
    "sea": (sea, 6),
}
