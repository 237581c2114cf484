#!/usr/bin/env python3
"""Writes Pogwarren's pictures into assets/pogwarren/ (or into the folder given as the argument).

The art is plain SVG that the app's rasteriser understands: paths, basic shapes, strokes,
transforms and gradients, with <defs> first and no text, filters or CSS. Digits are drawn as
stroked paths. It draws with the shared art kit in tools/artkit/. Run it again after changing a picture here; the SVG files are what the game
loads.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools", "artkit")))

from plain import circ, ell, g, path, rect  # noqa: E402
from svgkit import digit as stroked_digit, linear_gradient, radial_gradient, rim_light, save, soft_shadow  # noqa: E402
from svgkit import darker, lighter, strokes as svg_strokes  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "..", "assets", "pogwarren")

# The warren's palette: soil and roots, moss, lantern light, carrot and berry accents.
SOIL = "#2b1d14"
EARTH = "#5a3d2b"
EARTH_LIGHT = "#7a5438"
CLAY = "#a8754f"
ROOT = "#3d2a1e"
MOSS = "#6f8f3a"
MOSS_LIGHT = "#9fbf55"
AMBER = "#f2b84b"
GLOW = "#ffe3a0"
CARROT = "#e8762d"
CREAM = "#f3e6c8"
PAPER = "#efe2c0"
STONE = "#8d8477"
STONE_LIGHT = "#b9b0a0"
STONE_DARK = "#5e574d"
TEAL = "#3f8f8a"
BERRY = "#8a4a9a"
BRASS = "#c9a14a"
BRASS_DARK = "#7d5f22"
IRON = "#4a4643"
INK = "#2a1c12"
RED = "#c8443a"
BLUE = "#3f6fb5"
SKY = "#9fd0ee"

written = []


def write(name, w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    save(os.path.join(OUT, name), f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                                  f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')
    written.append(name)


def lin(id_, c1, c2, x1=0, y1=0, x2=0, y2=1):
    return linear_gradient(id_, [(0, c1), (1, c2)], x1, y1, x2, y2)


def rad(id_, c1, c2, cx=0.5, cy=0.5, r=0.5, o1=1, o2=1):
    return radial_gradient(id_, [(0, c1, o1), (1, c2, o2)], cx, cy, r)


def digit(n, x, y, size, color, sw=None):
    """Digit n whose 10 x 16 cell is scaled to height `size`, top-left at (x, y)."""
    return stroked_digit(n, x, y, size, color, sw if sw is not None else 2.0)


def digit_centered(n, cx, cy, size, color, sw=None):
    return digit(n, cx - size * 10 / 32.0, cy - size / 2.0, size, color, sw)


# ---------------------------------------------------------------------------------------------
# Symbols of the dials. Each is drawn in a 100 x 100 box; a dial face draws one on a disc.

def sym_digit(n):
    return digit_centered(n, 50, 50, 58, INK, 2.2)


def sym_pips(n):
    # Pips to count, 1 to 9, told apart by count and layout: up to six on a 3 x 3 grid; from seven
    # on in a ring (round a centre pip for seven and nine), which no die shows, so a face of
    # eight reads as eight pips and not as a die drawn wrong.
    if n >= 7:
        ring = 6 if n == 7 else 8
        out = "".join(circ(50 + 25 * math.sin(2 * math.pi * i / ring), 50 - 25 * math.cos(2 * math.pi * i / ring),
                           8.5, INK) for i in range(ring))
        return out + (circ(50, 50, 8.5, INK) if n != 8 else "")
    layouts = {
        1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)],
        4: [(0, 0), (2, 0), (0, 2), (2, 2)], 5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
        6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
    }
    return "".join(circ(26 + c * 24, 26 + r * 24, 9, INK) for c, r in layouts[n])


# Colour with shape: green circle, orange triangle, blue square, purple star.
SHAPE_COLOURS = {1: "#4f9a3a", 2: CARROT, 3: BLUE, 4: BERRY}


def sym_shape(n, cx=50, cy=50, r=30):
    c = SHAPE_COLOURS[n]
    k = r / 30.0
    if n == 1:
        return circ(cx, cy, 27 * k, c, INK, 3 * k)
    if n == 2:
        return path(f"M{cx} {cy - 30 * k} L{cx + 30 * k} {cy + 24 * k} L{cx - 30 * k} {cy + 24 * k} Z",
                    c, INK, 3 * k)
    if n == 3:
        return rect(cx - 25 * k, cy - 25 * k, 50 * k, 50 * k, c, 3 * k, INK, 3 * k)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = (31 if i % 2 == 0 else 13) * k
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return path("M" + " L".join(pts) + " Z", c, INK, 3 * k)


def carrot(cx, cy, s=1.0):
    return g(path("M0 -6 C10 -6 14 0 6 30 C4 36 -4 36 -6 30 C-14 0 -10 -6 0 -6 Z", CARROT, INK, 2.5)
             + path("M-4 4 L2 6 M-5 14 L1 15 M-3 24 L2 24", stroke="#b4541a", sw=2)
             + path("M0 -6 C-6 -18 -12 -20 -14 -26 M0 -6 C0 -18 2 -24 0 -30 M0 -6 C6 -16 12 -18 14 -24",
                    stroke="#4f9a3a", sw=4), cx, cy - 2 * s, s)


def acorn(cx, cy, s=1.0):
    return g(ell(0, 8, 14, 17, "#b07a3a", INK, 2.5)
             + path("M-17 -2 C-17 -16 17 -16 17 -2 Z", "#6b4a2a", INK, 2.5)
             + path("M-12 -6 L-6 -10 M-4 -6 L2 -10 M6 -6 L12 -10", stroke="#4a3018", sw=2)
             + path("M0 -14 L2 -22", stroke=INK, sw=3), cx, cy, s)


def mushroom(cx, cy, s=1.0):
    return g(path("M-8 0 L-10 24 C-10 28 10 28 10 24 L8 0 Z", CREAM, INK, 2.5)
             + path("M-28 2 C-28 -26 28 -26 28 2 Z", RED, INK, 2.5)
             + circ(-13, -8, 4.5, "#ffffff") + circ(4, -14, 4, "#ffffff") + circ(16, -4, 4, "#ffffff"),
             cx, cy, s)


def leaf(cx, cy, s=1.0):
    return g(path("M0 28 C-28 8 -20 -22 0 -30 C20 -22 28 8 0 28 Z", "#4f9a3a", INK, 2.5)
             + path("M0 30 L0 -24 M0 -4 L-10 -14 M0 8 L11 -3 M0 18 L-9 9", stroke="#2f6a22", sw=2.5),
             cx, cy, s)


PICTURES = {1: carrot, 2: acorn, 3: mushroom, 4: leaf}


def sym_picture(n):
    return PICTURES[n](50, 50, 1.25)


def sym_moon(n):
    # Waxing moon: 1 a thin crescent, 2 a half, 3 a gibbous, 4 full. Lit part pale, the rest dark.
    body = circ(50, 50, 32, "#3a3550", INK, 3)
    if n == 1:
        body += path("M50 18 A32 32 0 0 1 50 82 A16 32 0 0 0 50 18 Z", "#f4efc8")
    elif n == 2:
        body += path("M50 18 A32 32 0 0 1 50 82 Z", "#f4efc8")
    elif n == 3:
        body += path("M50 18 A32 32 0 0 1 50 82 A18 32 0 0 1 50 18 Z", "#f4efc8")
    else:
        body += circ(50, 50, 32, "#f4efc8")
    body += circ(50, 50, 32, "none", INK, 3)
    return body


def sky_moon(n, cx, cy, r):
    """The moon as the window shows it in the night sky, not as a dial's face: its lit part a warm
    silver glowing into the dark, the rest of the disc only a faint shape, no ink rim; it needs
    SKY_MOON_DEFS."""
    b = circ(cx, cy, r * 1.7, "url(#moonhalo)") + circ(cx, cy, r, "#27305e", "#4a5890", r * 0.06, op=0.9)
    t = r / 32.0
    top, bot = f"{cx:.1f} {cy - r:.1f}", f"{cx:.1f} {cy + r:.1f}"
    if n == 1:
        lit = f"M{top} A{r:.1f} {r:.1f} 0 0 1 {bot} A{16 * t:.1f} {r:.1f} 0 0 0 {top} Z"
    elif n == 2:
        lit = f"M{top} A{r:.1f} {r:.1f} 0 0 1 {bot} Z"
    elif n == 3:
        lit = f"M{top} A{r:.1f} {r:.1f} 0 0 1 {bot} A{18 * t:.1f} {r:.1f} 0 0 1 {top} Z"
    else:
        lit = None
    if lit:
        b += path(lit, "url(#moonlit)")
    else:
        b += circ(cx, cy, r, "url(#moonlit)")
    # A few grey seas on the lit part, as the real moon has.
    b += circ(cx + r * 0.45, cy - r * 0.25, r * 0.14, "#c8c0a0", op=0.5)
    b += circ(cx + r * 0.6, cy + r * 0.3, r * 0.1, "#c8c0a0", op=0.45)
    return b


SKY_MOON_DEFS = (rad("moonhalo", "#fff6c0", "#fff6c0", 0.5, 0.5, 0.5, 0.35, 0)
                 + rad("moonlit", "#fffbe6", "#f2dc8a", 0.7, 0.4, 0.7))


def sym_weather(n):
    if n == 1:  # sun
        rays = "".join(
            path(f"M{50 + 24 * math.cos(a):.1f} {50 + 24 * math.sin(a):.1f} "
                 f"L{50 + 36 * math.cos(a):.1f} {50 + 36 * math.sin(a):.1f}", stroke="#d48a12", sw=5)
            for a in [i * math.pi / 4 for i in range(8)])
        return rays + circ(50, 50, 18, AMBER, INK, 3)
    cloud = path("M24 62 C12 62 12 44 26 44 C26 30 46 26 52 38 C58 28 78 32 76 46 C90 46 90 62 76 62 Z",
                 "#e8eef2", INK, 3)
    if n == 2:
        return g(cloud, 0, 6)
    if n == 3:  # rain
        drops = "".join(path(f"M{x} 70 C{x - 5} 80 {x + 5} 80 {x} 70 Z", BLUE, INK, 1.5)
                        + path(f"M{x - 4} 78 C{x - 4} 84 {x + 4} 84 {x + 4} 78 C{x + 4} 74 {x} 70 {x} 70 "
                               f"C{x} 70 {x - 4} 74 {x - 4} 78 Z", BLUE, INK, 1.5)
                        for x in (34, 52, 70))
        return g(cloud, 0, -8) + drops
    flakes = ""
    for x, y in ((34, 78), (52, 84), (70, 78)):
        for a in (0, math.pi / 3, 2 * math.pi / 3):
            flakes += path(f"M{x - 7 * math.cos(a):.1f} {y - 7 * math.sin(a):.1f} "
                           f"L{x + 7 * math.cos(a):.1f} {y + 7 * math.sin(a):.1f}", stroke=BLUE, sw=2.5)
    return g(cloud, 0, -10) + flakes


def rabbit_head(ears_up, cx=50, cy=58, s=1.0):
    fur = "#c9b6a0"
    inner = "#e9a7a7"
    if ears_up:
        ears = (ell(-12, -30, 7, 22, fur, INK, 2.5) + ell(-12, -30, 3.5, 15, inner)
                + ell(12, -30, 7, 22, fur, INK, 2.5) + ell(12, -30, 3.5, 15, inner))
    else:
        # Lop ears hang down beside the cheeks.
        ears = (f'<g transform="translate(-19 10) rotate(28)">' + ell(0, 0, 7, 20, fur, INK, 2.5)
                + ell(0, 0, 3.5, 13, inner) + "</g>"
                + f'<g transform="translate(19 10) rotate(-28)">' + ell(0, 0, 7, 20, fur, INK, 2.5)
                + ell(0, 0, 3.5, 13, inner) + "</g>")
    head = (ell(0, 4, 20, 18, fur, INK, 2.5) + circ(-7, 0, 2.8, INK) + circ(7, 0, 2.8, INK)
            + path("M-3 8 L3 8 L0 11 Z", "#d06a7a") + path("M0 11 L0 14 M-5 15 C-2 17 2 17 5 15",
                                                          stroke=INK, sw=1.6))
    return g(ears + head, cx, cy, s)


def sym_ears(n):
    return rabbit_head(n == 2, 50, 60 if n == 2 else 52, 1.2)


SYMBOL_SETS = {
    "digit": (9, sym_digit),
    "pips": (9, sym_pips),
    "shape": (4, lambda n: sym_shape(n)),
    "picture": (4, sym_picture),
    "moon": (4, sym_moon),
    "weather": (4, sym_weather),
    "ears": (2, sym_ears),
}


FACE_DEFS = rad("face", "#fff8e6", "#d9c49a", 0.4, 0.35, 0.7)


def dial_face(setname, n):
    """The face of a dial showing symbol n of its set, in a 100 x 100 box; it needs FACE_DEFS."""
    shine = path("M22 34 C28 20 40 12 54 10", stroke="#ffffff", sw=4, op=0.45)
    symbol = SYMBOL_SETS[setname][1](n)
    # A die's top-left pip stands where the shine runs: the shine goes under the pips, so that
    # each pip is whole and black rather than half greyed over.
    if setname == "pips":
        return circ(50, 50, 48, BRASS, BRASS_DARK, 3) + circ(50, 50, 42, "url(#face)", BRASS_DARK, 2) + shine + symbol
    return (circ(50, 50, 48, BRASS, BRASS_DARK, 3) + circ(50, 50, 42, "url(#face)", BRASS_DARK, 2)
            + symbol + shine)


def dials_at(setname, points, r, faces=None):
    """Dials drawn in a box's picture where its lock's dials stand, each at rest on its first
    symbol as the lock shows them whenever its close-up is entered, or on the faces given."""
    faces = faces or [1] * len(points)
    return "".join(soft_shadow_disc(x, y + r * 0.12, r) + g(dial_face(setname, n), x - r, y - r, r / 50.0)
                   for (x, y), n in zip(points, faces))


def soft_shadow_disc(x, y, r):
    return circ(x, y, r * 1.08, "#000000", op=0.18) + circ(x, y, r * 1.02, "#000000", op=0.18)


def dial_faces():
    for setname, (count, fn) in SYMBOL_SETS.items():
        for n in range(1, count + 1):
            write(f"dial/{setname}{n}.svg", 100, 100, dial_face(setname, n), FACE_DEFS)


# ---------------------------------------------------------------------------------------------
# Items: icons that read at 50 x 50, drawn in a 100 x 100 box.

def tile(pattern_body, fill):
    return rect(14, 24, 72, 52, fill, 8, INK, 4) + pattern_body


# rect1..rect4: wooden tiles, each a colour and a carving of its own.
TILE_LOOKS = {
    1: ("#b5533c", "".join(path(f"M{x} 32 L{x} 68", stroke=CREAM, sw=6) for x in (32, 50, 68))),
    2: ("#4f8a3a", "".join(circ(x, y, 6, CREAM) for x in (34, 50, 66) for y in (40, 60))),
    3: ("#3f6fb5", path("M24 58 L36 40 L50 58 L64 40 L76 58", stroke=CREAM, sw=6)),
    4: ("#c9962a", rect(26, 34, 16, 14, CREAM) + rect(58, 34, 16, 14, CREAM)
        + rect(42, 50, 16, 14, CREAM)),
}
TILES = {n: tile(pat, fill) for n, (fill, pat) in TILE_LOOKS.items()}


def tile_item(n):
    """rect<n> as a thing to pick up, the bar's icon and the picture near alike: the carved face
    over its own edge of wood (its thickness), a soft shadow under it, and the light catching its
    upper rim and a corner, as the pebbles' shine says that they are loose."""
    fill = TILE_LOOKS[n][0]
    return (soft_shadow(52, 82, 40, 7, strength=0.45)
            + rect(14, 30, 72, 52, darker(fill, 0.45), 8, INK, 4)
            + rect(18, 72, 64, 5, darker(fill, 0.25), 2)
            + TILES[n]
            + path("M24 28 L76 28", stroke="#ffffff", sw=3, op=0.55)
            + ell(26, 32, 7, 3.5, "#ffffff", op=0.45)
            + sparkle(80, 26, 9))

# round1..round4: painted pebbles.
PEBBLE_LOOKS = {
    1: (TEAL, path("M50 50 C50 44 60 44 60 52 C60 62 42 62 42 50 C42 36 66 36 66 52 "
                   "C66 68 36 70 34 50", stroke=CREAM, sw=5)),
    2: ("#c0587a", "".join(circ(50 + 13 * math.cos(a), 50 + 13 * math.sin(a), 8, CREAM)
                           for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)])
        + circ(50, 50, 7, AMBER)),
    3: ("#3c4a8a", path("M50 28 L56 44 L73 44 L59 54 L64 71 L50 61 L36 71 L41 54 L27 44 L44 44 Z",
                        AMBER, INK, 2)),
    4: ("#8a6a4a", ell(50, 58, 12, 10, CREAM) + circ(36, 42, 5.5, CREAM) + circ(46, 34, 5.5, CREAM)
        + circ(56, 34, 5.5, CREAM) + circ(65, 42, 5.5, CREAM)),
}
PEBBLES_BODY = {n: ell(50, 52, 36, 34, fill, INK, 4) + ell(40, 38, 12, 6, "#ffffff", op=0.25) + pat
                for n, (fill, pat) in PEBBLE_LOOKS.items()}

# The portrait's rabbits, left to right: 1 ears down, 2 ears up (the ear box's dial frames).
PORTRAIT_EARS = (1, 2, 2, 1, 2, 1, 1, 2)
# The jars on the larder's shelf and the digits on their labels (the tin box's).
JAR_COLOURS = ("#c0587a", "#e8762d", "#9fbf55", BERRY)
JAR_DIGITS = (3, 8, 6, 7)


def tablet_body(n):
    """num<n>: a slate tablet with a chalk digit, in a 100 x 100 box."""
    return (rect(22, 10, 56, 80, "#5b6470", 8, INK, 4) + rect(28, 16, 44, 68, "#6d7784", 5)
            + digit_centered(n, 50, 50, 46, "#f4f1e6", 2.6))


# The number board near: its panel, the four openings each engraved with the number that fits,
# the shutter of its lower panel and the pictures behind it (the cupboard's combination).
OPENING_X = (40, 175, 310, 445)


def numberboard_panel():
    return (rect(4, 4, 592, 332, "#4a4036", 18, INK, 6) + rect(22, 22, 556, 296, "#5e5246", 12)
            + svg_strokes(20, 30, 30, 540, 280, 60, "#3e342a", 1.6, (6, 16), (-10, 10), 0.5)
            + rect(22, 22, 556, 120, "#ffffff", 12, op=0.06)
            + rect(120, 226, 360, 84, "#2a221c", 10, INK, 3))


