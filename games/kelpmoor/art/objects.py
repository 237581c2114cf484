# The objects that the rooms' hotspots are: each drawn in its own box, the same picture standing
# small in its room and large in its close-up.
import math

from svgkit import Doc, highlight, circle, ellipse, group, line, ngon, path, poly, rect, star, strokes, text
from symbols import SETS, anchor, boat, fish, gull, moon_body, shell, shape_body, starfish

WOOD = ("#a57448", "#6e4628", "#3b2414")
DARK = "#2a1a10"
BRASS = "#c99a3b"
IRON = "#3a3f44"


def wood(d, gid="w", light="#a57448", dark="#6e4628", vertical=True):
    return d.lin(gid, [(0, light), (1, dark)], 0, 0, (0 if vertical else 1), (1 if vertical else 0))


def dial_row(set_name, n, x, y, size, pitch, plate=True, faces=None, blank=False):
    """A lock's dials, small, on the brass-rimmed plate they stand on, so a lock in its room reads
    as the lock it is: the very tiles its close-up's dials show. The close-up builds its dials
    afresh on every entry, each at its set's first tile, so until the lock is open the room shows
    them there, as the close-up will; once open, faces gives the tiles they stand at, the
    combination that opened it. blank draws empty glass windows instead, for the lock drawn as
    an emblem on a clue, where faces would read as a combination."""
    out = []
    if plate:
        out.append(rect(x - 2.5, y - 2.5, (n - 1) * pitch + size + 5, size + 5, "#2a2418", rx=2,
                        stroke=BRASS, sw=1.5))
    fn = SETS[set_name][0]
    for i in range(n):
        if blank:
            out.append(rect(x + i * pitch, y, size, size, "#1c2226", rx=size * 0.15, stroke="#5a5a50", sw=0.8))
            out.append(rect(x + i * pitch + size * 0.15, y + size * 0.12, size * 0.7, size * 0.22, "#ffffff",
                            rx=size * 0.1, op=0.22))
        else:
            out.append(group("".join(fn(faces[i] if faces else 1).body), x + i * pitch, y, size / 100))
    return "".join(out)


def doc_body(doc):
    return "".join(doc.body)


def hollow(x, y, w, h, rx=2):
    """The dark inside of an opened box, deeper at the back."""
    return rect(x, y, w, h, "#120c08", rx=rx) + rect(x, y, w, h * 0.35, "#000000", rx=rx, op=0.35)


def planks(x, y, w, h, n, col="#4a2e1a", sw=1.5):
    return "".join(line(x, y + h * i / n, x + w, y + h * i / n, col, sw) for i in range(1, n))


# --- room 1: the hearth room ---------------------------------------------------------------

def clock(open_=False, w=80, h=120):
    d = Doc(w, h)
    g = wood(d)
    d.add(path("M8,30 Q40,-4 72,30 V114 H8 Z", g, DARK, 3))
    d.add(circle(40, 40, 24, "#efe6cf", DARK, 3))
    d.add(path("M20,40 A20,20 0 0 1 60,40 Z", "#1b2840"))
    d.add(group(moon_body(3, 0, 0, 9), 40, 28))
    for i in range(12):
        a = math.radians(i * 30)
        d.add(line(40 + 18 * math.cos(a), 40 + 18 * math.sin(a), 40 + 22 * math.cos(a), 40 + 22 * math.sin(a), DARK, 2))
    d.add(line(40, 40, 40, 26, DARK, 3))
    d.add(line(40, 40, 50, 46, DARK, 3))
    d.add(rect(14, 70, 52, 38, "#1d2a30", rx=4, stroke=BRASS, sw=3))
    if open_:
        d.add(hollow(18, 74, 44, 30))
        d.add(rect(8, 70, 6, 38, "#6e4628", rx=1, stroke=DARK, sw=1.5))
    else:
        d.add(dial_row("moon", 4, 19.5, 82, 9, 10.5))
    return d


def saltbox(w=50, h=50):
    d = Doc(w, h)
    # its shadow on the shelf it stands on, darkest right under its foot
    d.add(ellipse(27, 46, 23, 3.5, "#000000", op=0.22))
    d.add(ellipse(26, 46, 20, 1.8, "#000000", op=0.3))
    g = wood(d, light="#c99a6a", dark="#8a5e38")
    d.add(path("M6,16 L44,8 V46 H6 Z", g, DARK, 2.5))
    d.add(path("M4,16 L46,7 L46,13 L4,22 Z", "#7a4c28", DARK, 2))
    # painted on its front, flat: a thin cream border and a sprig of heather, decoration and
    # nothing to fit anything into
    d.add(rect(11, 23, 28, 19, None, rx=2, stroke="#f2e2b8", sw=0.8, op=0.7))
    d.add(path("M25,39 Q24,33 26,27 M25,35 Q21,32 19,29 M25,33 Q29,30 31,27", None, "#4f6a3a", 1.1))
    for x, y in ((26, 27), (27.5, 29.5), (19, 29), (20.5, 31), (31, 27), (29.5, 29), (24.5, 30.5)):
        d.add(circle(x, y, 1.3, "#9a5a9a"))
    return d


def overmantel(open_=False, w=110, h=80):
    d = Doc(w, h)
    g = wood(d, light="#8a5e3a", dark="#5a3a22")
    d.add(rect(2, 2, 106, 76, g, rx=4, stroke=DARK, sw=3))
    for i in range(4):
        # shallow carved beds, each faintly showing the motif of the tile it takes
        d.add(rect(8 + i * 25.5, 10, 20, 16, "#6e4a2c", rx=2, stroke="#c9a46a", sw=1.5))
        d.add(group("".join(TILE_BODY(i + 1).body), 8 + i * 25.5, 6, 0.2, op=0.16))
    if open_:
        d.add(hollow(30, 34, 50, 38, 3))
        d.add(rect(22, 34, 8, 38, "#6e4628", rx=1, stroke=DARK, sw=1.5))
        d.add(rect(80, 34, 8, 38, "#6e4628", rx=1, stroke=DARK, sw=1.5))
    else:
        d.add(rect(30, 34, 50, 38, "#6e4628", rx=3, stroke=DARK, sw=2.5))
        d.add(line(55, 36, 55, 70, DARK, 2))
        # the bar across the doors with its four tile marks, as in the close-up
        d.add(rect(30, 49, 50, 7, "#4a2e1a", stroke=DARK, sw=1))
        for i in range(4):
            d.add(rect(33.5 + i * 11.5, 50.5, 4.5, 4.5, "#6e4a2c", stroke="#c9a46a", sw=0.7))
    return d


def basket_front(d, front=False):
    """The basket's body and weave. As the front (drawn over what stands in the basket) its top
    follows the rim's near half, so a thing in the mouth shows down to the rim and no further."""
    body = d.lin("bsk", [(0, "#9a7438"), (0.35, "#c9a060"), (1, "#6e4e22")], 0, 0, 1, 0)
    top = "M8,26 A27,6 0 0 0 62,26" if front else "M8,26 H62"
    d.add(path(f"{top} L56,66 H14 Z", body, "#5a3e1a", 2.5))
    # the weave: rows of willow passing over and under the uprights, each lit on its upper edge
    for r in range(4):
        y = 29 + r * 9.5
        inset = 8 + (y - 26) * 0.15
        bw = (70 - 2 * inset) / 6
        for c in range(6):
            x = inset + c * bw
            # the first row's top as the front: under the rim's near half, never above it
            top_y = y
            if front and r == 0:
                t = min(1.0, abs(x + bw / 2 - 35) / 27)
                top_y = max(y, 26 + 6 * math.sqrt(1 - t * t) - 2)
            d.add(rect(x + 0.4, top_y, bw - 0.8, 7.5 - (top_y - y), "#d0a868" if (r + c) % 2 else "#a07840",
                       rx=1.5, stroke="#5a3e1a", sw=0.7))
            if top_y == y:
                d.add(line(x + 1.5, y + 1.4, x + bw - 1.5, y + 1.4, "#f2d49a", 0.9, 0.6))
    for i in range(1, 6):
        x = 8 + i * 9
        d.add(line(x, 27 if not front else 31, x + (35 - x) * 0.1, 65, "#5a3e1a", 1.2, 0.7))
    d.add(path("M14,66 H56 L57,60 H13 Z", "#000000", op=0.2))
    if front:
        d.add(path("M8,26 A27,6 0 0 0 62,26", None, "#5a3e1a", 4))
        d.add(path("M8,26 A27,6 0 0 0 62,26", None, "#d8b070", 2))
    return d


def basket(w=70, h=70):
    d = Doc(w, h)
    basket_front(d)
    # sticks inside the dark mouth, the rim plaited round it
    d.add(ellipse(35, 26, 27, 6, "#3a2a14"))
    d.add(line(18, 24, 30, 2, "#6e4628", 5))
    d.add(line(28, 24, 44, 6, "#8a5a30", 5))
    d.add(line(27, 22, 42, 7, "#c08a58", 1.2, 0.7))
    d.add(ellipse(35, 26, 27, 6, None, "#5a3e1a", 4))
    d.add(ellipse(35, 26, 27, 6, None, "#d8b070", 2))
    d.add(path("M10,25 Q20,21 32,20", None, "#fff0c0", 1.2, 0.6))
    return d


def dresser(w=150, h=110):
    d = Doc(w, h)
    g = wood(d, light="#7a8a6a", dark="#4f5e44")
    d.add(rect(4, 4, 142, 30, "#55664a", rx=2, stroke=DARK, sw=2.5))
    # four plates of one set, all alike: crockery, not a row of signs to read
    for i in range(4):
        d.add(circle(24 + i * 34, 18, 11, "#efe8d4", "#4a4a40", 2))
        d.add(circle(24 + i * 34, 18, 7.5, None, "#7a9aa6", 1.2))
        d.add(circle(24 + i * 34, 18, 4, "#e4dcc4"))
    d.add(rect(2, 34, 146, 8, "#8a9a78", stroke=DARK, sw=2))
    d.add(rect(6, 42, 138, 64, g, stroke=DARK, sw=2.5))
    d.add(rect(12, 48, 60, 22, "#6a7a5a", rx=2, stroke=DARK, sw=2))
    d.add(rect(78, 48, 60, 22, "#6a7a5a", rx=2, stroke=DARK, sw=2))
    d.add(rect(12, 76, 126, 24, "#6a7a5a", rx=2, stroke=DARK, sw=2))
    for x in (42, 108, 75):
        d.add(circle(x, 59 if x != 75 else 88, 3, BRASS, DARK, 1))
    return d


def peat(w=70, h=78, front=False):
    d = Doc(w, h)
    rows = [(2, 56, 5), (9, 40, 4), (16, 24, 3), (23, 8, 2)]
    turf = d.lin("turf", [(0, "#6a4a30"), (0.35, "#4a3020"), (1, "#2e1c10")])
    if front:
        # the lower two courses alone, drawn over a thing pushed in between the courses, and the
        # upper course's shade in the joint where it goes in
        rows = rows[:2]
    for r, (x0, y, n) in enumerate(rows):
        for i in range(n):
            x = x0 + i * 13.5
            d.add(rect(x, y, 12.5, 15, turf, rx=3, stroke="#22140a", sw=1.5))
            # the cut face's fibres, and the dry top catching the fire's light
            d.add(line(x + 3, y + 5, x + 9, y + 4, "#7a5a38", 1.2))
            d.add(line(x + 2.5, y + 9 + (i + r) % 2, x + 8, y + 10, "#1e120a", 1))
            d.add(rect(x + 1.5, y + 1, 9.5, 2, "#b08a5a", rx=1, op=0.45))
    if front:
        d.add(ellipse(49.5, 40.8, 7, 2.2, "#000000", op=0.5))
    return d


def lampniche(open_=False, w=80, h=100):
    d = Doc(w, h)
    d.add(path("M6,96 V40 Q40,-6 74,40 V96 Z", "#8a8272", "#4a443a", 3))
    d.add(path("M14,92 V42 Q40,6 66,42 V92 Z", "#1a1614"))
    if open_:
        glow = d.rad("lit", [(0, "#ffe9a8", 0.9), (0.5, "#f2a03a", 0.45), (1, "#f2a03a", 0)])
        d.add(path("M14,92 V42 Q40,6 66,42 V92 Z", glow))
        # the four moons painted on the niche's back, shown by the light as in its close-up
        for i in range(4):
            d.add(group("".join(SETS["moon"][0](i + 1).body), 21 + i * 10, 31, 0.085))
    d.add(rect(28, 50, 24, 34, "#3a3028", rx=3, stroke=BRASS, sw=2.5))
    d.add(path("M26,50 L40,42 L54,50 Z", BRASS, "#6a4a10", 2))
    d.add(rect(32, 56, 16, 22, "#2a2a30", rx=2, stroke="#6a6a70", sw=1))
    if open_:
        d.add(rect(32, 56, 16, 22, "#f6d27a", rx=2, op=0.85))
        d.add(path("M40,58 Q47,68 44,74 Q40,78 36,74 Q33,68 40,58 Z", "#f2a03a", "#b0501a", 1))
    d.add(rect(24, 84, 32, 6, BRASS, rx=2, stroke="#6a4a10", sw=1.5))
    return d