def opening_body(k):
    """An empty recess cut into the panel, deep enough for a slate: its top and left walls in
    shadow, its lower lip caught by the light, and at its bottom the number that fits, small and
    faint, cut into its floor rather than printed on a face."""
    return (rect(2, 2, 96, 136, "#1e140c", 10, INK, 3)
            + rect(12, 12, 76, 116, "#120b06", 8, "#7a6e60", 3)
            + rect(14, 14, 72, 30, "#000000", 6, op=0.45)
            + rect(14, 14, 12, 112, "#000000", 5, op=0.3)
            + path("M16 124 L84 124", stroke="#9a8a76", sw=3, op=0.55)
            + f'<g opacity="0.55">{digit_centered(k, 50, 98, 30, "#6a5e50", 2.4)}</g>')


def tablet_in_opening(k):
    """num<k> as it stands in its opening (the opening's 100 x 140 box): its slate fills the slot."""
    sx, sy = 76.0 / 56, 116.0 / 80
    return (f'<g transform="translate({12 - 22 * sx:.3f} {12 - 10 * sy:.3f}) scale({sx:.4f} {sy:.4f})">'
            f'{tablet_body(k)}</g>')


def numberboard_body():
    return numberboard_panel() + "".join(g(opening_body(k), OPENING_X[k - 1], 40) for k in range(1, 5))


def shutter_body():
    return (rect(0, 0, 360, 84, "#6b5a48", 10, INK, 3)
            + "".join(path(f"M10 {14 + i * 14} L350 {14 + i * 14}", stroke="#4a3e32", sw=3) for i in range(5))
            + path("M10 12 L350 12", stroke="#9a8672", sw=2, op=0.7)
            # A brass plate with the hall's carved cupboard on it, its four dials in a row: what
            # lies behind the shutter is that cupboard's business.
            + rect(150, 14, 60, 58, "#3a2e24", 6, INK, 2)
            + rect(162, 20, 36, 46, "none", 3, BRASS, 3.5) + path("M180 20 L180 66", stroke=BRASS, sw=2.5)
            + "".join(circ(167 + i * 9, 44, 3.4, BRASS) for i in range(4)))


def shutter_at(dy):
    """The shutter in its place on the panel, dropped by dy when it has come loose."""
    return g(shutter_body(), 120, 226 + dy)


def sparkle(cx, cy, r):
    """A four-pointed spark of light with a soft halo."""
    k = r * 0.22
    return (circ(cx, cy, r * 0.9, GLOW, op=0.3)
            + path(f"M{cx} {cy - r} L{cx + k} {cy - k} L{cx + r} {cy} L{cx + k} {cy + k} L{cx} {cy + r} "
                   f"L{cx - k} {cy + k} L{cx - r} {cy} L{cx - k} {cy - k} Z", "#fffbe8", GLOW, 1.5))


def glint_body(x, y):
    """Light through the gap above a shutter that has come loose: a bright seam with its glow
    spilling onto the shutter, sparks at the gap, and rattle marks at its corners, which say that
    something behind it has given way without showing what."""
    out = rect(x + 4, y + 2, 352, 24, GLOW, 8, op=0.22) + rect(x + 6, y, 348, 12, GLOW, 4, op=0.95)
    out += rect(x + 20, y + 3, 320, 5, "#ffffff", 2, op=0.8)
    out += sparkle(x + 300, y + 7, 24) + sparkle(x + 64, y + 6, 15) + sparkle(x + 190, y + 8, 9)
    for sx, d in ((x + 22, -1), (x + 338, 1)):
        out += "".join(path(f"M{sx + d * (2 + i * 7)} {y + 18 + i * 6} l{d * 6} 9", stroke=GLOW, sw=4, op=0.95)
                       for i in range(3))
    return out


def waxed_twig_body():
    """stick2, in a 100 x 100 box: the bundle's middle twig as its own, a hazel stick with its bark,
    knots and a budding side shoot, and at its tip a short cap of wax as wide as the twig, a drip
    run down from it, so that it reads as a stopped-up twig and not as a spoon."""
    twig = "#8a6238"
    return (path("M15 77 L80 37", stroke="#000000", sw=13, op=0.3)
            + path("M12 74 L78 33", stroke=INK, sw=13) + path("M12 74 L78 33", stroke=twig, sw=9)
            + path("M16 69 L74 33", stroke=lighter(twig, 0.4), sw=2.5, op=0.7)
            + ell(34, 60, 3.5, 2.5, darker(twig, 0.35)) + ell(58, 46, 3, 2.2, darker(twig, 0.35))
            + path("M24 64 L30 62 M46 52 L52 50", stroke="#3d2a1e", sw=1.6)
            + path("M42 55 L34 41", stroke=INK, sw=7) + path("M42 55 L34 41", stroke=darker(twig, 0.15), sw=4)
            + ell(33, 38, 3.6, 5.5, "#7a9a48", INK, 1.8)
            + path("M76 34 L88 27", stroke=INK, sw=14) + path("M77 33.5 L87 27.5", stroke="#f0e0a0", sw=10)
            + path("M80 36 L81 44", stroke="#f0e0a0", sw=4) + circ(81, 45, 2.6, "#f0e0a0", INK, 1)
            + path("M79 30 L85 26.5", stroke="#ffffff", sw=2, op=0.6))


def loose_twigs_body():
    """The twig bundle once its twine has burnt, in a 100 x 100 box: its three twigs scattered at
    three angles, none of them side by side, and the twine fallen off them, curled apart at their
    foot with its burnt-through ends. Nothing in it reads as a tied bundle."""
    def twig(x1, y1, x2, y2, c):
        return (path(f"M{x1 + 2} {y1 + 3} L{x2 + 2} {y2 + 3}", stroke="#000000", sw=10, op=0.3)
                + path(f"M{x1} {y1} L{x2} {y2}", stroke=INK, sw=10)
                + path(f"M{x1} {y1} L{x2} {y2}", stroke=c, sw=6.5)
                + path(f"M{x1 + 1} {y1 - 2} L{x2 + 1} {y2 - 2}", stroke=lighter(c, 0.4), sw=1.8, op=0.7))
    return (twig(8, 34, 62, 58, "#6b4a2a")                 # lying low to the right
            + twig(30, 14, 44, 70, "#5a3d22")              # steep, crossing it
            + twig(14, 66, 80, 20, "#8a6238")              # the middle twig across both
            + ell(84, 17, 7, 6, "#f0e0a0", INK, 2) + ell(82, 15, 2.4, 2, "#ffffff", op=0.6)
            # the fallen twine, a loose curl with its two burnt-through ends, apart from the twigs
            + path("M50 88 C58 76 70 92 78 82 C84 76 92 84 94 78", stroke=INK, sw=6)
            + path("M50 88 C58 76 70 92 78 82 C84 76 92 84 94 78", stroke="#d9c27a", sw=3.5)
            + path("M46 90 L52 87 M92 80 L96 76", stroke="#1a1410", sw=5)
            + circ(46, 90, 2.2, "#f6a12a", op=0.85) + circ(96, 76, 2, "#f6a12a", op=0.75))


def twig_glint_body():
    """Light caught by the freed twig at the end of its rise, in its 200 x 200 box: sparks at its
    tip and along its side, the look of something to take."""
    return (sparkle(178, 42, 18) + sparkle(40, 118, 11) + sparkle(128, 128, 8)
            + circ(172, 50, 24, GLOW, op=0.18))


def crank_glint_body():
    """The crank slid clear of the waxed twig, in a 190 x 200 box from (610, 150) of its window:
    no arrow between the twig's mouth and the crank (one read as "put it in"), only the crank
    lying free on the table, its shadow under it, and sparks on its steel, the look of a part
    to take."""
    return (soft_shadow(100, 146, 62, 8, strength=0.45)
            + circ(140, 96, 30, GLOW, op=0.16)
            + sparkle(150, 70, 13) + sparkle(80, 150, 10) + sparkle(168, 118, 8))


def key1_body():
    """The steel key whose bow is a rabbit's head, in a 100 x 100 box."""
    steel = "#b8b2a8"
    return (path("M44 48 L88 48 L88 56 L82 56 L82 66 L74 66 L74 56 L68 56 L68 64 L62 64 L62 56 L44 56 Z",
                 steel, INK, 3)
            + ell(22, 28, 6, 14, steel, INK, 3) + ell(36, 28, 6, 14, steel, INK, 3)
            + ell(30, 52, 18, 16, steel, INK, 3.5) + ell(30, 52, 8, 7, "#2b1d14")
            + path("M48 51 L86 51", stroke="#ffffff", sw=2, op=0.6))


WAYBACK_WORDS = ("STEP BACK", "LOOK AGAIN")
WAYBACK_SIZE = 18


def wayback_board():
    """A board shaped as an arrow with its two lines cut in, its point aimed at the back arrow:
    what the light says. It stands under the number board, between the bar and the back arrow,
    clear of both and of the number board, in the picture's box of wayback_body."""
    k = WAYBACK_SIZE / 16.0
    w = max(len(word) for word in WAYBACK_WORDS) * 13 * k + 22
    h = 2 * WAYBACK_SIZE + 26
    x, y = 44, 116
    tip = (f"M{x} {y} L{x + w} {y} L{x + w + 20} {y + h / 2} L{x + w} {y + h} L{x} {y + h} Z")
    out = (g(path(tip, "#000000", op=0.35), 3, 4) + path(tip, "#8a6238", INK, 3)
           + rect(x + 2, y + 2, w - 4, h * 0.4, "#ffffff", 5, op=0.12)
           + path(f"M{x + w + 12} {y + h / 2} L{x + w + 2} {y + h / 2 - 7} L{x + w + 2} {y + h / 2 + 7} Z",
                  GLOW, INK, 1.5))
    for i, word in enumerate(WAYBACK_WORDS):
        out += carved_word(word, x + w / 2, y + 13 + WAYBACK_SIZE / 2 + i * (WAYBACK_SIZE + 6), WAYBACK_SIZE)
    return out


def wayback_body():
    """Drawn beside the back arrow once the shutter has come loose, in stage pixels with the arrow's
    centre at (290, 145) (the picture stands 330 x 190 from (470, 290)): light round the arrow and
    the arrow-shaped board pointing at it, saying "step back, look again", which says that the way
    on is out of this view and back in, without showing what is behind the shutter."""
    return wayback_light() + wayback_board()


def wayback_light():
    out = circ(290, 145, 54, "url(#wayglow)")
    out += circ(290, 145, 36, "none", GLOW, 5, op=0.85)
    return out + sparkle(250, 92, 12) + sparkle(318, 104, 8)


# The carved cupboard's four roundels, one food of its dials' faces cut into each corner of its
# door, in the order its dials turn (carrot, acorn, mushroom, leaf), not the order that opens it.
CUPBOARD_ROUNDELS = ((48, 48, 1), (192, 48, 2), (48, 252, 3), (192, 252, 4))


def carved_roundel(cx, cy, r, n):
    """A food cut into the wood in a round sunk panel: its rim in shade above and lit below, the
    food painted in its hollow."""
    return (circ(cx, cy, r + 2, "#3d2814", INK, 2) + circ(cx, cy, r - 2, "#8a6238")
            + path(f"M{cx - r * 0.8} {cy - r * 0.45} A{r - 2} {r - 2} 0 0 1 {cx + r * 0.8} {cy - r * 0.45}",
                   stroke="#000000", sw=3, op=0.35)
            + path(f"M{cx - r * 0.8} {cy + r * 0.5} A{r - 1} {r - 1} 0 0 0 {cx + r * 0.8} {cy + r * 0.5}",
                   stroke="#f0c890", sw=2, op=0.5)
            + PICTURES[n](cx, cy, r / 40.0))


def cupboard_carving():
    """The carved cupboard's door in its 240 x 300 box: a moulding cut round its panel, lit on its
    lower and inner edges, and a food roundel at each corner."""
    out = (rect(34, 34, 172, 232, "none", 6, "#3d2814", 5) + rect(37, 37, 166, 226, "none", 5, "#c9985e", 1.8, op=0.7)
           + rect(46, 46, 148, 208, "none", 4, "#3d2814", 2.5, op=0.8))
    return out + "".join(carved_roundel(x, y, 20, n) for x, y, n in CUPBOARD_ROUNDELS)


def cupboard_outline(x, y, s):
    """A small outline of the carved cupboard (its door, moulding, roundels and four dials), 40 x 56
    at scale 1, cut into the strip behind the number board's shutter."""
    b = (rect(0, 0, 40, 56, "#8a6238", 4, INK, 2.5) + rect(5, 5, 30, 46, "none", 2, "#3d2814", 2)
         + "".join(circ(cx, cy, 3.2, "#5a3a20", INK, 1) for cx, cy in ((8, 8), (32, 8), (8, 48), (32, 48)))
         + "".join(circ(9 + i * 7.3, 28, 3.2, CREAM, BRASS_DARK, 1.4) for i in range(4)))
    return g(b, x, y, s)


def board_pictures_body():
    """What the number board's shutter hid: the carved cupboard's outline and its four dials'
    faces, brass-rimmed as on the cupboard, on a strip of the cupboard's carved wood."""
    b = (rect(0, 0, 360, 84, "#8a6238", 10, INK, 3) + rect(5, 5, 350, 74, "none", 7, "#3d2814", 3)
         + rect(8, 8, 344, 68, "none", 6, "#c9985e", 1.5, op=0.6))
    b += cupboard_outline(12, 14, 1.0)
    for i, n in enumerate((3, 4, 1, 2)):
        b += g(dial_face("picture", n), 84 + i * 80 - 33, 42 - 33, 0.66)
    return b


# The root gate: two halves of roots that part, the lock plate, the wall behind with the crank's
# socket, the slab over the carving and the carving's pips.
def gate_half(flip):
    return "".join(
        path(f"M{(20 + i * 24) if not flip else (150 - i * 24)} 0 C{(34 + i * 24) if not flip else (136 - i * 24)} 110 "
             f"{(10 + i * 24) if not flip else (160 - i * 24)} 220 {(26 + i * 24) if not flip else (144 - i * 24)} 340",
             stroke="#5a3d22", sw=18) for i in range(6)) + path("M0 170 C60 150 120 190 170 165", stroke="#6b4a2a", sw=20)


def gate_plate_body():
    """The roots' own lock, in an 80 x 80 box: a padlock whose shackle is closed round the root
    that binds the others, its keyhole in a rabbit's head, the bow of the key that opens it."""
    steel = "#b8b2a8"
    return (soft_shadow(42, 76, 30, 4, strength=0.4)
            + path("M22 38 L22 22 C22 4 58 4 58 22 L58 38", stroke=INK, sw=12)
            + path("M22 38 L22 22 C22 4 58 4 58 22 L58 38", stroke="#8a8a8a", sw=7)
            + path("M25 20 C28 10 40 8 48 11", stroke="#d0d0d0", sw=2, op=0.7)
            + rect(6, 32, 68, 44, IRON, 9, INK, 3) + rect(10, 35, 60, 5, "#8a8480", 3, op=0.6)
            + ell(31, 44, 4, 8, steel, INK, 1.5) + ell(49, 44, 4, 8, steel, INK, 1.5)
            + ell(40, 58, 13, 11, steel, INK, 2)
            + circ(40, 55, 3.6, "#14100c") + path("M40 57 L40 66", stroke="#14100c", sw=3.6))


def gate_back_body():
    """A niche let into the den's wall, not a way through it: a lintel stone over it, jambs of
    dressed blocks either side and a sill standing out at its foot, its back wall sunk in shade
    under the lintel and beside the left jamb. Needs the gradient "st"."""
    b = rect(0, 0, 340, 340, "url(#st)", 24, INK, 5)
    # The sunken back wall, darker, its courses of stone behind the carving.
    b += rect(28, 30, 284, 276, "#4a443c", 6, INK, 2)
    for y in (96, 160, 224):
        b += path(f"M30 {y} L310 {y}", stroke="#34302a", sw=3)
    b += svg_strokes(28, 32, 32, 278, 270, 40, "#34302a", 1.4, (5, 12), (-20, 20), 0.45)
    # Shade cast into it by the lintel and the left jamb; light on the right jamb's inner face.
    b += rect(28, 30, 284, 30, "#000000", 4, op=0.35) + rect(28, 30, 22, 276, "#000000", 4, op=0.25)
    b += rect(300, 30, 12, 276, STONE_LIGHT, 2, op=0.25)
    # The jambs' blocks and the lintel over them, lit along their top edges.
    for x in (4, 312):
        for y0, y1 in ((30, 110), (110, 200), (200, 306)):
            b += rect(x, y0, 24, y1 - y0, STONE, 3, INK, 2) + rect(x + 2, y0 + 2, 20, 4, STONE_LIGHT, 2, op=0.6)
    b += rect(0, 0, 340, 32, STONE, 10, INK, 3) + rect(6, 3, 328, 6, STONE_LIGHT, 3, op=0.7)
    # The sill stands out of the wall at the niche's foot, lit on top, its shadow under it.
    b += rect(0, 306, 340, 30, STONE, 6, INK, 3) + rect(4, 308, 332, 6, STONE_LIGHT, 3, op=0.8)
    b += rect(8, 332, 324, 6, "#000000", 3, op=0.3)
    b += rect(50, 40, 240, 130, "#2a2420", 10, INK, 3)  # the niche of the carving
    b += circ(170, 250, 34, IRON, INK, 4) + path("M156 250 L184 250 M170 236 L170 264", stroke="#111", sw=8)
    return b


def gate_pips_body():
    return rect(0, 0, 240, 130, "#cfc6b4", 10, INK, 3) + "".join(
        g(circ(50, 50, 46, "#e8e0cc", INK, 3) + sym_pips(n), 12 + i * 76, 26, 0.72) for i, n in enumerate((3, 8, 5)))


def crank_a_body():
    return g(path("M0 0 L60 0 L60 -44", stroke="#8a8a8a", sw=12) + path("M0 0 L60 0 L60 -44", stroke="#c9c9c9", sw=5)
             + rect(48, -62, 24, 20, "#6b4a2a", 5, INK, 3) + circ(0, 0, 13, IRON, INK, 3), 30, 80)


def tin_body():
    return (rect(6, 6, 228, 108, "#7a8a98", 12, INK, 4) + rect(6, 6, 228, 22, "#5a6a78", 8)
            + path("M30 60 L210 60 M30 84 L210 84", stroke="#6a7a88", sw=3))


def tin_lid_closed():
    return rect(2, 8, 236, 44, "#a8b8c4", 12, INK, 4) + rect(104, 30, 32, 26, BRASS, 5, INK, 3) + circ(120, 42, 5, INK)


def gate_slab_body():
    return rect(0, 0, 240, 130, STONE, 10, INK, 3) + path("M20 40 L220 44 M24 90 L210 86", stroke=STONE_DARK, sw=4)


def tile_slot(n):
    """A tile's hollow on its board, in the tile's 100 x 100 box: its outline and carving, faint,
    dark under its upper rim and lit along its lower one. The room and the close-up draw it alike."""
    return (rect(14, 24, 72, 52, "#3a2a1e", 8, "#1e140c", 3) + g(TILE_LOOKS[n][1], 0, 0).replace(CREAM, "#6a5444")
            + recess(14, 24, 72, 52, 8))


def pebble_slot(n):
    """A pebble's hollow on its board, as tile_slot is a tile's."""
    return (ell(50, 52, 36, 34, "#3a3430", "#1a1612", 3)
            + g(PEBBLE_LOOKS[n][1], 0, 0).replace(CREAM, "#6a625a").replace(AMBER, "#6a625a")
            + ell(50, 42, 30, 18, "#000000", op=0.3)
            + path("M24 70 C36 86 64 86 76 70", stroke="#ffffff", sw=2.5, op=0.3))


def item_icons():
    for n, (fill, pat) in TILE_LOOKS.items():
        write(f"item/rect{n}.svg", 100, 100, tile_item(n))
        # The tile's hollow on the board: its outline and carving, faint.
        write(f"board/rect{n}_slot.svg", 100, 100, tile_slot(n))
        # The tile set in its hollow, its face flush with the board, as the room draws it.
        write(f"board/rect{n}_set.svg", 100, 100, TILES[n])

    for n, (fill, pat) in PEBBLE_LOOKS.items():
        write(f"item/round{n}.svg", 100, 100, PEBBLES_BODY[n])
        write(f"board/round{n}_slot.svg", 100, 100, pebble_slot(n))
        write(f"board/round{n}_set.svg", 100, 100, PEBBLES_BODY[n])

    # num1..num4: slate tablets with a chalk digit.
    for n in range(1, 5):
        write(f"item/num{n}.svg", 100, 100, tablet_body(n))

    # paper1: a folded scrap with a grid on it.
    body = (path("M18 14 L76 10 L84 86 L24 90 Z", PAPER, INK, 3)
            + "".join(path(f"M{26 + i * 9} {22 - i * 0.6} L{31 + i * 9} {80 - i * 0.6}", stroke="#b8a888",
                           sw=1.2) for i in range(7))
            + sym_shape(1, 40, 62, 7) + sym_shape(2, 56, 62, 7) + sym_shape(4, 70, 62, 7)
            + path("M30 30 L70 28 M31 40 L66 38", stroke="#b8a888", sw=3))
    write("item/paper1.svg", 100, 100, body)

    # key1: a steel key whose bow is a rabbit's head, light enough to read on the dark bar.
    write("item/key1.svg", 100, 100, key1_body())

    # stick1: a bundle of three twigs bound with twine.
    twig = lambda y, c: path(f"M12 {y} L88 {y - 10}", stroke=c, sw=9)
    body = (twig(58, "#6b4a2a") + twig(48, "#8a6238") + twig(68, "#5a3d22")
            + path("M44 40 L48 70 M52 38 L56 68", stroke="#d9c27a", sw=5))
    write("item/stick1.svg", 100, 100, body)
    # stick1 once its twine has burnt: no bundle any more. The three twigs lie scattered every
    # which way, crossed and splayed like sticks let fall, each with its own dark outline; the
    # middle one, with its wax plug at its tip, lies across the others; the twine has fallen off
    # them, a loose singed string curled on its own at their foot, black where it burnt through.
    body = loose_twigs_body()
    write("item/stick1_burnt.svg", 100, 100, body)

    # stick2: one hazel twig with a wax plug at its tip.
    write("item/stick2.svg", 100, 100, waxed_twig_body())
    # stick2 once its wax has melted: the hollow twig open at its tip and the crank slid out of it.
    body = (path("M8 64 L54 36", stroke="#9a7040", sw=12) + path("M8 64 L54 36", stroke="#b88a52", sw=5)
            + ell(56, 35, 6, 6, "#2a1c12") + path("M30 52 L24 41", stroke="#7a5430", sw=4)
            + path("M60 56 L86 56 L86 82", stroke="#8a8a8a", sw=8)
            + path("M60 56 L86 56 L86 82", stroke="#b9b9b9", sw=3)
            + rect(78, 78, 16, 14, "#6b4a2a", 3, INK, 2) + circ(58, 56, 7, IRON, INK, 2))
    write("item/stick2_freed.svg", 100, 100, body)

    # stick3: a carved crank handle.
    # Its own dark outline round the steel, so that near the twig's end it reads as a part apart.
    body = (path("M20 80 L20 40 L70 40 L70 22", stroke=INK, sw=15)
            + path("M20 80 L20 40 L70 40 L70 22", stroke="#8a8a8a", sw=10)
            + path("M20 80 L20 40 L70 40 L70 22", stroke="#b9b9b9", sw=4)
            + rect(60, 10, 20, 16, "#6b4a2a", 4, INK, 2.5) + circ(20, 84, 8, IRON, INK, 2))
    write("item/stick3.svg", 100, 100, body)
    write("part/crank_glint.svg", 190, 200, crank_glint_body())

    # tor1: a torch. tor2: a clay oil lamp.
    flame = lambda x, y, s: g(path("M0 -26 C10 -12 14 -2 8 8 C4 14 -4 14 -8 8 C-14 -2 -10 -12 0 -26 Z",
                                   "#f6a12a", "#b4541a", 2)
                              + path("M0 -12 C5 -4 6 2 3 7 C1 10 -1 10 -3 7 C-6 2 -5 -4 0 -12 Z", GLOW),
                              x, y, s)
    body = (path("M50 40 L50 92", stroke="#6b4a2a", sw=10) + rect(40, 36, 20, 12, RED, 3, INK, 2)
            + flame(50, 30, 1.0))
    write("item/tor1.svg", 100, 100, body)
    body = (path("M16 66 C16 86 84 86 84 66 L70 62 L30 62 Z", "#b5653c", INK, 3)
            + path("M80 64 L94 56 L86 70 Z", "#b5653c", INK, 2.5)
            + path("M40 64 C44 58 56 58 60 64", stroke=INK, sw=2.5) + flame(88, 48, 0.75))
    write("item/tor2.svg", 100, 100, body)

    # ring1: a brass door ring.
    body = (circ(50, 54, 30, "none", BRASS_DARK, 14) + circ(50, 54, 30, "none", BRASS, 9)
            + path("M36 32 C40 28 46 26 52 26", stroke=GLOW, sw=3) + rect(42, 12, 16, 16, BRASS_DARK, 3, INK, 2))
    write("item/ring1.svg", 100, 100, body)


# ---------------------------------------------------------------------------------------------
# Rooms: 800 x 480 backgrounds. The hotspot objects and item pictures stand on them separately.

def hall_backdrop(wall1, wall2, floor1, floor2, lamp=True):
    defs = (lin("wall", wall1, wall2) + lin("floor", floor1, floor2)
            + rad("lamp", GLOW, GLOW, 0.5, 0.5, 0.5, 0.55, 0) + rad("vign", "#000000", "#000000", 0.5, 0.45,
                                                                  0.75, 0, 0.55))
    body = rect(0, 0, 800, 480, "url(#wall)")
    # The burrow's arch and its packed-earth floor.
    body += path("M0 60 C160 -10 640 -10 800 60 L800 0 L0 0 Z", SOIL)
    body += path("M0 360 C200 340 600 340 800 360 L800 480 L0 480 Z", "url(#floor)")
    # Roots through the ceiling.
    for x, l, wdt in ((70, 90, 5), (150, 60, 4), (260, 110, 6), (430, 70, 4), (560, 120, 6), (690, 80, 5),
                      (760, 50, 3)):
        body += path(f"M{x} 20 C{x + 10} {20 + l * 0.4} {x - 14} {20 + l * 0.7} {x + 4} {20 + l}",
                     stroke=ROOT, sw=wdt)
    # Packed earth: tooling strokes over the wall, pebbles pressed into the floor, and the dark
    # where the wall meets the floor.
    body += svg_strokes(len(wall1) + int(wall1[1:3], 16), 0, 60, 800, 290, 170, darker(wall2, 0.35), 1.6,
                        (8, 22), (-12, 12), 0.3)
    body += svg_strokes(int(wall1[3:5], 16), 0, 60, 800, 290, 60, lighter(wall1, 0.3), 1.2, (6, 14), (-12, 12), 0.25)
    body += svg_strokes(int(floor1[1:3], 16), 0, 370, 800, 110, 90, darker(floor2, 0.3), 2.2, (3, 7), (-20, 20), 0.4)
    body += path("M0 352 C200 332 600 332 800 352 L800 372 C600 352 200 352 0 372 Z", "#000000", op=0.22)
    # Stones in the wall, each with its lit top.
    for x, y, rx in ((40, 250, 22), (740, 210, 26), (120, 330, 16), (680, 320, 18), (380, 60, 14)):
        body += ell(x, y, rx, rx * 0.6, STONE_DARK, op=0.5) + ell(x - rx * 0.2, y - rx * 0.25, rx * 0.6, rx * 0.2,
                                                                 STONE_LIGHT, op=0.25)
    if lamp:
        # The lantern's light: a glow round it, a cone widening to the floor, a pool where it lands.
        body += circ(400, 70, 140, "url(#lamp)") + ell(400, 400, 300, 50, GLOW, op=0.08)
        for spread, op in ((330, 0.05), (240, 0.05), (150, 0.06)):
            body += path(f"M384 84 L416 84 L{400 + spread} 400 L{400 - spread} 400 Z", GLOW, op=op)
        body += ell(400, 396, 200, 30, GLOW, op=0.06)
    body += rect(0, 0, 800, 480, "url(#vign)")
    return body, defs


def rug(cx, cy, rx, ry, c1, c2):
    """A braided rug on the floor, drawn flat and dim so that it reads as floor, not as a thing."""
    b = ell(cx, cy, rx, ry, c1, op=0.75)
    for k in (0.78, 0.56, 0.34):
        b += ell(cx, cy, rx * k, ry * k, "none", c2, 4, op=0.6)
    return b


# Where what hangs in a room is hung from: an iron peg driven into the earth of the ceiling just
# below the banner's 40 px band, so that no cord runs up into the band.
PEG_Y = 46


def peg_cord(x, y, colour="#d9c27a", sw=2):
    """A cord from a peg in the ceiling down to (x, y)."""
    return (path(f"M{x} {PEG_Y} L{x} {y}", stroke=colour, sw=sw)
            + circ(x, PEG_Y, 3.5, IRON, INK, 1.2) + circ(x - 1, PEG_Y - 1, 1.2, STONE_LIGHT, op=0.6))


def herb_cord(x, y):
    """The cord a bunch of drying herbs hangs from, down to (x, y) where the bunch's own picture
    (obj/herbs.svg, which answers a tap) begins."""
    return peg_cord(x, y + 4)


def herb_bunch():
    """A bunch of drying herbs, 32 x 40, tied at its top centre."""
    return (path("M17 6 L25 38 L20 39 Z", "#000000", op=0.2)
            + "".join(path(f"M16 4 L{16 + dx} 36", stroke=c, sw=3) for dx, c in
                      ((-9, "#6a7f3a"), (-4, "#7a8f4a"), (2, "#8a9f5a"), (8, "#6a7f3a"), (11, "#5a6f2a")))
            + "".join(ell(16 + dx * 0.8, 28, 2.5, 5, "#9fb060", op=0.8) for dx in (-8, -2, 5, 10))
            + rect(11, 2, 10, 5, "#b89a5a", 2, INK, 1.2))


# Capital letters as strokes on the digits' 10 x 16 grid, for the rooms' carved name boards.
LETTERS = {
    "A": "M1 15 L5 1 L9 15 M2.6 10 L7.4 10",
    "D": "M1.5 1 L1.5 15 L5 15 C10.5 15 10.5 1 5 1 Z",
    "E": "M9 1 L1.5 1 L1.5 15 L9 15 M1.5 8 L7 8",
    "H": "M1.5 1 L1.5 15 M8.5 1 L8.5 15 M1.5 8 L8.5 8",
    "L": "M1.5 1 L1.5 15 L9 15",
    "N": "M1.5 15 L1.5 1 L8.5 15 L8.5 1",
    "O": "M5 1 C0 1 0 15 5 15 C10 15 10 1 5 1 Z",
    "R": "M1.5 15 L1.5 1 L6 1 C10 1 10 8 6 8 L1.5 8 M5.5 8 L9 15",
    "T": "M1 1 L9 1 M5 1 L5 15",
    "B": "M1.5 1 L1.5 15 L6 15 C10 15 10 8 5.5 8 L1.5 8 M5.5 8 C9.5 8 9.5 1 5.5 1 L1.5 1",
    "C": "M9 3 C7 0 1 0 1 8 C1 16 7 16 9 13",
    "G": "M9 3 C7 0 1 0 1 8 C1 16 9 16 9 10 L5.5 10",
    "I": "M2.5 1 L7.5 1 M5 1 L5 15 M2.5 15 L7.5 15",
    "K": "M1.5 1 L1.5 15 M8.5 1 L1.5 9 M4 6.5 L9 15",
    "P": "M1.5 15 L1.5 1 L6 1 C10 1 10 8 6 8 L1.5 8",
    "S": "M8.5 3 C7 0 1.5 0 1.5 4 C1.5 8 8.5 7 8.5 11.5 C8.5 16 2 16 1 13",
}


def carved_word(word, cx, cy, size):
    """A word cut into wood: pale strokes over a dark groove, centred on (cx, cy)."""
    k = size / 16.0
    width = (len(word) * 13 - 3) * k
    x0, y0 = cx - width / 2, cy - size / 2
    out = ""
    for i, ch in enumerate(word):
        if ch == " ":
            continue
        d = LETTERS[ch]
        cell = f'translate({x0 + i * 13 * k:.2f} {y0:.2f}) scale({k:.4f})'
        out += f'<g transform="{cell}">' + path(d, stroke=INK, sw=3.6 / k * 1.0) + "</g>"
        out += f'<g transform="translate({x0 + i * 13 * k - 1:.2f} {y0 - 1:.2f}) scale({k:.4f})">' + path(
            d, stroke=CREAM, sw=2.0 / k * 1.0) + "</g>"
    return out


def name_board(word, cx, cy, size):
    """The board with the room's name, hung on two cords from the roots: part of the wall, so
    that the walkthrough's names for the rooms are what the player sees. Each room's board hangs
    between home (x 128 to 184) and the room's first object, so that no control stands on it."""
    k = size / 16.0
    w = (len(word) * 13 - 3) * k + 28
    h = size + 18
    x, y = cx - w / 2, cy - h / 2
    return (peg_cord(x + 14, y + 4) + peg_cord(x + w - 14, y + 4)
            + rect(x + 3, y + 5, w, h, "#000000", 6, op=0.3)
            + rect(x, y, w, h, "#8a6238", 6, INK, 3) + svg_strokes(len(word), x + 4, y + 4, w - 8, h - 8, 12,
                                                                   "#5a3d22", 1.4, (10, 24), (-3, 3), 0.5)
            + rect(x + 2, y + 2, w - 4, h * 0.4, "#ffffff", 5, op=0.12)
            + circ(x + 14, y + 6, 2.5, IRON) + circ(x + w - 14, y + 6, 2.5, IRON)
            + carved_word(word, cx, cy + 1, size))


def burrow_depth(floor_dark):
    """What makes a burrow a room rather than a wall: its sides curving away into shade on the
    left and right, the floor's packed-earth ruts running back towards the far wall, and the
    shade under the arch where the ceiling turns."""
    b = path("M0 30 C60 60 96 140 96 240 C96 300 80 340 60 372 L0 392 Z", "#000000", op=0.2)
    b += path("M0 30 C40 60 60 140 60 240 C60 300 50 340 36 376 L0 392 Z", "#000000", op=0.16)
    b += path("M800 30 C740 60 704 140 704 240 C704 300 720 340 740 372 L800 392 Z", "#000000", op=0.2)
    b += path("M800 30 C760 60 740 140 740 240 C740 300 750 340 764 376 L800 392 Z", "#000000", op=0.16)
    # The edge where each side wall meets the back one, lit a little.
    b += path("M96 90 C104 160 104 300 86 356", stroke="#ffffff", sw=2, op=0.08)
    b += path("M704 90 C696 160 696 300 714 356", stroke="#ffffff", sw=2, op=0.08)
    # Ruts in the floor, running back towards the middle of the far wall.
    ruts = ""
    for xb in range(-520, 1400, 130):
        x0 = 400 + (xb - 400) * 0.18
        ruts += f"M{x0:.1f} 356 L{xb} 480 "
    b += path(ruts, stroke=floor_dark, sw=2.5, op=0.35)
    for y, op in ((376, 0.16), (404, 0.13), (440, 0.1)):
        b += path(f"M0 {y} C200 {y - 14} 600 {y - 14} 800 {y}", stroke=floor_dark, sw=2, op=op)
    return b


def shelf(x, y, w, depth=10, thick=12, wood="#5a3a22"):
    """A shelf board seen a little from above: its lit top going back to the wall, its front
    edge, brackets under it and its shadow on the wall below."""
    return (rect(x + 4, y + thick, w, 14, "#000000", 3, op=0.22)
            + path(f"M{x + 6} {y - depth} L{x + w - 6} {y - depth} L{x + w} {y} L{x} {y} Z", lighter(wood, 0.35))
            + rect(x, y, w, thick, wood, 2, INK, 2) + path(f"M{x + 2} {y + 2} L{x + w - 2} {y + 2}",
                                                           stroke="#ffffff", sw=1.5, op=0.3)
            + "".join(path(f"M{bx} {y + thick} L{bx} {y + thick + 18} L{bx + 14} {y + thick} Z", wood, INK, 1.5)
                      for bx in (x + 18, x + w - 32)))


# Where the larder's bunches of carrots (obj/carrots.svg, their own pictures) begin: scenes.cpp
# hangs them here.
CARROTS_Y = 52


# Where the hall's floor things stand on its floor (the chest, the sack, the basket, the boot):
# the middle of each one's foot and its half width, in stage pixels, as scenes.cpp places them.
HALL_FEET = ((160, 382, 92), (350, 377, 50), (517, 377, 46), (672, 378, 46))