def chest(open_=False, w=110, h=66):
    d = Doc(w, h)
    g = wood(d, light="#3d6a7a", dark="#24424e")
    if open_:
        # the lid thrown back against the wall, the hollow inside
        d.add(path("M8,24 L14,2 H96 L102,24 Z", "#2f5666", DARK, 2.5))
        d.add(hollow(8, 18, 94, 10))
    else:
        d.add(path("M4,24 Q55,-6 106,24 Z", "#2f5666", DARK, 2.5))
    d.add(rect(4, 24, 102, 40, g, stroke=DARK, sw=2.5))
    for x in (18, 92):
        d.add(rect(x - 4, 24 if open_ else 6, 8, 40 if open_ else 58, IRON, stroke="#15181a", sw=1))
    d.add(dial_row("arrow", 4, 31, 34, 10, 13, faces=(3, 1, 4, 2) if open_ else None))
    return d


def door(open_=False, w=100, h=300):
    d = Doc(w, h)
    g = wood(d, light="#5a7a6a", dark="#34503f", vertical=False)
    d.add(path("M2,300 V40 Q50,-6 98,40 V300 Z", "#6a6a60", "#3a3a34", 3))
    if open_:
        sky = d.lin("sky", [(0, "#f6d8a0"), (0.55, "#bfe0ef"), (0.56, "#3d7a9a"), (1, "#24506a")])
        d.add(path("M10,300 V44 Q50,6 90,44 V300 Z", sky))
        d.add(path("M10,300 V44 Q14,40 20,38 V300 Z", g, DARK, 2))
        return d
    d.add(path("M10,300 V44 Q50,6 90,44 V300 Z", g, DARK, 2.5))
    for x in (30, 50, 70):
        d.add(line(x, 20 if x == 50 else 26, x, 300, "#22382c", 2))
    for y in (80, 230):
        d.add(rect(10, y, 80, 9, IRON, stroke="#15181a", sw=1))
        for x in (18, 50, 82):
            d.add(circle(x, y + 4.5, 2.4, "#8a9096"))
    d.add(rect(68, 140, 18, 40, "#2a2d30", rx=3, stroke=BRASS, sw=2))
    d.add(circle(77, 152, 4, "#0a0a0a"))
    d.add(path("M75,154 L79,154 L80,166 L74,166 Z", "#0a0a0a"))
    return d


def bowl(w=80, h=50):
    d = Doc(w, h)
    # its shadow on the table under its foot
    d.add(ellipse(41, 46, 26, 3.5, "#000000", op=0.22))
    d.add(ellipse(40, 46, 20, 2, "#000000", op=0.3))
    g = d.lin("bowl", [(0, "#c9703a"), (1, "#7a3a1a")], 0, 0, 0, 1)
    d.add(ellipse(40, 18, 36, 9, "#4a2210", "#3a1a0a", 2))
    d.add(path("M4,18 Q8,46 40,46 Q72,46 76,18 Q60,27 40,27 Q20,27 4,18 Z", g, "#3a1a0a", 2.5))
    d.add(path("M14,32 Q40,40 66,32", None, "#e8c08a", 2.5))
    return d


# --- room 2: the net loft --------------------------------------------------------------------

def tackle(w=110, h=75):
    d = Doc(w, h)
    g = wood(d, light="#b5523b", dark="#7a3424")
    d.add(rect(6, 26, 98, 46, g, rx=4, stroke=DARK, sw=2.5))
    d.add(path("M4,28 L12,14 H98 L106,28 Z", "#c9654a", DARK, 2.5))
    d.add(path("M38,14 Q55,0 72,14", None, IRON, 4))
    d.add(rect(48, 34, 14, 10, BRASS, rx=2, stroke="#6a4a10", sw=1.5))
    return d


def barometer(open_=False, w=80, h=110, emblem=False):
    d = Doc(w, h)
    g = wood(d, light="#8a5e3a", dark="#5a3a22")
    d.add(rect(8, 4, 64, 102, g, rx=10, stroke=DARK, sw=3))
    d.add(circle(40, 36, 24, "#efe6cf", DARK, 2.5))
    d.add(path("M22,36 A18,18 0 0 1 58,36", None, "#a8472f", 3))
    d.add(line(40, 36, 52, 22, DARK, 3))
    d.add(circle(40, 36, 3, DARK))
    if open_:
        d.add(hollow(14, 64, 52, 38, 4))
        d.add(rect(66, 64, 8, 38, "#6e4628", rx=1, stroke=DARK, sw=1.5))
    else:
        d.add(rect(14, 64, 52, 38, "#6e4628", rx=4, stroke=DARK, sw=2))
        d.add(dial_row("wx", 3, 20.5, 77, 12, 14.5, blank=emblem))
    return d


def query_mark(cx, cy, s, fill="#f6ecd2", edge="#3a1410"):
    """A question mark s high centred on (cx, cy), from stroked segments and round joints: the
    tin's own mark, which no lock's dial carries, so the tin drawn in a place of a code reads as
    "look in the tin", never as a symbol to enter."""
    r, w = 0.2 * s, 0.13 * s
    hx, hy = cx, cy - 0.2 * s
    pts = [(hx + r * math.cos(math.radians(a)), hy - r * math.sin(math.radians(a)))
           for a in (160, 125, 90, 55, 20, -15, -50)]
    pts += [(cx, cy + 0.05 * s), (cx, cy + 0.14 * s)]

    def stroke(col, sw):
        segs = "".join(line(*pts[i], *pts[i + 1], col, sw) for i in range(len(pts) - 1))
        return segs + "".join(circle(px, py, sw / 2, col) for px, py in pts)

    dot = 0.085 * s
    return (stroke(edge, w + 0.07 * s) + circle(cx, cy + 0.33 * s, dot + 0.035 * s, edge)
            + stroke(fill, w) + circle(cx, cy + 0.33 * s, dot, fill))


def tin_icon(x, y, w, chalk=False):
    """The red tin with its question mark, small: where the slate's empty places are filled from."""
    h = w * 0.7
    return (rect(x, y + h * 0.25, w, h * 0.75, None if chalk else "#a8472f", rx=w * 0.12,
                 stroke="#e0786a" if chalk else "#3a1410", sw=max(1, w * 0.07))
            + rect(x - w * 0.05, y, w * 1.1, h * 0.32, None if chalk else "#d67a5a", rx=w * 0.12,
                   stroke="#e0786a" if chalk else "#3a1410", sw=max(1, w * 0.07))
            + query_mark(x + w / 2, y + h * 0.6, h * 0.74))