def hall_light_and_ground(b):
    """The hall lit by its lantern and stood on: the lantern's warm light spread across the wall,
    the line where the wall meets the floor running behind the things that stand there, and a
    soft shadow under each of them where it touches the ground."""
    out = ell(400, 170, 380, 200, "url(#hallLight)")
    out += path("M0 352 C200 344 600 344 800 352", stroke="#000000", sw=10, op=0.16)
    out += path("M0 349 C200 341 600 341 800 349", stroke="#2a1c12", sw=3, op=0.5)
    out += path("M0 355 C200 347 600 347 800 355", stroke="#c8a070", sw=1.5, op=0.25)
    for x, y, hw in HALL_FEET:
        out += ell(x + 6, y + 2, hw * 1.25, 10, "#000000", op=0.22) + ell(x + 3, y, hw * 0.95, 6, "#000000", op=0.35)
    return b + out


def box_depth(x0, y0, x1, y1, d, wood, side):
    """The depth of a box the hall shows front-on, drawn on the wall behind its picture (x0..x1,
    y0..y1 its front in stage pixels): a lit top face running back d pixels towards the room's
    middle, and the side that faces the middle in shade ("left" or "right")."""
    k = d if side == "left" else -d
    top = f"M{x0} {y0} L{x1} {y0} L{x1 - k * 0.6} {y0 - d} L{x0 - k * 0.6} {y0 - d} Z"
    out = path(top, lighter(wood, 0.25), INK, 2) + path(top, "#ffffff", op=0.18)
    if side == "left":
        face = f"M{x0} {y0} L{x0 - k * 0.6} {y0 - d} L{x0 - k * 0.6} {y1 - d} L{x0} {y1} Z"
    else:
        face = f"M{x1} {y0} L{x1 - k * 0.6} {y0 - d} L{x1 - k * 0.6} {y1 - d} L{x1} {y1} Z"
    return out + path(face, darker(wood, 0.35), INK, 2) + path(face, "#000000", op=0.2)


def rooms():
    # Things on the walls that a player may well tap, drawn apart so that they answer it.
    write("obj/lantern.svg", 32, 40, rect(4, 4, 24, 32, AMBER, 5, IRON, 3) + rect(9, 9, 14, 22, GLOW, 3, op=0.8)
          + path("M16 0 L16 4", stroke=IRON, sw=3))
    write("obj/herbs.svg", 32, 40, herb_bunch())
    # The larder dresser's cupboard door, shut fast: it rattles at a tap and holds nothing.
    write("obj/dresser_door.svg", 68, 68, rect(2, 2, 64, 64, "#4a3020", 4, INK, 1.5) + circ(10, 34, 3, BRASS))
    write("obj/carrots.svg", 48, 56, path("M24 0 L24 10", stroke="#d9c27a", sw=2)
          + "".join(carrot(12 + k * 12, 22 + (k % 2) * 6, 0.6) for k in range(3)))
    b, d = hall_backdrop("#8a6040", "#5a3d2b", "#6b4a32", "#3d2a1e")
    b += rug(400, 420, 300, 40, "#7a3f2a", "#c98a4a")
    # A lantern hangs from the middle of the hall (its cord here, the lantern itself a picture of
    # its own that answers a tap), with bunches of drying herbs beside it.
    b += peg_cord(400, 50, IRON, 3)
    b += herb_cord(318, 52) + herb_cord(520, 60)
    for x, y in ((270, 392), (600, 388), (90, 400), (710, 396)):
        b += ell(x, y, 9, 5, STONE_DARK, op=0.7)
    b += burrow_depth("#2a1c12")
    # The strongbox stands on a shelf, the cupboard on a low table whose legs the sack stands in
    # front of.
    b += shelf(562, 214, 176)
    b += (rect(326, 257, 128, 10, "#6b4a2a", 3, INK, 2) + path("M330 252 L450 252 L454 257 L326 257 Z", "#8a6238")
          + rect(334, 267, 10, 100, "#5a3a22", 2, INK, 1.5) + rect(436, 267, 10, 100, "#5a3a22", 2, INK, 1.5)
          + ell(390, 372, 74, 7, "#000000", op=0.25))
    b += name_board("HALL", 250, 74, 24)
    # Depth for the boxes seen front-on: the cupboard's and the strongbox's tops lit by the
    # lantern and their inner sides in shade, the chest's side beyond its front; and where the
    # cupboard and the strongbox stand, their shadow on the table and the shelf.
    b += box_depth(338, 118, 442, 251, 9, "#8a6238", "right")
    b += box_depth(582, 111, 718, 207, 9, "#b08a3a", "left")
    b += box_depth(74, 262, 248, 382, 9, "#6b4a2a", "right")
    b += ell(392, 254, 58, 4, "#000000", op=0.35) + ell(652, 211, 70, 4, "#000000", op=0.35)
    b = hall_light_and_ground(b)
    d += rad("hallLight", GLOW, GLOW, 0.5, 0.3, 0.5, 0.2, 0)
    write("room1.svg", 800, 480, b, d)
    b, d = hall_backdrop("#9a7048", "#6a4830", "#7a5a3a", "#4a3424")
    b += burrow_depth("#2e2014")
    # The round front door set in a ring of stones, the way out of the warren; the ring a little
    # flatter than round, so that its top stones stay clear of the banner's band.
    for i in range(16):
        a = i * math.pi / 8
        sx, sy = 410 + 100 * math.cos(a), 154 + 92 * math.sin(a)
        b += ell(sx, sy, 15, 11, STONE_DARK, INK, 1.5) + ell(sx - 3, sy - 4, 8, 3, STONE_LIGHT, op=0.35)
    b += rect(318, 250, 184, 14, STONE, 4, INK, 2) + rect(322, 250, 176, 4, STONE_LIGHT, 2, op=0.6)
    b += path("M330 264 L490 264 L560 300 L260 300 Z", "#fff3b0", op=0.07)
    # Larder shelves along the back wall, seen from a little above.
    b += shelf(0, 200, 300) + shelf(510, 200, 290)
    # The dresser the ear box stands on, its drawer pulled out of it.
    b += (rect(506, 302, 228, 92, "#5a3a22", 4, INK, 2.5) + grain(61, 510, 306, 220, 84, 14, "#3d2a1e")
          + rect(506, 302, 228, 92, "url(#floor)", 4, op=0.35)
          + path("M500 294 L740 294 L736 302 L504 302 Z", "#8a6238", INK, 2)
          + rect(512, 394, 12, 10, "#3d2a1e") + rect(716, 394, 12, 10, "#3d2a1e"))
    # Its cupboard door (obj/dresser_door.svg) is drawn over it by the room, and answers a tap.
    # The carrots hang clear of the clock in the corner.
    for x in (560, 610, 660):
        b += peg_cord(x, CARROTS_Y + 4)
    b += rug(420, 422, 320, 38, "#3f5a2e", "#9fbf55")
    # Depth for the larder's boxes, as the hall's: the tin box's and the ear box's tops lit from
    # above and their sides towards the room's middle in shade, the crate's too, and the shadow
    # each casts where it stands, on the shelf, the dresser and the floor.
    b += box_depth(219, 146, 301, 195, 8, "#5a7a9a", "right")
    b += box_depth(565, 234, 715, 292, 8, "#a8a8a0", "left")
    b += box_depth(74, 316, 170, 381, 9, "#b08a5a", "right")
    b += (ell(262, 197, 46, 4, "#000000", op=0.4) + ell(640, 294, 78, 4, "#000000", op=0.4)
          + ell(124, 384, 58, 6, "#000000", op=0.35))
    b += name_board("LARDER", 256, 72, 20)
    write("room2.svg", 800, 480, b, d)
    b, d = hall_backdrop("#66543f", "#33281e", "#54422f", "#261d14", lamp=False)
    # The deep den: glowing fungus gives the light.
    d += rad("fung", "#b0f0c0", "#b0f0c0", 0.5, 0.5, 0.5, 0.45, 0)
    for x, y in ((90, 120), (700, 140), (400, 40)):
        b += circ(x, y, 90, "url(#fung)")
    # Little glowing caps in the wall and fireflies in the dark.
    for x, y in ((40, 246), (522, 244), (770, 132), (292, 66), (30, 380)):
        b += g(path("M-6 0 C-6 -10 6 -10 6 0 Z", "#b0f0c0", op=0.8) + rect(-1.5, 0, 3, 6, "#e0f8e8", op=0.7), x, y, 1.3)
    for x, y in ((210, 90), (470, 140), (620, 40), (150, 230), (540, 330)):
        b += circ(x, y, 2.2, "#f8f0a0", op=0.9)
    b += burrow_depth("#120c08")
    # The den's ruts catch the light on their edges, so that its floor reads as trodden earth
    # going back to the far wall, not a dark band.
    ruts = ""
    for xb in range(-520, 1400, 130):
        x0 = 400 + (xb - 400) * 0.18
        ruts += f"M{x0 + 3:.1f} 356 L{xb + 7} 480 "
    b += path(ruts, stroke="#8a7458", sw=1.5, op=0.3)
    # Roots standing out of the walls in relief, lit along one edge, shadowed on the earth.
    for i, (x, ln, wdt) in enumerate(((40, 120, 8), (300, 60, 6), (540, 90, 7), (770, 110, 8))):
        b += relief_root(x, 10, ln, wdt, i + 3)
    # An oil lamp hangs from the roots between the gate and the number board (its cord here, the
    # lamp a picture of its own that answers a tap): a warm glow round it, its light falling in a
    # cone to a pool on the floor in front of the pip box.
    d += rad("denlamp", GLOW, GLOW, 0.5, 0.5, 0.5, 0.5, 0)
    b += peg_cord(522, 50, IRON, 3)
    b += circ(522, 70, 120, "url(#denlamp)")
    for spread, op in ((200, 0.05), (130, 0.05), (70, 0.06)):
        b += path(f"M508 90 L536 90 L{522 + spread} 390 L{522 - spread} 390 Z", GLOW, op=op)
    b += ell(500, 392, 230, 36, GLOW, op=0.12) + ell(500, 392, 130, 20, GLOW, op=0.1)
    # The boxes on a shelf of root, the pip box on a block of stone.
    b += shelf(552, 250, 240, 8, 10, "#3d2a1e")
    b += (rect(338, 326, 124, 52, STONE_DARK, 6, INK, 2) + rect(338, 326, 124, 10, STONE, 4)
          + svg_strokes(62, 342, 338, 116, 36, 10, "#2a2420", 1.4, (6, 14), (-20, 20), 0.4)
          + ell(400, 380, 70, 6, "#000000", op=0.3))
    # Depth for the den's boxes, as the hall's: the moon box's, the weather box's and the pip box's
    # tops lit by the lamp and their sides in shade, and each one's shadow on the shelf of root
    # and the block of stone.
    b += box_depth(565, 179, 665, 246, 8, "#4a4a7a", "left")
    b += box_depth(689, 184, 779, 241, 8, "#7aa08a", "left")
    b += box_depth(349, 258, 451, 320, 8, "#d8d0c0", "left")
    b += (ell(615, 249, 54, 4, "#000000", op=0.45) + ell(734, 244, 48, 4, "#000000", op=0.45)
          + ell(400, 323, 56, 4, "#000000", op=0.4))
    b += name_board("ROOT DEN", 253, 72, 14)
    write("room3.svg", 800, 480, b, d)


# ---------------------------------------------------------------------------------------------
# Hotspot objects. Each is drawn in its own box and stands both small in its room and near in
# its close-up.

SHEEN = linear_gradient("sheen", [(0, "#ffffff", 0.38), (1, "#ffffff", 0)])
HOLLOW = rad("hollow", "#4a3420", "#0e0906", 0.5, 0.35, 0.75)


SHADE = linear_gradient("shade", [(0, "#000000", 0), (0.55, "#000000", 0.08), (1, "#000000", 0.38)])


def boxed(x, y, w, h, fill, rx=12, sw=5):
    """A box's body with depth: its shadow on the wall behind, lower right, the face darkening
    towards its foot away from the lantern, a lit rim along its top and left, a dark one along its
    foot. Needs SHADE and SHEEN."""
    return (rect(x + 4, y + 6, w, h, "#000000", rx, op=0.16) + rect(x + 7, y + 10, w, h, "#000000", rx, op=0.12)
            + rect(x, y, w, h, fill, rx, INK, sw) + rect(x, y, w, h, "url(#shade)", rx)
            + sheen(x + sw / 2, y + sw / 2, w - sw, h * 0.7, rx)
            + path(f"M{x + rx} {y + sw} L{x + w - rx} {y + sw} M{x + sw} {y + rx} L{x + sw} {y + h - rx}",
                   stroke="#ffffff", sw=2.5, op=0.35)
            + path(f"M{x + rx} {y + h - sw} L{x + w - rx} {y + h - sw}", stroke="#000000", sw=3, op=0.3))


def recess(x, y, w, h, rx=8):
    """A panel set into a face: shadow under its upper rim, light on its lower one."""
    return (path(f"M{x + rx * 0.6} {y + 2.5} L{x + w - rx * 0.6} {y + 2.5}", stroke="#000000", sw=5, op=0.28)
            + path(f"M{x + 2.5} {y + rx * 0.6} L{x + 2.5} {y + h - rx * 0.6}", stroke="#000000", sw=3, op=0.2)
            + path(f"M{x + rx * 0.6} {y + h - 1.5} L{x + w - rx * 0.6} {y + h - 1.5}", stroke="#ffffff", sw=2, op=0.3))


def sheen(x, y, w, h, rx=0):
    """Light from the lantern above on the top of a face; needs SHEEN."""
    return rect(x, y, w, h * 0.45, "url(#sheen)", rx)


def grain(seed, x, y, w, h, count=40, colour="#3d2a1e"):
    return svg_strokes(seed, x, y, w, h, count, colour, 1.6, (10, 26), (-4, 4), 0.35)


def hollow(x, y, w, h, rx=10):
    """The inside of an opened box: dark, lit from above, with a little straw in the bottom.
    Needs HOLLOW."""
    return (rect(x, y, w, h, "url(#hollow)", rx, INK, 3)
            + path(f"M{x + w * 0.1} {y + h * 0.86} C{x + w * 0.3} {y + h * 0.74} {x + w * 0.7} {y + h * 0.8} "
                   f"{x + w * 0.9} {y + h * 0.86} L{x + w * 0.9} {y + h * 0.93} L{x + w * 0.1} {y + h * 0.93} Z",
                   "#c9a877", op=0.75)
            + rect(x, y, w, h * 0.18, "#000000", rx, op=0.3))


# How much of an opened lock's plate is its hollow; the rest is the sill its dials have dropped to.
HOLLOW_PART = 0.58
# Where each opened box offers its reward, as fractions of the box's height (its centre and its
# size): the middle of its hollow, so that the dials on the sill stay in sight. kRoomStates in
# scenes.cpp and the locks' rows in puzzles.cpp carry these figures, rounded: change them together
# (python3 -c "import make_art as m; m.objects(); print(m.REWARD_SPOTS)" in this folder lists them).
REWARD_SPOTS = {}


def opened_front(x, y, w, h, rx, setname, points, r, faces):
    """An opened lock's front: the hollow in the upper part of its plate, and below it the sill
    its dials have dropped onto, each standing on the face that opened it. The room and the
    close-up show this same picture, so an opened lock reads as solved, not as a blank box."""
    hh = round(h * HOLLOW_PART)
    sy, sh = y + hh, h - hh
    xs = [px for px, _ in points]
    small = min(r * 0.62, sh * 0.4)
    # The dials keep their order and spacing, squeezed onto the sill if they stood wider apart.
    span = max(xs) - min(xs)
    room_for = w - 2 * small - 12
    k = 1.0 if span <= room_for or span == 0 else room_for / span
    mid = (max(xs) + min(xs)) / 2
    sill_points = [(x + w / 2 + (px - mid) * k, sy + sh / 2 + 1) for px in xs]
    return (hollow(x, y, w, hh, rx)
            + rect(x, sy, w, sh, "#3a2a1e", min(rx, 8), INK, 3) + recess(x, sy, w, sh, min(rx, 8))
            + path(f"M{x + 4} {sy + 2} L{x + w - 4} {sy + 2}", stroke="#ffffff", sw=2, op=0.25)
            + dials_at(setname, sill_points, small, faces))


def lock_pair(name, w, h, shell, plate, setname, points, r, faces, extra="", defs="", open_extra=None,
              under=""):
    """A dial lock's box closed, its dials at rest on their first symbols, and open, its plate
    gone, its hollow showing and its dials on the faces that opened it: the room and the close-up
    draw the same two pictures. `under` is carving on the plate that the dials stand over, as the
    close-up's own dials stand over its picture."""
    px, py, pw, ph, prx, pc = plate
    closed = (shell + rect(px, py, pw, ph, pc, prx) + recess(px, py, pw, ph, prx) + sheen(px, py, pw, ph, prx)
              + under + dials_at(setname, points, r) + extra)
    opened = (shell + opened_front(px, py, pw, ph, prx, setname, points, r, faces)
              + (extra if open_extra is None else open_extra))
    hh = round(ph * HOLLOW_PART)
    REWARD_SPOTS[name] = ((py + hh / 2) / h, hh * 0.86 / h)
    write(f"{name}.svg", w, h, closed, defs + SHADE + SHEEN + FACE_DEFS)
    write(f"{name}_open.svg", w, h, opened, defs + SHADE + SHEEN + HOLLOW + FACE_DEFS)


def dial_row(x0, dx, y, n):
    return [(x0 + dx * i, y) for i in range(n)]


CHEST_DIALS = [(89 + 70 * c, 61 + 70 * r) for r in range(4) for c in range(6)]
CHEST_SILL = [(180 + 32 * c, 204 + 32 * r) for r in range(4) for c in range(6)]


def chest_front(open_):
    """The chest's front, 520 x 340: wood between two iron bands, its 24 dials six by four."""
    b = rect(4, 4, 512, 332, "url(#wood)", 16, INK, 6) + grain(27, 40, 14, 440, 310, 60)
    b += sheen(4, 4, 512, 332, 16)
    if open_:
        # The hollow above, and the 24 dials dropped six by four onto the sill below it, on the
        # pattern that opened them.
        b += hollow(44, 20, 432, 160, 12)
        b += rect(44, 184, 432, 136, "#3a2a1e", 10, INK, 3) + recess(44, 184, 432, 136, 10)
        b += "".join(rect(x - 15, y - 15, 30, 30, "#1e140c", 6, INK, 1.5) for x, y in CHEST_SILL)
        b += dials_at("shape", CHEST_SILL, 13.5, CHEST_PATTERN)
    else:
        for x, y in CHEST_DIALS:
            b += rect(x - 31, y - 31, 62, 62, "#1e140c", 10, INK, 2)
        b += dials_at("shape", CHEST_DIALS, 29)
    b += "".join(rect(x, 4, 20, 332, IRON, 3, INK, 2) + rect(x + 3, 8, 5, 324, "#8a8480", 2, op=0.6)
                 for x in (12, 488))
    return b