def slate_chalk(d, ox, oy, k):
    """What is chalked on the slate, as its close-up shows it: the strongbox it belongs to, the
    first three shapes, the red tin in each of the last three places, and the row's six dots."""
    out = [d.embed(strongbox(emblem=True), ox + 40 * k, oy + 30 * k, 0.62 * k, prefix="sbx_")]
    for i in range(6):
        x = ox + (44 + i * 82) * k
        if i < 3:
            out.append(group("".join(SETS["shape"][0](i + 1).body), x, oy + 110 * k, 0.72 * k))
        else:
            out.append(rect(x + 4 * k, oy + 114 * k, 64 * k, 64 * k, None, rx=8 * k, stroke="#d8dcd0", sw=3 * k))
            out.append(tin_icon(x + 12 * k, oy + 126 * k, 48 * k))
    out.append(path(f"M{ox + 60 * k},{oy + 230 * k} H{ox + 500 * k}", None, "#d8dcd0", 3 * k))
    for i in range(6):
        out.append(circle(ox + (80 + i * 82) * k, oy + 230 * k, 4 * k, "#d8dcd0"))
    return "".join(out)


def rolled_cloth(d, x, y, w, h):
    """The slate's cloth once lifted: rolled up along the frame's top and tied at both ends."""
    cloth = d.lin("clothroll", [(0, "#d4c098"), (0.5, "#b09c74"), (1, "#7a6846")])
    out = rect(x, y, w, h, cloth, rx=h / 2, stroke="#5a4a30", sw=max(1, h * 0.12))
    out += line(x + h * 0.6, y + h * 0.3, x + w - h * 0.6, y + h * 0.3, "#f0e2c0", max(0.6, h * 0.1), 0.5)
    for tx in (x + w * 0.18, x + w * 0.82):
        out += rect(tx - h * 0.15, y - h * 0.05, h * 0.3, h * 1.1, "#6a5232", rx=h * 0.1)
    return out


def slate(open_=False, w=110, h=80):
    d = Doc(w, h)
    d.add(line(55, 0, 30, 4, "#3a2a1a", 1.2) + line(55, 0, 80, 4, "#3a2a1a", 1.2) + circle(55, 1, 1.8, "#5a5a50"))
    d.add(rect(2, 2, 106, 76, "#8a5e3a", rx=4, stroke=DARK, sw=2.5))
    d.add(rect(9, 9, 92, 62, "#2e3a3c", rx=2))
    if open_:
        # looked at: its chalk, as the close-up shows it (the slate's 512 x 252 face at 92 x 62)
        d.add(slate_chalk(d, 9 - 24 * 0.18, 9 - 24 * 0.245, 0.18))
        # its cloth lifted off the chalk and rolled up along the frame's top, as the close-up shows
        d.add(rolled_cloth(d, 5, 1.5, 100, 7))
        return d
    # a cloth hung over the chalk from the frame's top, the brown frame and the dark slate
    # showing all round it: the slate's own board under a cloth. Below its hem the chalked line
    # of six dots, the places of the combination, and its lower right corner turned back on the
    # dark slate; what is chalked above the line shows once it is looked at
    k, ox, oy = 0.18, 9 - 24 * 0.18, 9 - 24 * 0.245
    d.add(path(f"M{ox + 60 * k},{oy + 230 * k} H{ox + 500 * k}", None, "#d8dcd0", 3 * k))
    for i in range(6):
        d.add(circle(ox + (80 + i * 82) * k, oy + 230 * k, 4 * k, "#d8dcd0"))
    cloth = d.lin("cloth", [(0, "#c4b088"), (1, "#94805a")], 0, 0, 1, 0)
    d.add(rect(8, 40, 94, 3, "#000000", op=0.25))
    d.add(path("M7,5 H103 V26 L86,41 Q64,38 44,41 Q24,38 7,41 Z", cloth, "#5a4a30", 1.2))
    for x in (22, 46, 68):
        d.add(path(f"M{x},6 Q{x + 5},24 {x + 2},39 L{x + 7},39 Q{x + 9},24 {x + 5},6 Z", "#5a4a30", op=0.16))
        d.add(path(f"M{x + 8},6 Q{x + 12},24 {x + 10},39", None, "#f0e2c0", 1.1, 0.35))
    for x in range(10, 84, 5):
        d.add(line(x, 40 + (x % 3) * 0.3, x - 0.5, 44, "#8a7652", 1))
    d.add(circle(9, 6, 1.8, "#5a5a50") + circle(101, 6, 1.8, "#5a5a50"))
    # the turned corner: the cloth's paler underside folded back over itself, its shadow on the slate
    d.add(path("M103,26 L86,41 L80,30 Z", "#000000", op=0.25))
    d.add(path("M103,26 Q90,28 83,25 Q84,34 86,41 Z", "#e2d4b0", "#5a4a30", 1))
    return d


def lobsterpot(w=100, h=90):
    d = Doc(w, h)
    d.add(path("M8,86 V44 Q50,-4 92,44 V86 Z", "#5a4030", "#2a1a10", 3, 0.25))
    for i in range(6):
        x = 8 + i * 16.8
        d.add(path(f"M{x},86 V44" if i in (0, 5) else f"M{x},86 V{30 + abs(2.5 - i) * 4}", None, "#8a6a3a", 3))
    for k in range(1, 4):
        d.add(path(f"M8,{44 - k * 0} Q50,{-4 + k * 14} 92,44", None, "#a58a5a", 2.5))
    for y in (58, 72, 86):
        d.add(line(8, y, 92, y, "#8a6a3a", 3))
    d.add(ellipse(50, 40, 12, 8, "#1a1410", "#c9a46a", 2))
    return d


def strongbox(open_=False, w=110, h=78, emblem=False):
    d = Doc(w, h)
    g = d.lin("sb", [(0, "#6a737a"), (1, "#3a4046")], 0, 0, 0, 1)
    d.add(rect(4, 10, 102, 64, g, rx=5, stroke="#15181a", sw=3))
    if open_:
        d.add(hollow(10, 16, 90, 52, 3))
        d.add(rect(4, 2, 102, 10, "#555d64", rx=3, stroke="#15181a", sw=2))
    else:
        d.add(rect(4, 10, 102, 16, "#555d64", rx=5, stroke="#15181a", sw=2))
        d.add(dial_row("shape", 6, 15, 40, 12, 14, blank=emblem))
    for x in (10, 100):
        for y in (16, 68):
            d.add(circle(x, y, 2.5, "#9aa0a6"))
    return d