def chest_lid(open_):
    """The chest's wooden lid seen from the front, 240 x 28: shut, its edge over the front; open,
    raised on its hinges, its dark inside showing. The hall and the close-up draw it alike."""
    if open_:
        return (rect(8, 0, 224, 28, "#3a2616", 8, INK, 3) + grain(29, 14, 3, 212, 22, 10, "#24170c")
                + rect(8, 20, 224, 8, "#000000", 4, op=0.35)
                + "".join(rect(x, 18, 14, 10, IRON, 2, INK, 1.5) for x in (34, 192)))
    return (rect(0, 0, 240, 28, "#7a5430", 10, INK, 3) + grain(28, 6, 3, 228, 22, 14) + sheen(0, 0, 240, 28, 10)
            + path("M6 25 L234 25", stroke="#000000", sw=4, op=0.35)
            + "".join(rect(x, 0, 10, 28, IRON, 2, INK, 1.5) for x in (6, 224)))


def chest_room(open_):
    """The chest as it stands in the hall, 300 x 200: its lid above the same front, scaled, and
    the little tin on the floor at its left, as the close-up shows them."""
    b = soft_shadow(178, 194, 124, 9) + soft_shadow(30, 196, 28, 4)
    b += g(chest_lid(open_), 58, 17)
    b += g(chest_front(open_), 58, 44, 240 / 520)
    b += path("M62 196 L294 196", stroke="#000000", sw=4, op=0.35)
    b += g(tin_body() + g(tin_lid_closed(), 0, -28), 4, 166, 50 / 240)
    return b


def chest_tin_open():
    """The tin beside the chest with its lid off and standing up: the lid's own picture, small, as
    the close-up shows it large."""
    return g(tin_body(), 4, 166, 50 / 240) + g(tin_lid_body(), 4, 126, 50 / 240)