def rope(w=90, h=70):
    d = Doc(w, h)
    for i in range(5):
        cy, rx, ry = 44 - i * 4, 40 - i * 3, 22 - i * 2.5
        # each turn of the coil: a dark edge, the strand's body, the light along its top, and the
        # lay of its strands as short slanting ticks around it
        d.add(ellipse(45, cy + 1.5, rx, ry, None, "#3a2a12", 7.5, 0.7))
        d.add(ellipse(45, cy, rx, ry, None, "#7a5a2a", 7))
        d.add(ellipse(45, cy, rx, ry, None, ("#b08a50", "#bd965a", "#c9a46a", "#d2ae74", "#dcb880")[i], 4.5))
        for k in range(18):
            a = math.radians(k * 20 + i * 9)
            x, y = 45 + rx * math.cos(a), cy + ry * math.sin(a)
            d.add(line(x - 1.6, y - 1.8, x + 1.6, y + 1.8, "#6a4a20", 1, 0.8))
        d.add(path(f"M{45 - rx * 0.8:.1f},{cy - ry * 0.6:.1f} Q45,{cy - ry - 1.5:.1f} {45 + rx * 0.5:.1f},"
                   f"{cy - ry * 0.85:.1f}", None, "#fff0c8", 1.2, 0.55))
    d.add(ellipse(45, 30, 10, 5, "#2a1e10"))
    # the rope's end, whipped, hanging over the side of the coil
    d.add(path("M80,40 Q88,52 84,64", None, "#7a5a2a", 6))
    d.add(path("M80,40 Q88,52 84,64", None, "#c9a46a", 3.5))
    d.add(rect(80.5, 60, 7, 5, "#3a2a12", rx=1.5))
    return d


def net(w=150, h=110):
    d = Doc(w, h)
    def mesh(dx, dy, col, sw, op=None):
        out = []
        for i in range(9):
            x = 8 + i * 16.5
            out.append(path(f"M{x + dx},{6 + dy} Q{x + 6 + dx},{60 + dy} {x - 2 + (i - 4) * 2 + dx},{104 + dy}", None, col, sw, op))
        for j in range(6):
            y = 18 + j * 16
            out.append(path(f"M{6 + dx},{y + dy} Q{75 + dx},{y + 14 + dy} {144 + dx},{y + dy}", None, col, sw, op))
        return "".join(out)
    # the net's shadow on the wall behind it, then the twine, dark under and lit over, knotted
    # where its strands cross
    d.add(mesh(3, 4, "#000000", 2, 0.25))
    d.add(mesh(0, 0, "#6a5a3a", 2.6))
    d.add(mesh(-0.4, -0.5, "#d8c89a", 1.3))
    for i in range(9):
        for j in range(6):
            t = (18 + j * 16 - 6) / 98
            x0 = 8 + i * 16.5
            x1 = x0 - 2 + (i - 4) * 2
            x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * (x0 + 6) + t * t * x1
            u = x / 150
            y = 18 + j * 16 + 2 * u * (1 - u) * 14
            d.add(circle(x, y, 1.8, "#8a7a52", "#4a3a22", 0.6))
    d.add(line(4, 8, 146, 8, "#000000", 6, 0.3))
    d.add(line(4, 6, 146, 6, "#6e4628", 6))
    d.add(line(4, 4.5, 146, 4.5, "#a8784a", 1.5, 0.7))
    # cork floats along the net's edge
    for cx, cy in ((30, 12), (75, 12), (120, 12)):
        d.add(ellipse(cx, cy, 9, 6, "#b8925a", "#5a3e1a", 2))
    return d


def wheel(open_=False, w=110, h=110):
    d = Doc(w, h)
    g = wood(d, light="#9a6e44", dark="#5e3e24")
    if open_:
        # rolled aside against the wall, as large as it stood, its four sea-glass in their
        # sockets, over the right of the bare niche, as the close-up shows it
        d.add(rect(2, 22, 66, 66, "#2a3a3c", rx=6, stroke="#1a2426", sw=2))
        d.add(hollow(10, 30, 50, 50, 4))
        d.add(ellipse(68, 100, 34, 5, "#000000", op=0.35))
        d.add(circle(66, 55, 44, g, DARK, 2.5))
        d.add(circle(66, 55, 37, None, "#3b2414", 1.8))
        for i, (dx, dy) in enumerate(((-19, -19), (19, -19), (19, 19), (-19, 19))):
            d.add(d.embed(ROUND_BODY(i + 1), 66 + dx - 10, 55 + dy - 10, 0.2, prefix=f"r{i}_"))
        d.add(circle(66, 55, 7, BRASS, "#6a4a10", 1.5))
        return d
    d.add(circle(55, 55, 50, g, DARK, 3))
    d.add(circle(55, 55, 42, None, "#3b2414", 2))
    for i in range(4):
        a = math.radians(-90 + i * 90)
        d.add(line(55, 55, 55 + 42 * math.cos(a), 55 + 42 * math.sin(a), "#4a2e1a", 4))
        sx, sy = 55 + 30 * math.cos(a + math.pi / 4), 55 + 30 * math.sin(a + math.pi / 4)
        d.add(circle(sx, sy, 11, "#1a120a", "#c9a46a", 2))
        d.add(group(items.glass_mark(i + 2 if i < 3 else 1), sx - 11, sy - 11, 0.22))
    d.add(circle(55, 55, 9, BRASS, "#6a4a10", 2))
    return d


def weatherboard(open_=False, w=100, h=90):
    d = Doc(w, h)
    d.add(line(50, 0, 50, 6, "#3a2a1a", 1.5) + circle(50, 2, 2, "#5a5a50"))
    if open_:
        # looked at: hung the right way round, its three weathers as the close-up shows them
        d.add(rect(4, 4, 92, 82, "#dfe6e0", rx=3, stroke="#33505e", sw=3))
        d.add(rect(4, 4, 92, 16, "#33505e", rx=3))
        d.add(d.embed(barometer(emblem=True), 45, 5, 0.13, prefix="bar_"))
        for i, n in enumerate((1, 3, 2)):
            d.add(group("".join(SETS["wx"][0](n).body), 10 + i * 28, 28, 0.24))
        d.add(line(14, 72, 82, 72, "#33505e", 2))
        d.add(poly([(82, 68), (88, 72), (82, 76)], "#33505e"))
        # the crease of the corner that was folded back, as the close-up shows it
        d.add(line(56, 86, 96, 48, "#6a7a80", 1, 0.6))
        return d
    # hung turned to the wall: its back, a card to turn over, its lower right corner folded
    # back flat on its face: the face's pale card, its blue border, the end of the arrow under
    # the weathers and the corner of the last weather's square; the weathers themselves stay
    # under the card
    back = d.lin("wb", [(0, "#e8dcc0"), (1, "#c8b894")], 0, 0, 1, 1)
    d.add(rect(4, 4, 92, 82, back, rx=3, stroke="#6a5a3a", sw=2.5))
    d.add(strokes(9, 8, 8, 84, 74, 26, "#a8987a", sw=0.9, length=(6, 14), op=0.5))
    d.add(path("M56,86 L96,48 V86 Z", "#dfe6e0"))
    d.add(path("M96,48 V86 H56", None, "#33505e", 3))
    d.add(line(66, 72, 82, 72, "#33505e", 2))
    d.add(poly([(82, 68), (88, 72), (82, 76)], "#33505e"))
    d.add(path("M80,55 H89 Q90,55 90,54 V51", None, "#33505e", 1.5))
    # the folded flap: the card's back, lying flat over itself along the fold, and its shadow
    d.add(path("M56,86 L96,48 L60,48 Z", "#000000", op=0.18))
    d.add(path("M56,86 L96,48 L58,46 Z", "#efe4c8", "#6a5a3a", 1.5))
    return d