def objects():
    defs_wood = lin("wood", "#a87a4a", "#6b4a2a")
    defs_brass = lin("brass", "#e8c870", "#9a7a30")

    # p1 objects.
    write("obj/chest.svg", 300, 200, chest_room(False), defs_wood + SHEEN + SHADE + FACE_DEFS)
    write("obj/chest_open.svg", 300, 200, chest_room(True), defs_wood + SHEEN + SHADE + HOLLOW + FACE_DEFS)
    write("obj/chest_tin_open.svg", 300, 200, chest_tin_open(), SHEEN)
    write("part/chest_front.svg", 520, 340, chest_front(False), defs_wood + SHEEN + FACE_DEFS)
    write("part/chest_front_open.svg", 520, 340, chest_front(True), defs_wood + SHEEN + HOLLOW + FACE_DEFS)
    REWARD_SPOTS["part/chest_front"] = ((20 + 160 / 2) / 340, 160 * 0.86 / 340)  # its hollow, 20 to 180
    write("part/chest_lid.svg", 240, 28, chest_lid(False), SHEEN)
    write("part/chest_lid_open.svg", 240, 28, chest_lid(True))

    sack_base = (soft_shadow(100, 184, 80, 10)
                 + path("M30 180 C0 120 20 60 60 50 L140 50 C180 60 200 120 170 180 Z", "#c9a877", INK, 4)
                 + svg_strokes(7, 30, 70, 140, 100, 40, "#a88a5a", 1.4, (6, 12), (-30, 30), 0.5)
                 + path("M60 120 L140 118 M56 150 L146 146", stroke="#a88a5a", sw=3))
    sack_base += (path("M120 56 C170 70 186 130 168 178 L120 178 C150 130 146 80 120 56 Z", "#000000", op=0.2)
                  + path("M52 70 C32 100 30 140 40 170", stroke="#f3e0b0", sw=6, op=0.35))
    sack = (sack_base + path("M60 50 C70 30 130 30 140 50", "#b0905e", INK, 4)
            + path("M70 48 C90 56 110 56 130 48", stroke="#6b4a2a", sw=5))
    write("obj/sack.svg", 200, 200, sack)
    basket = (soft_shadow(100, 182, 76, 9)
              + path("M20 80 L180 80 L160 180 L40 180 Z", "#c08a4a", INK, 4)
              + "".join(path(f"M{28 + i * 8} {96 + i * 20} L{172 - i * 8} {96 + i * 20}", stroke="#8a5a2a",
                             sw=5) for i in range(4))
              + path("M30 80 C30 10 170 10 170 80", stroke="#8a5a2a", sw=10)
              + path("M36 76 C38 24 100 14 130 24", stroke="#d8aa6a", sw=3, op=0.6)
              + ell(100, 80, 80, 12, "#6a4422", INK, 3) + ell(100, 83, 66, 7, "#2b1d14", op=0.55)
              + path("M120 84 L170 84 L152 178 L120 178 Z", "#000000", op=0.18)
              + path("M34 90 L46 172", stroke="#f0c890", sw=4, op=0.35))
    write("obj/basket.svg", 200, 200, basket)

    cup_shell = (boxed(10, 10, 220, 280, "url(#wood)", 10) + grain(25, 16, 16, 208, 270, 50)
                 + path("M14 288 L226 288", stroke="#2b1d14", sw=4, op=0.5))
    # The key it holds, drawn small: the steel key with its rabbit's-head bow; round it the door's
    # carving, a moulded frame with the four foods of its dials cut in roundels at its corners, so
    # that the den's strip of the same foods on the same faces reads as this cupboard's.
    # The moulding lies under the dials, so that each dial shows whole over it, the end ones too.
    lock_pair("obj/cupboard", 240, 300, cup_shell, (26, 26, 188, 248, 8, "#7a5430"), "picture",
              dial_row(52, 45, 150, 4), 21, (3, 4, 1, 2), g(key1_body(), 79, 35, 0.7), defs_wood,
              # Open, its door's key emblem goes with the door: a key drawn in the hollow would
              # look like one still to take.
              open_extra="", under=cupboard_carving())

    sb_shell = (boxed(10, 10, 240, 170, "url(#brass)", 16)
                + "".join(circ(x, y, 4, BRASS_DARK, INK, 1.5) + circ(x - 1, y - 1, 1.5, "#fff4c8")
                          for x, y in ((22, 22), (238, 22), (22, 168), (238, 168))))
    lock_pair("obj/strongbox", 260, 190, sb_shell, (24, 24, 212, 142, 10, "#b08a3a"), "digit",
              dial_row(70, 60, 95, 3), 24, (9, 8, 4), carrot(222, 34, 0.45), defs_brass)

    # The sampler: its stitched border and the strongbox's carrot; the digits it is stitched with
    # show in the room once it has been looked at near.
    sampler = (rect(9, 10, 208, 168, "#000000", 8, op=0.25) + rect(6, 6, 208, 168, "#6b4a2a", 8, INK, 4)
               + grain(46, 8, 8, 204, 164, 16, "#3d2a1e") + rect(6, 6, 208, 168, "url(#shade)", 8)
               + path("M12 10 L208 10 M10 12 L10 168", stroke="#c9a070", sw=2, op=0.5)
               + rect(20, 20, 180, 140, CREAM, 4) + recess(20, 20, 180, 140, 4)
               + svg_strokes(15, 24, 40, 172, 100, 60, "#d8c8a0", 1.2, (3, 6), (40, 50), 0.8)
               + "".join(path(f"M{24 + i * 12} 28 L{30 + i * 12} 34 L{36 + i * 12} 28", stroke=MOSS, sw=2)
                         for i in range(14))
               + "".join(path(f"M{24 + i * 12} 152 L{30 + i * 12} 146 L{36 + i * 12} 152", stroke=MOSS, sw=2)
                         for i in range(14))
               + carrot(44, 92, 0.55))
    # Before it has been looked at near, a linen cloth hangs over the sampler from a nail above
    # it, hiding the stitching right of the carrot: the player lifts it by looking near, and from
    # then on the room shows the digits.
    cloth = (path("M68 26 C100 22 170 22 206 26 L208 166 C186 176 162 160 140 170 C116 178 92 162 64 170 Z",
                  "#000000", op=0.22)
             + path("M62 20 C100 16 170 16 204 20 L202 160 C182 170 160 154 136 164 C112 172 88 156 66 164 Z",
                    "#e8dcc0", INK, 3)
             + "".join(path(f"M{x} 24 C{x + 6} 70 {x - 6} 120 {x + 2} {158 + (x % 3) * 3}", stroke="#b8a680", sw=3,
                            op=0.7) for x in (84, 114, 144, 174, 194))
             + path("M64 24 C100 20 170 20 202 24", stroke="#ffffff", sw=3, op=0.5)
             + circ(78, 16, 3.5, IRON, INK, 1.5) + circ(190, 16, 3.5, IRON, INK, 1.5))
    write("obj/sampler.svg", 220, 180, sampler + cloth, SHADE)
    # Once looked at near, the same cloth is rolled up under its two nails and tied there, as the
    # close-up shows it: the room and the close-up tell the same story, the cloth lifted, not gone.
    write("obj/sampler_read.svg", 220, 180,
          sampler + "".join(digit_centered(n, 90 + i * 42, 92, 46, RED, 2.6) for i, n in enumerate((9, 8, 4)))
          + rolled_cloth(62, 204, 22, 1.0), SHADE)

    boot = (soft_shadow(118, 190, 84, 8)
            + path("M60 20 L130 20 L130 130 C180 130 196 150 196 176 L196 188 L40 188 L40 150 C50 120 60 100 60 20 Z",
                   "#6b3f2a", INK, 4)
            + path("M70 30 L72 120", stroke="#9a6a4a", sw=4, op=0.6)
            + ell(95, 22, 36, 10, "#2b1d14", INK, 3)
            + path("M70 60 L120 60 M70 80 L120 80 M70 100 L120 100", stroke="#d9c27a", sw=3)
            + rect(40, 176, 156, 12, "#3d2a1e")
            + path("M112 24 L130 20 L130 130 C168 132 190 146 194 170 L150 170 C150 150 130 140 112 136 Z",
                   "#000000", op=0.2)
            + path("M140 140 C170 140 186 152 190 168", stroke="#d8a070", sw=3, op=0.45))
    write("obj/boot.svg", 200, 200, boot)

    # p2 objects.
    door = (circ(206, 208, 190, "#000000", op=0.2) + circ(200, 200, 190, "#3d2a1e", INK, 6)
            + circ(200, 200, 190, "url(#doorshade)") + circ(200, 200, 170, "#4f7a3a", INK, 4)
            + "".join(path(f"M{200 + 170 * math.cos(a):.1f} {200 + 170 * math.sin(a):.1f} L200 200",
                           stroke="#3f6a2e", sw=4) for a in [i * math.pi / 6 for i in range(12)])
            + path("M60 120 C90 60 150 34 200 30", stroke="#8fbf6a", sw=6, op=0.5)
            + circ(200, 200, 170, "url(#doorshade)")
            + svg_strokes(45, 40, 40, 320, 320, 60, "#2f5a22", 1.4, (8, 20), (-70, 70), 0.4)
            + rim_light(200, 200, 176, "#d8f0a0", 4, 0.35)
            + circ(200, 200, 40, "url(#brass)", INK, 4) + circ(200, 200, 22, "#3d2a1e", INK, 3)
            + path("M184 186 C190 180 200 178 208 180", stroke="#fff4c8", sw=3, op=0.6)
            + ring_socket(20, 20)
            + daylight_seam(200, 200, 182))
    write("obj/frontdoor.svg", 400, 400, door,
          defs_brass + rad("doorshade", "#000000", "#000000", 0.38, 0.34, 0.7, 0, 0.45))

    crate = (soft_shadow(120, 184, 112, 8) + rect(10, 30, 220, 150, "#b88a52", 6, INK, 4)
             + grain(9, 14, 34, 212, 142, 40, "#8a6238")
             + "".join(rect(10, y, 220, 8, "#8a6238") for y in (70, 110, 150))
             + path("M20 40 L220 170 M220 40 L20 170", stroke="#8a6238", sw=8)
             + rect(10, 30, 220, 150, "url(#shade)", 6)
             + path("M16 36 L224 36", stroke="#f0d09a", sw=3, op=0.5)
             + rect(10, 30, 220, 150, "none", 6, INK, 4))
    write("obj/crate.svg", 240, 200, crate, SHADE)

    spice_shell = (boxed(10, 20, 260, 150, "#5a7a8a", 14)
                   + svg_strokes(41, 16, 26, 248, 138, 24, "#3a5a6a", 1.2, (4, 10), (-6, 6), 0.4)
                   + path("M120 20 L120 6 L160 6 L160 20", stroke=INK, sw=5))
    lock_pair("obj/spicebox", 280, 180, spice_shell, (22, 32, 236, 126, 10, "#6a8a9a"), "digit",
              dial_row(60, 54, 95, 4), 22, (3, 8, 6, 7))

    tb_front = rect(10, 10, 300, 200, "url(#wood)", 12, INK, 5) + grain(11, 16, 16, 288, 188, 40)
    tb_front += rect(26, 26, 268, 168, "#6a4a2c", 8) + sheen(10, 10, 300, 200, 12)
    tb_front += rect(10, 10, 300, 200, "url(#shade)", 12)
    tb_front += "".join(rect(40 + (i % 2) * 130, 40 + (i // 2) * 78, 110, 66, "#3a2a1e", 8, "#1e140c", 3)
                        + recess(40 + (i % 2) * 130, 40 + (i // 2) * 78, 110, 66)
                        for i in range(4))
    # The board near is its front with each hollow's slot drawn over it, where its tile goes; the
    # room draws the same, in one picture.
    write("part/tileboard_front.svg", 320, 220, tb_front, defs_wood + SHEEN + SHADE)
    tb_slots = "".join(in_hollow(tile_slot(i + 1), (40 + (i % 2) * 130, 40 + (i // 2) * 78, 110, 66), (14, 24, 72, 52))
                       for i in range(4))
    write("obj/tileboard.svg", 320, 220, tb_front + tb_slots, defs_wood + SHEEN + SHADE)
    # The tiles standing in their hollows, one picture each, and the board lifted away once full.
    for i in range(4):
        write(f"obj/tileboard_rect{i + 1}.svg", 320, 220,
              in_hollow(TILES[i + 1], (40 + (i % 2) * 130, 40 + (i // 2) * 78, 110, 66), (14, 24, 72, 52)))
    write("obj/tileboard_open.svg", 320, 220, cavity_body(320, 220), CAVITY_DEFS)

    portrait_frame = (rect(9, 10, 268, 188, "#000000", 8, op=0.25) + rect(6, 6, 268, 188, "url(#brass)", 8, INK, 4)
                      + path("M12 10 L268 10 M10 12 L10 188", stroke="#fff4c8", sw=2, op=0.5)
                      + rect(20, 20, 240, 160, "#e8d8b0", 4) + recess(20, 20, 240, 160, 4))
    portrait_frame += rect(20, 130, 240, 50, "#9fbf55", op=0.6)
    rabbits = "".join(g(sym_ears(n), 22 + i * 29.5, 70, 0.3) for i, n in enumerate(PORTRAIT_EARS))
    # Seen from across the larder the glass throws back the lantern's light over the ears; near,
    # they read plainly, and from then on the room shows them too.
    # The glare lies over the whole row of rabbits, heads and ears alike, so that no ear can be
    # told up from down before the portrait has been looked at near.
    # It is dust on the glass: a grey film over the whole picture, thickest over the row of ears,
    # with one corner wiped clean by a paw over the grass, where there is nothing to read, so that
    # the film reads as a film over a picture that wants a nearer look.
    dust = "#d2c8ae"
    glare = (path("M20 20 L260 20 L260 180 L96 180 Q86 140 20 132 Z", dust, op=0.72)
             + rect(20, 60, 240, 46, dust, 0, op=0.75)
             + "".join(circ(30 + (k * 53) % 228, 26 + (k * 37) % 100, 1.6, "#8a7e66", op=0.5) for k in range(26))
             + path("M30 40 L120 34 M150 118 L250 110", stroke="#f0e8d4", sw=4, op=0.5)
             + path("M20 132 Q86 140 96 180", stroke="#a89c80", sw=3, op=0.7)
             + path("M28 142 Q70 150 78 176 M24 156 Q50 160 56 178", stroke="#ffffff", sw=2, op=0.35))
    # Under the glare only the rabbits' heads show through, all alike, and no ear at all.
    heads = "".join(g(ell(50, 56, 24, 22, "#c9b6a0", INK, 2.5), 22 + i * 29.5, 70, 0.3) for i in range(8))
    write("obj/portrait.svg", 280, 200, portrait_frame + heads + glare + sheen(20, 20, 240, 160, 4),
          defs_brass + SHEEN)
    write("obj/portrait_read.svg", 280, 200, portrait_frame + rabbits, defs_brass)

    jars = rect(0, 150, 300, 12, "#4a3020") + "".join(g(jar_body(c), 20 + i * 70, 40, 0.9) for i, c in
                                                      enumerate(JAR_COLOURS))
    # From across the larder the lantern's light on the jars' glass lies over their labels; near,
    # they read, and from then on the room shows them too.
    # From across the larder a muslin cloth is laid over the row's middle, below the lids, hiding
    # every label but for the labels' lower edges under its fringed hem, where nothing is written:
    # jars with labels under a cloth, to be looked at near.
    def jar_cloth():
        body = "M8 56 L292 56 L292 106 L10 106 Z"
        out = g(path(body, "#000000", op=0.2), 2, 4) + path(body, "#e4dcc6", INK, 2)
        out += "".join(path(f"M{x} 58 C{x + 4} 74 {x - 3} 90 {x + 2} 104", stroke="#b8ad94", sw=2.2, op=0.8)
                       for x in range(30, 290, 26))
        out += path("M8 60 L292 60", stroke="#ffffff", sw=3, op=0.5)
        out += path("M10 104 " + " ".join(f"L{14 + k * 12} {104 + (3 if k % 2 else 0)}" for k in range(24)),
                    stroke="#b8ad94", sw=1.5)
        return out
    jar_glare = jar_cloth()
    write("obj/jars.svg", 300, 170, jars + jar_glare)
    write("obj/jars_read.svg", 300, 170, jars + "".join(
        digit_centered(n, 20 + i * 70 + 27, 40 + 54, 30, INK, 3.0) for i, n in enumerate(JAR_DIGITS)))

    pot = (soft_shadow(100, 170, 80, 8) + ell(100, 70, 84, 18, "#2b2b2b", INK, 4)
           + path("M18 70 C18 190 182 190 182 70 Z", "#3a3a3a", INK, 4)
           + path("M34 90 C36 130 60 160 90 166", stroke="#6a6a6a", sw=5, op=0.6)
           + path("M14 90 L-2 80 M186 90 L202 80", stroke=INK, sw=8) + ell(100, 72, 70, 12, "#5a3a22")
           + ell(100, 74, 60, 8, "#2b1d14", op=0.5)
           + path("M22 68 C40 58 80 54 100 54", stroke="#9a9a9a", sw=3, op=0.6)
           + path("M130 96 C150 120 150 150 130 166", stroke="#000000", sw=14, op=0.25)
           + ell(60, 110, 8, 20, "#ffffff", op=0.12))
    write("obj/pot.svg", 200, 180, pot)

    ear_shell = boxed(10, 20, 380, 150, "#c9b6a0", 16) + grain(42, 16, 26, 368, 138, 30, "#8a7660")
    lock_pair("obj/earbox", 400, 180, ear_shell, (24, 34, 352, 122, 10, "#b8a48c"), "ears",
              dial_row(46, 44, 95, 8), 20, PORTRAIT_EARS, rabbit_head(True, 360, 52, 0.35))

    # The drawer pulled open, its inside showing: the larder and the close-up draw it alike.
    drawer_open = (rect(10, 10, 240, 100, "url(#wood)", 8, INK, 5) + rect(30, 30, 200, 64, "#2a1c12", 6, INK, 3)
                   + path("M14 96 L246 96 L258 176 L2 176 Z", "#8a6238", INK, 4)
                   + path("M30 100 L230 100 L238 150 L22 150 Z", "#3a2818", INK, 3)
                   + rect(2, 150, 256, 28, "url(#wood)", 6, INK, 4)
                   + rect(110, 156, 40, 14, "url(#brass)", 6, INK, 2))
    write("obj/drawer_open.svg", 260, 190, drawer_open, defs_wood + defs_brass)

    # p3 objects.
    pebbleboard = (soft_shadow(160, 206, 150, 10) + ell(160, 110, 150, 100, STONE, INK, 5)
                   + ell(160, 110, 130, 84, STONE_LIGHT)
                   + svg_strokes(14, 50, 40, 220, 140, 50, STONE_DARK, 1.4, (4, 10), (-60, 60), 0.4)
                   + ell(130, 60, 70, 22, "#ffffff", op=0.18)
                   + "".join(ell(100 + (i % 2) * 120, 70 + (i // 2) * 80, 36, 32, "#3a3430", "#1a1612", 3)
                             for i in range(4)))
    pebbleboard += (ell(160, 110, 150, 100, "none", "#000000", 6, op=0.18)
                    + path("M30 90 C50 30 150 8 250 30", stroke="#ffffff", sw=4, op=0.3))
    write("part/pebbleboard_front.svg", 320, 220, pebbleboard)
    pb_slots = "".join(in_hollow(pebble_slot(i + 1), (64 + (i % 2) * 120, 38 + (i // 2) * 80, 72, 64), (14, 18, 72, 68))
                       for i in range(4))
    write("obj/pebbleboard.svg", 320, 220, pebbleboard + pb_slots)
    for i in range(4):
        write(f"obj/pebbleboard_round{i + 1}.svg", 320, 220,
              in_hollow(PEBBLES_BODY[i + 1], (100 + (i % 2) * 120 - 36, 70 + (i // 2) * 80 - 32, 72, 64),
                        (14, 18, 72, 68)))
    write("obj/pebbleboard_open.svg", 320, 220, cavity_body(320, 220), CAVITY_DEFS)

    pip_shell = (boxed(10, 20, 260, 160, STONE, 12)
                 + svg_strokes(43, 16, 26, 248, 148, 40, STONE_DARK, 1.4, (4, 10), (-60, 60), 0.45)
                 + path("M30 168 C90 156 190 180 250 166", stroke=STONE_DARK, sw=3))
    # Its emblem, as each box bears its clue's: a knot of the root gate's roots, for the pips
    # carved behind them.
    pip_emblem = (rect(226, 38, 30, 30, "#3a2a1e", 5, INK, 2)
                  + "".join(path(f"M{x} 40 C{x + 4} 50 {x - 4} 56 {x + 1} 66", stroke="#8a5a32", sw=3.2)
                            for x in (233, 241, 249))
                  + path("M228 53 C236 49 246 57 254 52", stroke="#a06a3a", sw=3))
    lock_pair("obj/pipbox", 280, 190, pip_shell, (24, 34, 232, 132, 8, STONE_LIGHT), "pips",
              dial_row(70, 70, 100, 3), 26, (3, 8, 5), pip_emblem,
              # Open, the emblem goes with the plate, clear of the hollow it would stand over.
              open_extra="")

    # The number board as it hangs in the den: the near view's panel, openings and shutter,
    # drawn at two thirds; a tablet in each filled opening; the shutter ajar once the fourth is in;
    # the pictures behind it once it has been seen open.
    room_board = lambda body: g(body, 0, 6.7, 2 / 3)
    write("obj/numberboard.svg", 400, 240, room_board(numberboard_body() + shutter_at(0)))
    for k in range(1, 5):
        write(f"obj/numberboard_num{k}.svg", 400, 240, room_board(g(tablet_in_opening(k), OPENING_X[k - 1], 40)))
    write("obj/numberboard_ajar.svg", 400, 240, room_board(numberboard_body() + shutter_at(12) + glint_body(120, 226)))
    write("obj/numberboard_done.svg", 400, 240, room_board(numberboard_body() + g(board_pictures_body(), 120, 226)), FACE_DEFS)

    moon_shell = (boxed(10, 20, 240, 160, "#3a3550", 14)
                  + "".join(circ(x, y, 1.6, "#f4efc8", op=0.7) for x, y in ((30, 176), (120, 174), (243, 120)))
                  + path("M212 38 A16 16 0 1 0 232 62 A13 13 0 0 1 212 38 Z", "#f4efc8"))
    lock_pair("obj/moonbox", 260, 190, moon_shell, (24, 34, 212, 132, 10, "#4a4568"), "moon",
              dial_row(66, 64, 100, 3), 24, (1, 2, 3))

    # The root gate as it stands in the den, drawn from the same parts as near: roots over the
    # wall; the wall with its slab once the key has parted them; the carving once the slab rose.
    d = lin("st", STONE_LIGHT, STONE_DARK)
    write("obj/rootgate.svg", 340, 340, gate_back_body() + g(gate_slab_body(), 50, 40) + gate_half(False)
          + g(gate_half(True), 170, 0) + g(gate_plate_body(), 130, 130), d)
    write("obj/rootgate_parted.svg", 340, 340, gate_back_body() + g(gate_slab_body(), 50, 40), d)
    write("obj/rootgate_done.svg", 340, 340, gate_back_body() + g(gate_pips_body(), 50, 40)
          + g(crank_a_body(), 140, 170), d)

    mushrooms = (soft_shadow(100, 178, 80, 10) + circ(100, 120, 90, "url(#glowm)")
                 + mushroom(60, 140, 1.6) + mushroom(140, 150, 1.1) + mushroom(110, 100, 0.9))
    write("obj/mushrooms.svg", 200, 200, mushrooms, rad("glowm", "#b0f0c0", "#b0f0c0", 0.5, 0.5, 0.5, 0.35, 0))

    # The round window as near: night sky and stars; the moons it shows once looked at near.
    window = (circ(110, 110, 100, "#3d2a1e", INK, 5) + circ(110, 110, 84, "#1c2448")
              + "".join(circ(x, y, 2.5, "#f4efc8") for x, y in ((60, 60), (150, 56), (80, 168), (150, 160), (110, 40)))
              + rim_light(110, 110, 92, "#e0c090", 4, 0.5))
    # From across the den the fungus's glow on the glass lies over the moons; near, they show.
    # Until then frost lies on the glass: a pale film with its ferns over the whole pane, the
    # window's two bars and the moons' glow behind them showing through only as a blur, and a
    # thinner rim where the frame's warmth has kept it off, the night sky's edge showing there.
    window_glare = (circ(110, 110, 76, "#dbe8f0", op=0.86)
                    + "".join(path(f"M{x} 30 L{x} 190", stroke="#3d2a1e", sw=6, op=0.25) for x in (83, 137))
                    + "".join(circ(56 + i * 54, 108, 16, "#f4efc8", op=0.22) for i in range(3))
                    + "".join(path(f"M{110 + 70 * c} {110 + 70 * s_} Q{110 + 40 * c - 12 * s_} {110 + 40 * s_ + 12 * c} "
                                   f"{110 + 20 * c} {110 + 20 * s_}", stroke="#ffffff", sw=2.2, op=0.75)
                              for c, s_ in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7),
                                            (0, -1), (0.7, -0.7)))
                    + path("M50 150 L70 132 M160 70 L176 54 M60 64 L46 50", stroke="#ffffff", sw=3, op=0.6))
    write("obj/window.svg", 220, 220, window + window_glare)
    # Near, each moon glows in the sky in its own pane of the window, between the frame's two
    # bars: a moon in the night, not a dial's face.
    panes = "".join(path(f"M{x} 30 L{x} 190", stroke="#3d2a1e", sw=6) + path(f"M{x - 2} 32 L{x - 2} 188",
                                                                         stroke="#e0c090", sw=1.5, op=0.4)
                    for x in (83, 137))
    write("obj/window_read.svg", 220, 220, window + panes
          + "".join(sky_moon(n, 56 + i * 54, 108, 18) for i, n in enumerate((1, 2, 3))), SKY_MOON_DEFS)

    hole = (ell(100, 110, 90, 70, "#3d2a1e", INK, 4) + ell(100, 116, 70, 52, "#120c08")
            + ell(100, 124, 50, 36, "#000000", op=0.5) + ell(100, 130, 30, 20, "#000000", op=0.5)
            + path("M30 80 C50 40 150 40 170 80", stroke="#5a3d22", sw=10)
            + path("M40 74 C60 46 140 46 160 74", stroke="#a87a4a", sw=3, op=0.5)
            + path("M16 126 C30 172 170 172 184 126", stroke="#7a5438", sw=4, op=0.5))
    write("obj/burrowhole.svg", 200, 200, hole)

    almanac = (soft_shadow(100, 190, 50, 6) + path("M100 180 L100 120", stroke="#5a3d22", sw=16)
               + rect(60, 176, 80, 14, "#3d2a1e", 4)
               + path("M10 40 L100 60 L190 40 L190 120 L100 140 L10 120 Z", CREAM, INK, 4)
               + path("M100 60 L100 140", stroke=INK, sw=3))
    # Until it has been read near the almanac lies shut on its lectern; once read, the room shows
    # it open at the page of weathers the player saw.
    shut = (soft_shadow(100, 190, 50, 6) + path("M100 180 L100 120", stroke="#5a3d22", sw=16)
            + rect(60, 176, 80, 14, "#3d2a1e", 4)
            + path("M26 66 L170 50 L180 112 L36 130 Z", "#5a2a22", INK, 4)
            + path("M36 130 L180 112 L182 122 L38 140 Z", CREAM, INK, 3)
            + path("M34 72 L166 58", stroke="#c9a070", sw=3, op=0.7)
            + path("M70 84 L140 76 L144 100 L74 108 Z", "none", "#c9a070", 2.5)
            + path("M80 90 L132 84 M82 98 L134 92", stroke="#c9a070", sw=2, op=0.8))
    write("obj/almanac.svg", 200, 200, shut)
    write("obj/almanac_read.svg", 200, 200, almanac + g(sym_weather(1), 14, 58, 0.42)
          + g(sym_weather(2), 54, 66, 0.42) + g(sym_weather(3), 110, 62, 0.42))

    wb_shell = (boxed(10, 30, 240, 150, "#6a8a6a", 14) + grain(44, 16, 36, 228, 138, 26, "#4a6a4a")
                # A carrying handle on two lugs, arched over the lid, brass lit along its top.
                + rect(98, 22, 16, 10, IRON, 3, INK, 2) + rect(146, 22, 16, 10, IRON, 3, INK, 2)
                + path("M106 24 L106 14 C106 2 154 2 154 14 L154 24", stroke=INK, sw=8)
                + path("M106 24 L106 14 C106 2 154 2 154 14 L154 24", stroke=BRASS, sw=4)
                + path("M112 8 C120 4 140 4 148 8", stroke=GLOW, sw=1.5, op=0.7))
    lock_pair("obj/weatherbox", 260, 190, wb_shell, (24, 44, 212, 122, 10, "#7a9a7a"), "weather",
              dial_row(66, 64, 105, 3), 24, (1, 2, 3))


def ring_socket(dx, dy):
    """The iron plate on the front door's leaf (in the leaf's 360 units, moved by dx, dy): no
    keyhole, only the brass ring's own outline sunk into it, its round and the tab it hangs by,
    where the ring goes (it hangs there, in the door's play, on this outline)."""
    x, y = 305 + dx, 207 + dy
    return (circ(x, y - 4, 32, IRON, INK, 3) + circ(x - 6, y - 12, 18, "#ffffff", op=0.08)
            # the ring's groove, dark, lit along its lower lip
            + circ(x, y, 20, "none", "#14100c", 10) + circ(x, y + 1.5, 25, "none", "#8a8480", 1.5, op=0.7)
            + circ(x, y + 1.5, 15, "none", "#6a6460", 1.2, op=0.6)
            # the tab's square hollow above it
            + rect(x - 6, y - 29, 12, 12, "#14100c", 2, "#6a6460", 1.2))


def daylight_seam(cx, cy, r):
    """Daylight through the gap round a round door: the way out, lit from the other side."""
    return (circ(cx, cy, r + 6, "none", "#fff3b0", 16, op=0.3) + circ(cx, cy, r, "none", "#fffbe0", 7, op=0.95)
            + "".join(path(f"M{cx + (r + 4) * math.cos(a):.1f} {cy + (r + 4) * math.sin(a):.1f} "
                           f"L{cx + (r + 24) * math.cos(a):.1f} {cy + (r + 24) * math.sin(a):.1f}",
                           stroke="#fff3b0", sw=6, op=0.7)
                      for a in [math.pi * (0.15 + 0.7 * i / 6) for i in range(7)]))


def in_hollow(body, hollow_box, part):
    """A piece's 100 x 100 icon drawn so that its `part` fills a board's hollow."""
    hx, hy, hw, hh = hollow_box
    px, py, pw, ph = part
    sx, sy = hw / pw, hh / ph
    return f'<g transform="translate({hx - px * sx:.2f} {hy - py * sy:.2f}) scale({sx:.4f} {sy:.4f})">{body}</g>'


CAVITY_DEFS = rad("hollowc", "#3a2818", "#0e0906", 0.5, 0.4, 0.7)


def cavity_body(w, h):
    """A board's hollow once its front lifted away, where the slot board leaves it: the middle of
    the board's box."""
    inner = (rect(0, 0, 200, 160, "url(#hollowc)", 14, INK, 5)
             + path("M20 140 C60 120 140 128 180 140 L180 150 L20 150 Z", "#c9a877", op=0.8))
    return (f'<g transform="translate({w * 0.22:.2f} {h * 0.2:.2f}) scale({w * 0.56 / 200:.4f} {h * 0.6 / 160:.4f})">'
            f'{inner}</g>')


def jar_body(lid):
    return (rect(6, 0, 48, 14, lid, 4, INK, 3) + rect(0, 12, 60, 96, "#cfe4e8", 10, INK, 3)
            + rect(8, 40, 44, 40, PAPER, 4, INK, 2)
            # The glass: a lit streak down its left, shade down its right.
            + rect(5, 18, 6, 84, "#ffffff", 3, op=0.55) + rect(46, 18, 9, 84, "#2a4a5a", 4, op=0.22)
            + rect(8, 14, 44, 4, "#000000", 2, op=0.2))


# ---------------------------------------------------------------------------------------------
# Close-up backdrops, one per room's look, and the zoom window's.

def relief_root(x, y, length, wdt, seed):
    """A root standing out of the earth wall: its shadow on the earth to the lower right, its dark
    body, a lit edge along its upper left, and a rootlet or two branching off."""
    rnd = (seed * 7919) % 97 / 97.0
    d = (f"M{x} {y} C{x + 14 - rnd * 20:.1f} {y + length * 0.35:.1f} {x - 16 + rnd * 10:.1f} "
         f"{y + length * 0.7:.1f} {x + 6:.1f} {y + length}")
    b = g(path(d, stroke="#000000", sw=wdt + 3, op=0.3), 4, 5)
    b += path(d, stroke=ROOT, sw=wdt) + g(path(d, stroke="#a0785a", sw=max(1.5, wdt * 0.25), op=0.55), -wdt * 0.3, 0)
    for k in (0.35, 0.7):
        yk = y + length * k
        side = 1 if (seed + int(k * 10)) % 2 else -1
        b += path(f"M{x + 2} {yk:.1f} C{x + side * 16} {yk + 8:.1f} {x + side * 22} {yk + 20:.1f} "
                  f"{x + side * 30} {yk + 26:.1f}", stroke=ROOT, sw=max(2, wdt * 0.4))
    return b


def near_floor(w2, plank=False):
    """The floor the thing seen near stands over, going back to the wall, and the dark where they
    meet: the close-up is a place in its room, not a picture on a brown ground."""
    b = path("M0 366 C200 350 600 350 800 366 L800 480 L0 480 Z", darker(w2, 0.25), op=0.8)
    b += path("M0 360 C200 344 600 344 800 360 L800 376 C600 358 200 358 0 376 Z", "#000000", op=0.35)
    if plank:
        # The shelf's boards running back to the wall, their joints dark and their edges lit.
        for xb in range(-600, 1500, 120):
            x0 = 400 + (xb - 400) * 0.2
            b += path(f"M{x0:.1f} 356 L{xb} 480", stroke="#1a0f08", sw=3, op=0.5)
            b += path(f"M{x0 + 2:.1f} 356 L{xb + 5} 480", stroke="#c9a070", sw=1.2, op=0.25)
    else:
        b += path("".join(f"M{400 + (xb - 400) * 0.2:.1f} 354 L{xb} 480 " for xb in range(-600, 1500, 150)),
                  stroke=darker(w2, 0.5), sw=2.5, op=0.35)
    return b


def backdrops():
    vign = rad("vign", "#000000", "#000000", 0.5, 0.45, 0.75, 0, 0.6)
    light = rad("light", GLOW, GLOW, 0.5, 0.5, 0.5, 0.3, 0)

    # The hall's earth wall near: packed earth under the lantern, roots standing out of it, stones
    # pressed in with their lit tops, a pool of lantern light high on the wall.
    w1, w2 = "#8a6040", "#4a3020"
    d = lin("wall", w1, w2) + vign + light
    b = rect(0, 0, 800, 480, "url(#wall)")
    b += svg_strokes(0x8a, 0, 0, 800, 360, 240, darker(w2, 0.35), 1.8, (10, 26), (-14, 14), 0.3)
    b += svg_strokes(0x60, 0, 0, 800, 360, 90, lighter(w1, 0.3), 1.4, (8, 18), (-14, 14), 0.22)
    for x, y, rx in ((90, 150, 30), (700, 120, 38), (660, 300, 26), (140, 300, 22), (430, 330, 18), (560, 40, 20)):
        b += (ell(x + 3, y + 4, rx, rx * 0.6, "#000000", op=0.25) + ell(x, y, rx, rx * 0.6, STONE_DARK)
              + ell(x - rx * 0.2, y - rx * 0.25, rx * 0.6, rx * 0.22, STONE_LIGHT, op=0.45))
    for i, (x, ln, wdt) in enumerate(((30, 150, 9), (220, 90, 6), (540, 120, 8), (770, 170, 10), (390, 50, 5))):
        b += relief_root(x, 0, ln, wdt, i + 1)
    b += ell(400, 150, 420, 240, "url(#light)")
    b += near_floor(w2)
    # The hall's woven rug, its braided edge coming into sight on the floor, as the hall shows it.
    b += rug(400, 520, 560, 120, "#7a3f2a", "#c98a4a")
    b += rect(0, 0, 800, 480, "url(#vign)")
    write("near1.svg", 800, 480, b, d)

    # The larder near: its lime-washed plaster over the earth, as the larder's wall is, cracked and
    # flaked here and there to the earth beneath, with the larder's shelves on their brackets
    # behind the thing seen near; the shelf's own board is the floor it stands on.
    w1, w2 = "#b8a488", "#6e5a44"
    d = lin("wall", w1, w2) + vign + light
    b = rect(0, 0, 800, 480, "url(#wall)")
    b += svg_strokes(0xa1, 0, 0, 800, 360, 160, "#8a7458", 1.4, (6, 16), (-40, 40), 0.3)
    b += svg_strokes(0xa2, 0, 0, 800, 360, 60, "#e8dcc4", 1.2, (6, 14), (-40, 40), 0.3)
    # Where the plaster has flaked off: the earth behind, its edge lit on the plaster's side.
    for x, y, rx, ry in ((110, 250, 46, 22), (690, 270, 38, 18), (560, 40, 30, 12), (250, 60, 22, 10)):
        b += (ell(x, y, rx, ry, "#8a6a4a", op=0.6) + ell(x + 3, y + 2, rx * 0.7, ry * 0.6, "#6a4a30", op=0.35)
              + ell(x, y, rx, ry, "none", "#f0e6d0", 1.6, op=0.5))
    # Hairline cracks running from them.
    b += path("M156 250 L190 236 L214 244 M650 270 L612 290 L590 284 M590 40 L628 58 L640 52",
              stroke="#5a4834", sw=1.5, op=0.55)
    # The larder's shelves behind, seen a little from above on their brackets, one either side
    # with the plaster bare between them, as the larder's wall has them either side of its door.
    b += shelf(-10, 150, 250, 12, 14, "#6b4a2a") + shelf(560, 150, 250, 12, 14, "#6b4a2a")
    b += ell(400, 130, 430, 250, "url(#light)")
    b += near_floor(w2, plank=True) + rect(0, 0, 800, 480, "url(#vign)")
    write("near2.svg", 800, 480, b, d)

    # The root den near: its dark earth as the den's wall is, tangled with roots standing out of
    # it in relief, little glowing caps in the earth and the fungus's green glow over it all.
    w1, w2 = "#5a4a38", "#1e1812"
    d = lin("wall", w1, w2) + vign + rad("fung", "#b0f0c0", "#b0f0c0", 0.5, 0.5, 0.5, 0.3, 0)
    b = rect(0, 0, 800, 480, "url(#wall)")
    b += svg_strokes(0xd1, 0, 0, 800, 360, 260, "#120c08", 1.8, (10, 26), (-14, 14), 0.35)
    b += svg_strokes(0xd2, 0, 0, 800, 360, 80, "#8a7458", 1.3, (8, 18), (-14, 14), 0.2)
    # Pebbles pressed into the earth, lit on top by the glow.
    for x, y, rx in ((200, 200, 16), (620, 90, 20), (500, 300, 14), (60, 60, 12)):
        b += (ell(x + 3, y + 4, rx, rx * 0.6, "#000000", op=0.3) + ell(x, y, rx, rx * 0.6, STONE_DARK)
              + ell(x - rx * 0.2, y - rx * 0.25, rx * 0.6, rx * 0.22, "#b0d8b8", op=0.35))
    for i, (x, ln, wdt) in enumerate(((40, 220, 10), (120, 130, 7), (300, 90, 6), (470, 60, 5), (610, 160, 9),
                                      (740, 240, 11))):
        b += relief_root(x, 0, ln, wdt, i + 7)
    # A root running across the wall low down, as the den's roots creep over its earth.
    creep = "M-10 300 C120 280 200 320 330 296 C460 272 560 318 810 288"
    b += g(path(creep, stroke="#000000", sw=12, op=0.3), 4, 5) + path(creep, stroke=ROOT, sw=9)
    b += g(path(creep, stroke="#a0785a", sw=2.5, op=0.5), 0, -3)
    for x, y in ((70, 110), (730, 180), (400, 20)):
        b += circ(x, y, 150, "url(#fung)")
    for x, y in ((40, 330), (760, 320), (250, 250), (560, 230)):
        b += g(path("M-6 0 C-6 -10 6 -10 6 0 Z", "#b0f0c0", op=0.85) + rect(-1.5, 0, 3, 6, "#e0f8e8", op=0.7), x, y, 2)
    b += near_floor(w2) + rect(0, 0, 800, 480, "url(#vign)")
    write("near3.svg", 800, 480, b, d)

    # The zoom window: a work table of planks under the lantern, its light pooled in the middle:
    # each plank grained along its length, with a knot, lit along its top edge, its joints dark.
    d = (lin("plank", "#7a5232", "#4e321e") + rad("pool", GLOW, GLOW, 0.5, 0.5, 0.5, 0.35, 0)
         + rad("vignz", "#000000", "#000000", 0.5, 0.5, 0.72, 0, 0.7))
    b = ""
    for i, y in enumerate(range(0, 480, 96)):
        b += rect(0, y, 800, 96, "url(#plank)")
        for k in range(6):
            yy = y + 14 + k * 13
            amp = 4 + (i + k) % 3 * 2
            b += path(f"M0 {yy} C200 {yy - amp} 300 {yy + amp} 450 {yy} C600 {yy - amp} 700 {yy + amp} 800 {yy}",
                      stroke="#3a2414", sw=1.4, op=0.4)
        kx = (233 * (i + 2)) % 640 + 80
        b += (ell(kx, y + 50, 14, 8, "#2e1c10", op=0.8) + ell(kx, y + 50, 26, 14, "none", "#3a2414", 1.6, op=0.5)
              + ell(kx, y + 50, 38, 19, "none", "#3a2414", 1.2, op=0.3))
        b += svg_strokes(71 + i, 0, y + 4, 800, 88, 40, "#2a180c", 1.2, (20, 60), (-2, 2), 0.35)
        b += path(f"M0 {y + 1} L800 {y + 1}", stroke="#0a0604", sw=4, op=0.7)
        b += path(f"M0 {y + 5} L800 {y + 5}", stroke="#e0b880", sw=1.5, op=0.35)
    b += ell(400, 230, 440, 280, "url(#pool)") + rect(0, 0, 800, 480, "url(#vignz)")
    write("zoom.svg", 800, 480, b, d)


# ---------------------------------------------------------------------------------------------
# Clue art.

# The chest's 24 dials, d1 .. d24, in shape numbers: the tin holds the first twelve, the paper the
# last twelve.
CHEST_TOP = (3, 2, 4, 3, 1, 4, 3, 2, 2, 1, 4, 2)
CHEST_BOTTOM = (2, 3, 1, 4, 1, 1, 2, 4, 3, 2, 4, 3)
CHEST_PATTERN = CHEST_TOP + CHEST_BOTTOM


def rolled_cloth(x0, x1, y, s):
    """The sampler's linen cloth rolled up along the top of its frame, from a nail at each end,
    tied with a cord near each nail: the cloth the room showed over the digits, lifted."""
    h = 14 * s
    b = rect(x0 + 4 * s, y, x1 - x0 - 4 * s, h * 0.75, "#000000", h * 0.35, op=0.14)
    b += rect(x0 + 2 * s, y, x1 - x0 - 2 * s, h * 0.62, "#000000", h * 0.3, op=0.12)
    b += rect(x0, y - h / 2, x1 - x0, h, "#dccfae", h / 2, INK, 2 * s)
    b += rect(x0 + h * 0.3, y + h * 0.08, x1 - x0 - h * 0.6, h * 0.36, "#000000", h * 0.18, op=0.1)
    b += "".join(path(f"M{x:.1f} {y - h / 2 + 2 * s:.1f} C{x + 4 * s:.1f} {y:.1f} {x - 3 * s:.1f} {y + 2 * s:.1f} "
                      f"{x + 1 * s:.1f} {y + h / 2 - 2 * s:.1f}", stroke="#b8a680", sw=2 * s, op=0.7)
                 for x in [x0 + (x1 - x0) * f for f in (0.22, 0.38, 0.55, 0.7, 0.86)])
    b += path(f"M{x0 + h / 2:.1f} {y - h / 2 + 2.5 * s:.1f} L{x1 - h / 2:.1f} {y - h / 2 + 2.5 * s:.1f}",
              stroke="#ffffff", sw=2 * s, op=0.5)
    for x in (x0 + 16 * s, x1 - 16 * s):
        b += rect(x - 3 * s, y - h / 2 - 1, 6 * s, h + 2, "#8a6a3a", 2 * s, INK, 1.2 * s)
        b += circ(x, y - h / 2 - 6 * s, 3.5 * s, IRON, INK, 1.5 * s)
    return b


def clues():
    # p15: the sampler stitched with the strongbox's number, the strongbox's carrot beside it.
    # Its cloth is rolled up along the top under the nails it hung from: looking near lifted it.
    b = (rect(12, 14, 584, 322, "#000000", 14, op=0.3) + rect(6, 6, 588, 328, "#6b4a2a", 14, INK, 6)
         + grain(47, 10, 10, 580, 320, 40) + rect(6, 6, 588, 328, "url(#shade)", 14)
         + path("M20 12 L580 12 M12 20 L12 320", stroke="#c9a070", sw=3, op=0.45)
         + rect(30, 30, 540, 280, CREAM, 6) + recess(30, 30, 540, 280, 6)
         + svg_strokes(48, 34, 60, 532, 220, 120, "#d8c8a0", 1.2, (3, 7), (40, 50), 0.7)
         + "".join(path(f"M{40 + i * 20} 44 L{50 + i * 20} 54 L{60 + i * 20} 44", stroke=MOSS, sw=3)
                   for i in range(26))
         + "".join(path(f"M{40 + i * 20} 296 L{50 + i * 20} 286 L{60 + i * 20} 296", stroke=MOSS, sw=3)
                   for i in range(26))
         + carrot(96, 170, 1.4))
    for i, n in enumerate((9, 8, 4)):
        b += digit_centered(n, 250 + i * 110, 170, 120, RED, 2.0)
    b += rolled_cloth(150, 560, 40, 2.4)
    write("clue/sampler.svg", 600, 340, b, SHADE)
    # The cloth as it hangs over the digits from under its roll, which the close-up rolls up on
    # the first look (the roll drawn again over it, in the clue's own place and units), as the
    # room showed it hanging from the same nails.
    cloth = (path("M6 6 L414 6 L416 262 C380 278 330 256 282 272 C230 286 170 258 120 274 C70 288 30 266 4 276 Z",
                  "#000000", op=0.22)
             + path("M2 0 L410 0 L410 256 C376 270 326 248 278 264 C226 278 166 250 116 266 C66 280 28 258 0 268 Z",
                    "#e8dcc0", INK, 4)
             + "".join(path(f"M{x} 4 C{x + 14} 90 {x - 14} 180 {x + 4} {252 + (x % 5) * 3}", stroke="#b8a680", sw=5,
                            op=0.7) for x in (60, 130, 200, 270, 340, 392))
             + rect(0, 0, 410, 60, "#000000", op=0.12))
    write("part/sampler_cloth.svg", 420, 290, cloth)
    write("part/sampler_roll.svg", 600, 80, rolled_cloth(150, 560, 40, 2.4))

    # p18: the moon window: three moons of the moon box's dials, in order.
    b = (circ(306, 178, 164, "#000000", op=0.3) + circ(300, 170, 164, "#3d2a1e", INK, 6)
         + grain(49, 150, 10, 300, 320, 30) + rim_light(300, 170, 156, "#e0c090", 5, 0.45)
         + circ(300, 170, 144, "#1c2448") + circ(300, 170, 144, "url(#sky)"))
    b += "".join(circ(x, y, 3, "#f4efc8") for x, y in ((200, 80), (420, 90), (250, 270), (380, 260), (300, 60)))
    # The frame's two bars part the glass into three panes, a moon glowing in each.
    for x in (248, 352):
        y = 170 - math.sqrt(144 * 144 - (x - 300) ** 2)
        b += path(f"M{x} {y:.1f} L{x} {340 - y:.1f}", stroke="#3d2a1e", sw=12)
        b += path(f"M{x - 4} {y + 2:.1f} L{x - 4} {338 - y:.1f}", stroke="#e0c090", sw=2.5, op=0.4)
    for i, n in enumerate((1, 2, 3)):
        b += sky_moon(n, 196 + i * 104, 170, 36)
    # The glass: a streak of the lantern's light across its upper left.
    b += path("M196 84 C230 50 280 34 330 32", stroke="#ffffff", sw=10, op=0.18)
    b += path("M186 116 C196 100 206 90 216 82", stroke="#ffffff", sw=5, op=0.25)
    write("clue/moons.svg", 600, 340, b, rad("sky", "#3a4a80", "#0e1430", 0.5, 0.35, 0.6) + SKY_MOON_DEFS)

    # p22: the portrait of eight rabbits; the box with ear dials copies their ears.
    b = (rect(12, 14, 684, 312, "#000000", 10, op=0.3) + rect(6, 6, 688, 318, "url(#brass)", 10, INK, 6)
         + path("M18 13 L682 13 M13 18 L13 312", stroke="#fff4c8", sw=3, op=0.5)
         + rect(26, 26, 648, 278, "#e8d8b0", 4) + recess(26, 26, 648, 278, 4))
    b += rect(26, 210, 648, 94, "#9fbf55", op=0.7)
    for i, n in enumerate(PORTRAIT_EARS):
        b += g(sym_ears(n), 30 + i * 80, 76, 0.84)
    b += rect(26, 26, 648, 278, "url(#sheen)", 4, op=0.5)
    write("clue/portrait.svg", 700, 330, b, lin("brass", "#e8c870", "#9a7a30") + SHEEN)

    # p24: four jars on a shelf, their labels read off the tin box's tumblers.
    b = rect(0, 270, 600, 18, "#4a3020")
    for i, (n, c) in enumerate(zip(JAR_DIGITS, JAR_COLOURS)):
        x = 40 + i * 140
        b += g(jar_body(c), x, 40, 1.9) + digit_centered(n, x + 57, 154, 56, INK, 2.4)
    write("clue/jars.svg", 600, 300, b)

    # p26: the almanac opened at a page of three days' weather.
    b = (path("M30 52 L300 92 L590 52 L590 312 L300 340 L30 312 Z", "#000000", op=0.3)
         + path("M20 40 L300 80 L580 40 L580 300 L300 330 L20 300 Z", CREAM, INK, 5)
         # The pages curve down into the spine: shade beside it on either side, light at the edges.
         + path("M250 73 L300 80 L300 330 L250 324 Z", "#000000", op=0.08)
         + path("M272 76 L300 80 L300 330 L272 327 Z", "#000000", op=0.1)
         + path("M350 73 L300 80 L300 330 L350 324 Z", "#000000", op=0.08)
         + path("M26 48 L26 296 M574 48 L574 296", stroke="#ffffff", sw=4, op=0.5)
         + path("M300 80 L300 330", stroke=INK, sw=4))
    # Each day its weather large, and under it the weather box's four faces drawn small in a row
    # with that day's one ringed in ink: one of the four, as each of the box's dials turns.
    for i, n in enumerate((1, 2, 3)):
        x0 = 40 + i * 180
        b += g(sym_weather(n), x0 + 15, 78, 1.1)
        b += path(f"M{x0 + 4} 204 L{x0 + 156} 204", stroke="#b8a888", sw=3)
        for k in range(1, 5):
            cx = x0 + 17 + (k - 1) * 42
            face = g(sym_weather(k), cx - 25, 210, 0.5)
            b += face if k == n else f'<g opacity="0.45">{face}</g>'
            if k == n:
                b += ell(cx, 236, 24, 24, "none", RED, 3.5)
    write("clue/almanac.svg", 600, 340, b)

    # The tin's lid (tin_lid_body), the hall drawing the same picture small.
    write("clue/tin_lid.svg", 240, 180, tin_lid_body(), SHEEN)

    # The paper's view: the same grid with its last two rows and a tin drawn over the first two.
    b = path("M40 42 L770 26 L786 452 L50 468 Z", "#000000", op=0.3)
    b += path("M30 30 L760 14 L776 440 L40 456 Z", PAPER, INK, 5)
    # Its folds: a crease across and one down, each with a lit side and a shaded side.
    b += path("M36 238 L768 222", stroke="#c8b890", sw=3) + path("M36 242 L768 226", stroke="#ffffff", sw=2, op=0.5)
    b += path("M398 24 L410 448", stroke="#c8b890", sw=3) + path("M402 24 L414 448", stroke="#ffffff", sw=2, op=0.5)
    b += path("M30 30 L398 22 L410 448 L40 456 Z", "#000000", op=0.04)
    b += g(grid_pattern(0, 0, 96, CHEST_BOTTOM, 12, True), 112, 40)
    write("clue/paper.svg", 800, 480, b)


def tin_lid_body():
    """The tin's lid, open and standing up beside the chest: the first two rows of the chest's
    grid, large enough to read at a glance; below them the empty cells of the last two rows, with
    a scrap of paper sketched in them to say where the rest is. Needs SHEEN."""
    b = rect(3, 3, 234, 174, "#8a9aa8", 12, INK, 4) + rect(10, 10, 220, 160, "#f3ead2", 8)
    b += sheen(10, 10, 220, 160, 8)
    cell = 36
    for r in range(4):
        for c in range(6):
            x, y = 12 + c * cell, 12 + r * cell
            b += rect(x + 1.5, y + 1.5, cell - 3, cell - 3, "none", 4, "#8a7a5a", 1.5, op=1 if r < 2 else 0.5)
    for i, v in enumerate(CHEST_TOP):
        r, c = divmod(i, 6)
        b += sym_shape(v, 12 + c * cell + cell / 2, 12 + r * cell + cell / 2, 16.5)
    # The scrap is scratched into the lid's enamel, not lying on it: a dashed outline of a folded
    # paper in the cells' own brown, flat, with no fill or shadow of its own, so that it reads as a
    # drawing that points to the paper and not as a slip to take.
    etch = "#8a6a4a"
    dashes = ""
    for (x1, y1), (x2, y2) in (((66, 86), (150, 86)), ((174, 108), (174, 160)), ((174, 160), (66, 160)),
                               ((66, 160), (66, 86))):
        n = int(math.hypot(x2 - x1, y2 - y1) // 12)
        for i in range(n):
            a, z = i / n, (i + 0.6) / n
            dashes += f"M{x1 + (x2 - x1) * a:.1f} {y1 + (y2 - y1) * a:.1f} L{x1 + (x2 - x1) * z:.1f} {y1 + (y2 - y1) * z:.1f} "
    b += path(dashes, stroke=etch, sw=2.5)
    b += path("M150 86 L174 108", stroke=etch, sw=2.5) + path("M150 86 L150 108 L174 108", stroke=etch, sw=2)
    b += "".join(path(f"M{cx - 9} {y} L{cx + 9} {y}", stroke=etch, sw=2.5) for cx in (90, 116, 142)
                 for y in (120,)) + path("M82 140 L156 140", stroke=etch, sw=2.5)
    return b


def grid_pattern(x0, y0, cell, values, first, tin_over_top=False):
    """A 6 x 4 grid laid out like the chest's dials, read left to right, top row first. The values
    fill the cells from index `first` (0-based) on; with tin_over_top a sketch of the tin covers the
    first two rows, to say where the rest of the pattern is."""
    b = ""
    for r in range(4):
        for c in range(6):
            x, y = x0 + c * cell, y0 + r * cell
            b += rect(x + 2, y + 2, cell - 4, cell - 4, "none", cell * 0.12, "#8a7a5a", max(1.5, cell * 0.03))
    for i, v in enumerate(values):
        r, c = divmod(first + i, 6)
        b += sym_shape(v, x0 + c * cell + cell / 2, y0 + r * cell + cell / 2, cell * 0.34)
    if tin_over_top:
        b += rect(x0 + cell * 1.5, y0 + cell * 0.25, cell * 3, cell * 1.5, "#8a9aa8", 12, INK, 4)
        b += rect(x0 + cell * 1.5, y0 + cell * 0.25, cell * 3, cell * 0.45, "#a8b8c4", 12, INK, 4)
    return b


# ---------------------------------------------------------------------------------------------
# Puzzle parts: what moves when a puzzle plays.

def flame_shape(x, y, s):
    return g(path("M0 -26 C10 -12 14 -2 8 8 C4 14 -4 14 -8 8 C-14 -2 -10 -12 0 -26 Z", "#f6a12a", "#b4541a", 2)
             + path("M0 -12 C5 -4 6 2 3 7 C1 10 -1 10 -3 7 C-6 2 -5 -4 0 -12 Z", GLOW), x, y, s)


def puzzle_parts():
    # A lock's hollow, seen once its front has rolled up.
    d = rad("hollow", "#3a2818", "#0e0906", 0.5, 0.4, 0.7)
    write("part/cavity.svg", 200, 160, rect(0, 0, 200, 160, "url(#hollow)", 14, INK, 5)
          + path("M20 140 C60 120 140 128 180 140 L180 150 L20 150 Z", "#c9a877", op=0.8), d)

    # The tin: its body, its closed lid with a latch, and the lid's inside (the clue art).
    write("part/tin_body.svg", 240, 120, tin_body())
    write("part/tin_lid_closed.svg", 240, 60, tin_lid_closed())

    write("part/numberboard_near.svg", 600, 340, numberboard_panel())
    for k in range(1, 5):
        write(f"part/opening{k}.svg", 100, 140, opening_body(k))
    write("part/board_shutter.svg", 360, 84, shutter_body())
    write("part/board_glint.svg", 360, 84, glint_body(0, 0))
    write("part/board_wayback.svg", 330, 190, wayback_body(), rad("wayglow", GLOW, GLOW, 0.5, 0.5, 0.5, 0.75, 0))
    write("clue/board_pictures.svg", 360, 84, board_pictures_body(), FACE_DEFS)

    # The root gate: two halves of roots that part, the lock plate, the wall behind with the
    # crank's socket, the crank in two poses, the slab that slides down and the pips under it.
    write("part/gate_left.svg", 170, 340, gate_half(False))
    write("part/gate_right.svg", 170, 340, gate_half(True))
    write("part/gate_plate.svg", 80, 80, gate_plate_body())
    write("part/gate_back.svg", 340, 340, gate_back_body(), lin("st", STONE_LIGHT, STONE_DARK))
    write("clue/gate_pips.svg", 240, 130, gate_pips_body())
    write("part/gate_slab.svg", 240, 130, gate_slab_body())
    crank = lambda up: (path("M30 30 L30 80" if up else "M30 30 L30 -20", stroke="#8a8a8a", sw=10)
                        + path("M30 30 L80 30" if up else "M30 30 L-20 30", stroke="#b9b9b9", sw=10)
                        + circ(30, 30, 12, IRON, INK, 3))
    write("part/crank_a.svg", 120, 120, crank_a_body())
    write("part/crank_b.svg", 120, 120, g(path("M0 0 L-60 0 L-60 44", stroke="#8a8a8a", sw=12)
                                            + path("M0 0 L-60 0 L-60 44", stroke="#c9c9c9", sw=5)
                                            + rect(-72, 42, 24, 20, "#6b4a2a", 5, INK, 3) + circ(0, 0, 13, IRON, INK, 3), 90, 40))
    del crank

    # The front door opening onto the meadow.
    d = lin("sky", "#8fd0f0", "#fff0c0") + rad("sun", "#fff6c0", "#fff6c0", 0.5, 0.5, 0.5, 1, 0)
    # The hill stays inside the doorway: its lower edge follows the door's circle.
    b = circ(200, 200, 190, "url(#sky)") + path("M16.7 250 C100 200 300 210 383.3 250 A190 190 0 0 1 16.7 250 Z",
                                                MOSS_LIGHT)
    b += circ(250, 120, 60, "url(#sun)") + circ(250, 120, 26, "#fff2a0")
    b += "".join(path(f"M{x} 260 L{x + 4} 248 L{x + 8} 260", stroke=MOSS, sw=3) for x in range(40, 360, 26))
    b += circ(200, 200, 190, "none", "#3d2a1e", 20)
    write("part/meadow.svg", 400, 400, b, d)
    write("part/door_leaf.svg", 360, 360, circ(180, 180, 170, "#4f7a3a", INK, 4)
          + "".join(path(f"M{180 + 170 * math.cos(a):.1f} {180 + 170 * math.sin(a):.1f} L180 180",
                         stroke="#3f6a2e", sw=4) for a in [i * math.pi / 6 for i in range(12)])
          + circ(180, 180, 40, BRASS, INK, 4) + circ(180, 180, 22, "#3d2a1e", INK, 3)
          + ring_socket(0, 0))
    # The frame, with the daylight through the gap between it and the shut leaf.
    write("part/door_frame.svg", 400, 400, circ(200, 200, 176, "none", "#fff6c8", 4, op=0.85)
          + circ(200, 200, 190, "none", "#3d2a1e", 22) + rim_light(200, 200, 196, "#e0c090", 3, 0.4)
          # Daylight round the shut leaf, spilling over the frame: the way out.
          + daylight_seam(200, 200, 176))

    # The twig bundle (board1) and the waxed twig (board2), large.
    for name, c in (("twig_a", "#6b4a2a"), ("twig_b", "#8a6238"), ("twig_c", "#5a3d22")):
        write(f"part/{name}.svg", 600, 60, path("M24 38 L584 38", stroke="#000000", sw=30, op=0.3)
              + path("M20 30 L580 30", stroke=INK, sw=34) + path("M20 30 L580 30", stroke=c, sw=28)
              + path("M24 38 L576 38", stroke="#000000", sw=8, op=0.25)
              + path("M30 22 L570 22", stroke=lighter(c, 0.4), sw=5, op=0.6)
              + path("M120 22 L200 24 M330 36 L420 34", stroke="#3d2a1e", sw=3)
              + ell(250, 31, 7, 5, darker(c, 0.35)) + ell(470, 29, 6, 4, darker(c, 0.35))
              # The middle twig is the hollow one: the wax plug at its tip, as the freed twig shows.
              + (ell(584, 30, 13, 17, "#f0e0a0", INK, 2.5) + ell(580, 24, 4, 5, "#ffffff", op=0.5)
                 if name == "twig_b" else ""))
    # Once the twine has burnt the bundle's outer twigs lie where they rolled, askew on the table
    # either side of the freed twig and not side by side any more: the bundle is no more.
    def loose_twig(w, h, x1, y1, x2, y2, c):
        return (path(f"M{x1 + 6} {y1 + 9} L{x2 + 6} {y2 + 9}", stroke="#000000", sw=30, op=0.3)
                + path(f"M{x1} {y1} L{x2} {y2}", stroke=INK, sw=30) + path(f"M{x1} {y1} L{x2} {y2}", stroke=c, sw=24)
                + path(f"M{x1 + 2} {y1 - 6} L{x2 + 2} {y2 - 6}", stroke=lighter(c, 0.4), sw=4, op=0.6)
                + ell((x1 + x2) / 2, (y1 + y2) / 2, 6, 4, darker(c, 0.35))
                # its end singed black where the twine burnt against it
                + circ(x2, y2, 12, "#1a1410", op=0.7))
    write("part/twig_loose_a.svg", 250, 180, loose_twig(250, 180, 20, 150, 228, 30, "#6b4a2a"))
    write("part/twig_loose_c.svg", 200, 180, loose_twig(200, 180, 22, 30, 178, 150, "#5a3d22"))
    # The twine is tied in a knot sealed hard with pitch, too tight to pick, and its ends are
    # singed black, glowing a little: it wants burning through, not untying.
    write("part/twine.svg", 120, 200, path("M37 14 L47 194 M77 14 L87 194", stroke="#000000", sw=12, op=0.3)
          + path("M30 10 L40 190 M70 10 L80 190", stroke="#d9c27a", sw=14)
          + path("M30 10 L40 190 M70 10 L80 190", stroke="#b8a050", sw=4)
          + ell(58, 104, 30, 18, "#1a1410", INK, 2.5) + ell(50, 98, 12, 5, "#6a6a6a", op=0.6)
          + path("M38 170 L40 190 M78 170 L80 190", stroke="#1a1410", sw=14)
          + circ(40, 188, 4, "#f6a12a", op=0.85) + circ(80, 188, 3, "#f6a12a", op=0.7)
          + circ(40, 188, 9, GLOW, op=0.3))
    # What the burnt twine leaves on the table once the bundle has fallen apart: its singed ends
    # and the pitch of its knot in a little heap of grey ash.
    write("part/ash.svg", 120, 60, ell(60, 40, 52, 14, "#000000", op=0.25) + ell(60, 38, 46, 11, "#6a6460", op=0.8)
          + ell(48, 35, 20, 6, "#9a948c", op=0.7) + ell(64, 36, 14, 7, "#1a1410", INK, 2)
          + path("M18 40 C26 32 34 36 40 34 M78 36 C86 30 96 38 104 32", stroke="#1a1410", sw=7)
          + path("M18 40 C26 32 34 36 40 34 M78 36 C86 30 96 38 104 32", stroke="#b8a050", sw=2, op=0.5)
          + circ(104, 32, 3, "#f6a12a", op=0.6) + circ(60, 33, 2, "#d8d0c0", op=0.8))
    write("part/twig_glint.svg", 200, 200, twig_glint_body())
    write("part/flame.svg", 80, 100, flame_shape(40, 64, 2.2))
    # Drawn faint where a flame would do its work (under the bundle's knot, under the wax plug)
    # until one is brought: a flame's outline in dashes over a little warmth, which says what
    # to use on the thing seen near without looking like something to take.
    write("part/flame_hint.svg", 60, 80, circ(30, 52, 27, GLOW, op=0.22) + circ(30, 54, 17, GLOW, op=0.3)
          + g(path("M0 -26 C10 -12 14 -2 8 8 C4 14 -4 14 -8 8 C-14 -2 -10 -12 0 -26 Z", "none", GLOW, 2.2)
              .replace("/>", ' stroke-dasharray="5 4"/>', 1), 30, 52, 1.6))
    write("part/waxed_twig.svg", 640, 120, path("M26 76 L546 76", stroke="#000000", sw=50, op=0.3)
          + path("M20 60 L540 60", stroke=INK, sw=56) + path("M20 60 L540 60", stroke="#b88a52", sw=48)
          + path("M30 74 L530 74", stroke="#000000", sw=12, op=0.22)
          + path("M60 50 L500 50", stroke="#d0a870", sw=8) + path("M80 44 L420 44", stroke="#f0d8a8", sw=3, op=0.6)
          + svg_strokes(73, 40, 52, 480, 20, 18, "#8a6238", 1.6, (20, 50), (-1, 1), 0.5)
          + ell(540, 60, 14, 28, "#2a1c12") + ell(540, 60, 8, 18, "#000000", op=0.5))
    # The wax plug has run a little at its foot, as wax does near a flame: it wants warming.
    write("part/wax.svg", 100, 100, ell(50, 50, 42, 40, "#f0e0a0", INK, 4) + ell(38, 38, 12, 8, "#ffffff", op=0.5)
          + path("M56 86 C60 92 60 96 56 99 C52 96 52 92 56 86 Z", "#f0e0a0", INK, 2)
          + path("M34 84 C36 88 36 91 33 93 C30 91 31 88 34 84 Z", "#f0e0a0", INK, 1.5))
    write("part/drip.svg", 40, 60, path("M20 0 C30 20 34 40 20 56 C6 40 10 20 20 0 Z", "#f0e0a0", INK, 3))


def screens():
    # Title: the old hill at dusk with the warren's round door.
    d = (lin("sky", "#2c2a5a", "#e89a60") + lin("hill", "#6f8f3a", "#3f5a24")
         + rad("glow", GLOW, GLOW, 0.5, 0.5, 0.5, 0.8, 0))
    b = rect(0, 0, 800, 480, "url(#sky)")
    b += "".join(circ(x, y, 1.8, "#ffffff", op=0.8) for x, y in ((80, 60), (200, 90), (320, 50), (520, 70),
                                                                   (640, 40), (720, 110), (440, 100)))
    b += circ(660, 120, 34, "#f4efc8") + circ(646, 110, 34, "#2c2a5a", op=0.0)
    b += path("M-40 480 C100 200 700 200 840 480 Z", "url(#hill)")
    b += path("M-40 480 C60 380 200 360 300 480 Z", "#4f6a2c")
    # The warren's round door, to the right of the buttons.
    b += circ(640, 396, 110, "url(#glow)")
    b += circ(640, 396, 56, "#3d2a1e", INK, 5) + circ(640, 396, 46, "#4f7a3a") + circ(640, 396, 9, BRASS, INK, 2)
    b += rect(580, 446, 120, 34, "#7a5438")
    for x in (120, 250, 560, 690):
        b += path(f"M{x} 330 L{x + 6} 316 L{x + 12} 330", stroke=MOSS_LIGHT, sw=3)
    # A rabbit sits on the hill watching the moon, below the cards and clear of their text.
    b += g(ell(0, 0, 28, 24, "#3a2c24") + ell(18, -26, 14, 13, "#3a2c24") + ell(14, -52, 5, 18, "#3a2c24")
           + ell(24, -50, 5, 17, "#3a2c24") + circ(-26, 8, 8, "#e8e0d8"), 190, 412)
    write("title.svg", 800, 480, b, d)

    # A dark board in the burrow wall, so that the light words of the instructions read on it.
    d = lin("bg", "#5a3d2b", "#2b1d14") + lin("board", "#4a3322", "#33231a")
    b = rect(0, 0, 800, 480, "url(#bg)")
    for x in (40, 300, 520, 760):
        b += path(f"M{x} 0 C{x + 12} 20 {x - 10} 36 {x + 6} 52", stroke=ROOT, sw=6)
    b += rect(60, 46, 680, 420, "url(#board)", 18, "#8a6238", 6) + rect(74, 60, 652, 392, "none", 12, "#6b4a2a", 2)
    b += carrot(44, 430, 0.9) + acorn(760, 436, 0.9)
    write("instructions.svg", 800, 480, b, d)

    # Out on the hill at first light: a deep sky above for the light words, the sun rising.
    d = lin("sky", "#1e2a5a", "#f0b070") + rad("sun", "#fff0b0", "#fff0b0", 0.5, 0.5, 0.5, 0.9, 0)
    b = rect(0, 0, 800, 480, "url(#sky)") + circ(660, 300, 150, "url(#sun)") + circ(660, 300, 46, "#ffe890")
    b += "".join(circ(x, y, 1.6, "#ffffff", op=0.7) for x, y in ((60, 40), (180, 90), (300, 30), (460, 60),
                                                                   (560, 110), (720, 50), (90, 150)))
    b += path("M-40 480 C100 300 700 300 840 480 Z", MOSS_LIGHT) + path("M-40 480 C200 380 400 400 520 480 Z", MOSS)
    for x in range(30, 780, 34):
        b += path(f"M{x} {420 - (x % 3) * 8} L{x + 5} {404 - (x % 3) * 8} L{x + 10} {420 - (x % 3) * 8}", stroke="#4f6a2c", sw=3)
    b += g(ell(0, 0, 34, 28, "#c9b6a0", INK, 3) + ell(22, -30, 17, 15, "#c9b6a0", INK, 3)
           + ell(16, -60, 6, 20, "#c9b6a0", INK, 3) + ell(28, -58, 6, 19, "#c9b6a0", INK, 3)
           + circ(28, -32, 3, INK) + circ(-32, 8, 9, "#ffffff", INK, 2), 150, 392)
    write("gover.svg", 800, 480, b, d)


def main():
    global OUT
    if len(sys.argv) > 1:
        OUT = sys.argv[1]
    dial_faces()
    item_icons()
    rooms()
    objects()
    backdrops()
    clues()
    puzzle_parts()
    screens()
    print(f"{len(written)} pictures written to {os.path.normpath(OUT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