def hatch(open_=False, w=150, h=110, pegged=False):
    d = Doc(w, h)
    g = wood(d, light="#8a6a44", dark="#5a4028")
    d.add(rect(2, 2, 146, 106, "#3a2a1c", rx=4))
    if open_:
        # dropped open: the chart of the winds on the wall behind, its four arrows (South, North,
        # West, East) as the close-up shows them, the hatch hanging below
        import puzzles
        d.add(d.embed(puzzles.anim5_wall(), 2, 2, 146 / 560, prefix="chart_"))
        d.add(rect(8, 90, 134, 16, g, stroke=DARK, sw=2))
        return d
    d.add(rect(8, 8, 134, 94, g, stroke=DARK, sw=2.5))
    d.add(planks(8, 8, 134, 94, 5))
    d.add(rect(8, 46, 134, 18, "#4a3420", stroke=DARK, sw=2))
    import puzzles
    for i in range(4):
        d.add(circle(30 + i * 30, 55, 6, "#140c06", "#c9a46a", 1.5))
        d.add(puzzles.peg_mark(i + 1, 30 + i * 30, 55, 5))
    d.add(hammer_mark(57, 9, 0.35))
    if pegged:
        # the four pegs in, waiting for the hammer: a dashed frame round the burnt hammer
        d.add(puzzles.dashed_rect(56, 7, 30, 26, "#f0d08a", 1.3, 3, 0.95))
    return d


def hammer_mark(x, y, k):
    """A hammer burnt into the wood over the peg holes, striking down: the hatch's pegs are driven
    with a hammer."""
    ink = "#2a1808"
    return (path(f"M{x + 8 * k},{y + 4 * k} H{x + 48 * k} V{y + 22 * k} H{x + 8 * k} Z", ink, op=0.75)
            + path(f"M{x + 24 * k},{y + 22 * k} H{x + 32 * k} L{x + 34 * k},{y + 58 * k} H{x + 22 * k} Z", ink, op=0.75)
            + path(f"M{x + 56 * k},{y + 30 * k} L{x + 66 * k},{y + 40 * k} M{x + 60 * k},{y + 20 * k} L{x + 72 * k},{y + 24 * k}",
                   None, ink, 3 * k, 0.75))


# --- room 3: the kelp shed -------------------------------------------------------------------

def bucket(w=80, h=75):
    d = Doc(w, h)
    g = d.lin("bk", [(0, "#8a9aa2"), (1, "#4a5a62")], 0, 0, 1, 0)
    d.add(path("M10,20 H70 L62,72 H18 Z", g, "#22282c", 2.5))
    d.add(ellipse(40, 20, 30, 7, "#2a4a3a", "#22282c", 2.5))
    d.add(path("M10,20 Q40,-12 70,20", None, "#3a3f44", 3))
    for y in (36, 56):
        d.add(line(13 - (y - 20) * 0.0, y, 67, y, "#3a4a52", 2))
    return d


def ballrun(open_=False, w=150, h=180):
    """The ball run as its close-up shows it, the close-up's 512 x 412 frame drawn in the room's
    taller one: the start box at the top left, one track zig-zagging down from it, the slot at
    the foot and the bell at the end of the track."""
    d = Doc(w, h)
    import puzzles
    sx, sy = 142 / 512, 172 / 412

    def at(x, y):
        return 4 + (x - 4) * sx, 4 + (y - 4) * sy

    g = wood(d, light="#8a6a44", dark="#5a4028")
    d.add(rect(4, 4, 142, 172, g, rx=4, stroke=DARK, sw=3))
    d.add(rect(*at(24, 24), 472 * sx, 372 * sy, "#3a2c20", rx=2))
    # the track, its shadow under it, as the close-up draws it (18 and 22 below its points)
    for dy, col, sw in ((22, "#7a5a2a", 2.5), (18, "#c9a46a", 3.5)):
        pts = [at(x, y + dy) for x, y in puzzles.BALLRUN_PATH[1:]]
        d.add(path("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts), None, col, sw))
    sq = at(30, 28)
    d.add(rect(sq[0], sq[1], 44 * sx, 40 * sy, "#2a1a0e", rx=2, stroke="#c9a46a", sw=1.5))
    # the bell at the track's end, as in the close-up
    bx, by = at(407.5, 402.5)
    d.add(path(f"M{bx - 7},{by - 4} Q{bx - 7},{by - 26} {bx},{by - 27} Q{bx + 7},{by - 26} {bx + 7},{by - 4} "
               f"L{bx + 9},{by} H{bx - 9} Z", BRASS, "#6a4a10", 1.5))
    # the drawer's slot at the foot of the frame
    d.add(rect(*at(60, 380), 260 * sx, 5, "#140c06", rx=2))
    if open_:
        # the drawer risen out of its slot, inside the frame under the last rail, its four digits
        x0, y0 = at(50, 282)
        x1, y1 = at(330, 392)
        d.add(rect(x0, y0, x1 - x0, y1 - y0, "#6e4628", rx=3, stroke=DARK, sw=2))
        s = (x1 - x0 - 8) / 4
        for i, n in enumerate((3, 8, 5, 7)):
            d.add(group("".join(SETS["dig"][0](n).body), x0 + 4 + i * s, y0 + (y1 - y0 - s) / 2, (s - 1) / 100))
        fx, fy = at(360, 372)
        d.add(d.embed(BALL_BODY(), fx - 8, fy - 4, 0.16, prefix="b_"))
    return d


def coffer(open_=False, w=110, h=80):
    d = Doc(w, h)
    g = wood(d, light="#e6dcc4", dark="#b0a484")
    if open_:
        d.add(path("M10,28 L16,2 H94 L100,28 Z", "#d0c4a4", "#4a4030", 2.5))
        d.add(group(gull(0, 0, 0.45), 55, 12))
        d.add(hollow(10, 24, 90, 8))
    d.add(rect(6, 26, 98, 50, g, rx=3, stroke="#4a4030", sw=2.5))
    if not open_:
        d.add(path("M4,28 L10,10 H100 L106,28 Z", "#d0c4a4", "#4a4030", 2.5))
        d.add(group(gull(0, 0, 0.55), 55, 16))
    d.add(dial_row("sea", 4, 24, 44, 14, 16.5, faces=(3, 1, 4, 2) if open_ else None))
    return d


def locker(open_=False, w=100, h=150):
    d = Doc(w, h)
    g = d.lin("lk", [(0, "#5a7a8a"), (1, "#34505e")], 0, 0, 1, 0)
    if open_:
        # the door swung out to the right on the bare inside, emptied as its close-up shows it
        d.add(rect(6, 4, 88, 142, "#34505e", rx=3, stroke="#15181a", sw=3))
        d.add(hollow(12, 10, 76, 130))
        d.add(rect(84, 4, 12, 142, g, rx=2, stroke="#15181a", sw=2))
        return d
    d.add(rect(6, 4, 88, 142, g, rx=3, stroke="#15181a", sw=3))
    for y in (16, 22, 28):
        d.add(line(20, y, 80, y, "#22343c", 2.5))
    d.add(dial_row("dig", 4, 23, 66, 11, 14))
    d.add(rect(70, 100, 8, 20, "#9aa0a6", rx=2))
    return d


def barrel(w=80, h=100):
    d = Doc(w, h)
    g = d.lin("br", [(0, "#6e4628"), (0.5, "#b07a48"), (1, "#6e4628")], 0, 0, 1, 0)
    d.add(path("M12,10 Q2,50 12,92 H68 Q78,50 68,10 Z", g, DARK, 2.5))
    for y in (22, 78):
        d.add(path(f"M{9 if y < 50 else 9},{y} Q40,{y + 5} {71},{y}", None, IRON, 5))
    d.add(ellipse(40, 10, 28, 6, "#3a2a1a", DARK, 2))
    d.add(path("M24,10 Q30,2 36,10 M44,10 Q50,0 56,10", None, "#9ab8c0", 2))
    return d


def kelppile(w=120, h=70):
    d = Doc(w, h)
    d.add(ellipse(60, 66, 58, 5, "#2a3a20", op=0.6))
    # wet fronds heaped up, dark at the foot and lighter towards their tips, each a wavy ribbon
    # with a sheen down its middle; air bladders at the foot of a few
    fronds = ((20, 20, "#2f4a2a", "#4f7a3a"), (34, 6, "#3f6b3a", "#7a9a44"), (56, 14, "#2f4a2a", "#5f8a3c"),
              (78, 4, "#3f6b3a", "#8aa84a"), (100, 18, "#2f4a2a", "#6b8f3c"), (46, 30, "#4f7a3a", "#9ab852"))
    for i, (x, top, foot, tip) in enumerate(fronds):
        g = d.lin(f"frond{i}", [(0, tip), (1, foot)])
        lean = -6 if i % 2 else 6
        d.add(path(f"M{x - 16},68 C{x - 20},{50} {x - 2 + lean},{40} {x - 6 + lean},{top + 14} "
                   f"Q{x + lean},{top - 2} {x + 6 + lean},{top + 10} C{x + 12},{40} {x + 18},{52} {x + 16},68 Z",
                   g, "#1a2a14", 1.8))
        d.add(path(f"M{x - 2},66 C{x - 4},{50} {x + lean},{38} {x + lean},{top + 8}", None, "#c8d86a", 1.4, 0.55))
    for x, y in ((26, 60), (70, 62), (90, 58)):
        d.add(circle(x, y, 4, "#6a6a2a", "#2a2a10", 1.2))
        d.add(circle(x - 1.2, y - 1.4, 1.3, "#e8e8a0", op=0.7))
    return d


def dicecrate(open_=False, w=100, h=139, seen=False):
    d = Doc(w, h)
    g = wood(d, light="#c9a06a", dark="#8a6a3a")
    d.add(rect(4, 84, 92, 52, g, stroke=DARK, sw=2.5))
    d.add(rect(8, 84, 84, 6, "#1a100a"))
    if not open_:
        # the number board standing loose in the crate, as its window shows it: four numbered
        # places for the numbers, the two panels with the ring's round groove between them; its
        # own shadow on the crate's back and a lit rim say it is a thing of its own
        import puzzles
        d.add(rect(9, 28, 92, 62, "#000000", rx=4, op=0.3))
        d.add(d.embed(puzzles.board_big(), 5, 24, 0.18, prefix="bb_"))
        d.add(d.embed(puzzles.board_panel(True), 5 + 40 * 0.18, 24 + 150 * 0.18, 0.18, prefix="pl_"))
        d.add(d.embed(puzzles.board_panel(False), 5 + 250 * 0.18, 24 + 150 * 0.18, 0.18, prefix="pr_"))
        d.add(rect(5.5, 25.5, 87, 58, None, rx=4, stroke="#f0d8a8", sw=1, op=0.6))
        d.add(rect(4, 84, 92, 52, g, stroke=DARK, sw=2.5))
        d.add(ellipse(50, 86, 44, 3, "#000000", op=0.35))
    d.add(planks(4, 84, 92, 52, 3))
    # the lid leant against the crate's front, green: once looked at, its four dice as the close-up
    # shows them; until then their faces too far off to count
    d.add(rect(14, 94, 72, 36, "#2f5a3a", rx=3, stroke=DARK, sw=2))
    for i in range(4):
        x, y, s = 21 + i * 15.5, 104, 11
        if seen:
            d.add(group("".join(SETS["dice"][0](4 - i).body), x, y, s / 100))
        else:
            d.add(rect(x, y, s, s, "#f6f1e4", rx=2, stroke="#3b4a52", sw=1))
    # a wooden flap over the dice, hinged at its top edge: down over them until the lid is looked
    # at, then turned up on its hinges, its underside showing edge-on above the dice
    cover = d.lin("cover", [(0, "#b08a58"), (1, "#7a5a34")])
    if not seen:
        d.add(rect(25, 102, 60, 15, "#000000", rx=1.5, op=0.3))
        d.add(rect(23, 101.5, 60, 15, cover, rx=1.5, stroke=DARK, sw=1))
        d.add(line(24, 103, 82, 103, "#e8c89a", 0.8, 0.6))
        for x in (38, 54, 70):
            d.add(line(x, 102.5, x + 1, 115.5, "#5a3e20", 0.6, 0.5))
        d.add(rect(48, 113, 10, 2.4, "#3a2614", rx=1))
    else:
        d.add(rect(23, 95.5, 60, 5.5, cover, rx=1.2, stroke=DARK, sw=1))
        d.add(rect(24, 100, 58, 2.2, "#000000", op=0.35))
        d.add(line(24, 96.5, 82, 96.5, "#e8c89a", 0.8, 0.6))
    for x in (30, 76):
        d.add(rect(x - 3, 100, 6, 3, "#8a8a80", rx=0.8, stroke="#3a3a34", sw=0.6))
    return d


def baitbox(open_=False, w=100, h=75):
    d = Doc(w, h)
    g = wood(d, light="#6a8a5a", dark="#3f5a34")
    if open_:
        d.add(rect(6, 0, 88, 12, "#55704a", rx=3, stroke=DARK, sw=2))
        d.add(hollow(8, 16, 84, 8))
    d.add(rect(4, 22, 92, 50, g, rx=3, stroke=DARK, sw=2.5))
    if not open_:
        d.add(rect(2, 14, 96, 14, "#55704a", rx=3, stroke=DARK, sw=2.5))
    # the dice as large as the front allows, so each reads as a die with its pips, as in the
    # close-up, not as a plain dot on a white square
    d.add(dial_row("dice", 4, 8, 36, 19.5, 21.5, faces=(4, 3, 2, 1) if open_ else None))
    return d


def desk(open_=False, w=160, h=130):
    d = Doc(w, h)
    g = wood(d, light="#8a5e3a", dark="#5a3a22")
    d.add(path("M6,50 L22,20 H138 L154,50 Z", "#6e4628", DARK, 2.5))
    d.add(rect(6, 50, 148, 12, "#7a5030", stroke=DARK, sw=2))
    d.add(rect(12, 62, 40, 66, g, stroke=DARK, sw=2.5))
    d.add(rect(108, 62, 40, 66, g, stroke=DARK, sw=2.5))
    for y in (76, 100):
        d.add(rect(18, y, 28, 14, "#6e4628", rx=1, stroke=DARK, sw=1.5))
        d.add(rect(114, y, 28, 14, "#6e4628", rx=1, stroke=DARK, sw=1.5))
    # the red tin with its question mark, as the desk's close-up shows it; opened, its lid lies beside it
    if open_:
        # open: the tin as its close-up shows it, small, its slates and three shapes inside
        import puzzles
        k = 32 / 228
        d.add(d.embed(puzzles.tin(True), 104 - 6 * k, 28 - 40 * k, k, prefix="tin_"))
        d.add(rect(136, 40, 18, 6, "#d67a5a", rx=2, stroke="#3a1410", sw=1))
    else:
        d.add(rect(104, 28, 32, 18, "#a8472f", rx=3, stroke="#3a1410", sw=1.5))
        d.add(rect(102, 24, 36, 8, "#d67a5a", rx=3, stroke="#3a1410", sw=1.5))
        d.add(query_mark(120, 38, 11))
    d.add(line(36, 24, 52, 44, "#f4f0e4", 2))
    d.add(ellipse(40, 36, 6, 4, "#1a1a2a"))
    return d


import items  # noqa: E402

TILE_BODY = items.rect_tile
ROUND_BODY = items.round_glass
BALL_BODY = items.ITEMS["ball1"]

OBJECTS = {
    "clock": clock, "saltbox": saltbox, "overmantel": overmantel, "basket": basket,
    "dresser": dresser, "peat": peat, "lampniche": lampniche, "chest": chest, "door": door,
    "bowl": bowl,
    "tackle": tackle, "barometer": barometer, "slate": slate, "lobsterpot": lobsterpot,
    "strongbox": strongbox, "rope": rope, "net": net, "wheel": wheel,
    "weatherboard": weatherboard, "hatch": hatch,
    "bucket": bucket, "ballrun": ballrun, "coffer": coffer, "locker": locker, "barrel": barrel,
    "kelppile": kelppile, "dicecrate": dicecrate, "baitbox": baitbox, "desk": desk,
}

# Light from the upper left on each object's main face: a sheen fading down its top, and a rim of
# light along its left edge (face boxes in the object's own units).
FACES = {
    "chest": (4, 24, 102, 40, 0), "strongbox": (4, 10, 102, 64, 5), "baitbox": (4, 22, 92, 50, 3),
    "coffer": (6, 26, 98, 50, 3), "tackle": (6, 26, 98, 46, 4), "locker": (6, 4, 88, 142, 3),
    "barometer": (8, 4, 64, 102, 10), "dresser": (6, 42, 138, 64, 0), "desk": (12, 62, 40, 66, 0),
    "hatch": (8, 8, 134, 94, 0), "ballrun": (4, 4, 142, 172, 4), "dicecrate": (4, 84, 92, 52, 0),
    "overmantel": (2, 2, 106, 76, 4), "weatherboard": (4, 4, 92, 82, 3), "slate": (2, 2, 106, 76, 4),
}


def lit(name, fn):
    def draw(*args):
        d = fn(*args)
        if name in FACES:
            x, y, w, h, rx = FACES[name]
            d.add(highlight(d, "sheen", x + 2, y + 2, w - 4, h * 0.45, strength=0.22, rx=rx))
            d.add(line(x + 2.5, y + rx + 2, x + 2.5, y + h - rx - 2, "#ffffff", 1.5, 0.25))
        return d
    return draw


OBJECTS = {name: lit(name, fn) for name, fn in OBJECTS.items()}

# The pictures of solved objects, obj_<name>_open: what a room shows once the object's close-up
# has been solved.
OBJECTS.update({name + "_open": (lambda fn=OBJECTS[name]: fn(True)) for name in (
    "clock", "overmantel", "lampniche", "chest", "door", "barometer", "strongbox", "wheel",
    "hatch", "ballrun", "coffer", "locker", "baitbox", "desk", "dicecrate", "slate", "weatherboard")})
# The dice crate's lid once looked at, with the board in the crate and without it.
# The hatch with its four pegs in, before the hammer.
OBJECTS["hatch_pegged"] = lambda: OBJECTS["hatch"](False, 150, 110, True)
OBJECTS["dicecrate_seen"] = lambda: OBJECTS["dicecrate"](False, 100, 139, True)
OBJECTS["dicecrate_seen_open"] = lambda: OBJECTS["dicecrate"](True, 100, 139, True)


def dicecrate_near(open_):
    """The dice crate as its close-up shows it: the room's own picture of it, its lid read, drawn
    large from the top of the board standing in it down to the floor, with its shadow on the
    floor; without the board once the board has left it."""
    d = Doc(100, 119)
    d.add(ellipse(52, 116, 50, 4, "#000000", op=0.35))
    d.add(d.embed(OBJECTS["dicecrate"](open_, 100, 139, True), 0, -20, 1, prefix="dc_"))
    return d


OBJECTS["dicecrate_near"] = lambda: dicecrate_near(False)
# What stands in front of a peg lying in the basket or pushed in between the turves.
OBJECTS["basket_front"] = lambda: basket_front(Doc(70, 70), True)
OBJECTS["peat_front"] = lambda: peat(70, 78, True)
OBJECTS["dicecrate_near_open"] = lambda: dicecrate_near(True)
