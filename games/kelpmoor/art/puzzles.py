# Puzzle parts: the seven dial locks (a case and the lid that lifts off it), the two slot boards,
# the three use animations, the staged hatch and the number board, the clue box, and the clue
# pictures. Clue pictures draw combinations with the very dial tiles of symbols.py.
import math

from svgkit import Doc, circle, ellipse, group, highlight, line, path, poly, rect, star, text
from symbols import SETS, anchor, boat, fish, gull, moon_body, shape_body, starfish
import items
import objects

DARK = "#2a1a10"
BRASS = "#c99a3b"
IRON = "#3a3f44"


def tile_at(set_name, n, x, y, size):
    """A dial tile of a set, placed as nested drawing (same picture as the dial's frame)."""
    fn = SETS[set_name][0]
    body = "".join(fn(n).body)
    return group(body, x, y, size / 100)


def doc_body(doc):
    return "".join(doc.body)


def dashed_rect(x, y, w, h, col, sw, dash, op=None):
    """A rectangle's outline in dashes about dash long, one starting at each corner."""
    out = ""
    for (x1, y1, x2, y2) in ((x, y, x + w, y), (x + w, y, x + w, y + h), (x + w, y + h, x, y + h), (x, y + h, x, y)):
        length = math.hypot(x2 - x1, y2 - y1)
        n = max(1, round(length / (dash * 1.6)))
        for i in range(n):
            a, z = i / n, (i + 0.6) / n
            out += (f"M{x1 + (x2 - x1) * a:.1f},{y1 + (y2 - y1) * a:.1f} "
                    f"L{x1 + (x2 - x1) * z:.1f},{y1 + (y2 - y1) * z:.1f} ")
    return path(out, None, col, sw, op)


# --- dial locks -------------------------------------------------------------------------------

# reward: (look, case colours (light, dark), symbol set, dial count, emblem set tile)
LOCKS = {
    "num1": ("baitbox", ("#6a8a5a", "#3f5a34"), "dice", 4),
    "num4": ("strongbox", ("#6a737a", "#3a4046"), "shape", 6),
    "tor1": ("barometer", ("#8a5e3a", "#5a3a22"), "wx", 3),
    "ball1": ("clock", ("#a57448", "#6e4628"), "moon", 4),
    "hammer1": ("locker", ("#5a7a8a", "#34505e"), "dig", 4),
    "ring1": ("chest", ("#3d6a7a", "#24424e"), "arrow", 4),
    "key1": ("coffer", ("#e6dcc4", "#b0a484"), "sea", 4),
}
LOCK_W, LOCK_H = 520, 300


def lock_body(reward):
    look, (light, dark), _, _ = LOCKS[reward]
    d = Doc(LOCK_W, LOCK_H)
    if look in OBJECT_LOCKS:
        OBJECT_LOCKS[look][0](d, light, dark)
        return d
    g = d.lin("case", [(0, light), (1, dark)])
    d.add(rect(4, 4, LOCK_W - 8, LOCK_H - 8, g, rx=18, stroke=DARK, sw=5))
    d.add(rect(30, 30, LOCK_W - 60, LOCK_H - 60, d.lin("hollow", [(0, "#120c08"), (1, "#2e2018")]), rx=10))
    d.add(rect(30, LOCK_H - 80, LOCK_W - 60, 50, "#3a2a1e", rx=6))
    d.add(ellipse(LOCK_W / 2, LOCK_H - 62, 90, 14, "#000000", op=0.4))
    for x in (18, LOCK_W - 18):
        for y in (18, LOCK_H - 18):
            d.add(circle(x, y, 5, "#b8b0a0", DARK, 1.5))
    return d


# The locks whose close-up is their room's object drawn large: the case is the object's body
# (what stays when the lock opens), the lid the part its dials are set into (what lifts away).
# Both in the case's units; the lid's own picture is offset by its place on the case (30, 30).
# The dials stand at y 130..194, centred, as on every lock.

def _hollow(d, x, y, w, h, rx):
    d.add(rect(x, y, w, h, d.lin("hollow", [(0, "#0a0604"), (1, "#2e2018")]), rx=rx))
    d.add(rect(x, y, w, h * 0.3, "#000000", rx=rx, op=0.35))
    d.add(ellipse(x + w / 2, y + h - 18, w * 0.3, 10, "#000000", op=0.4))


def _sheen(d, gid, x, y, w, h, rx):
    d.add(highlight(d, gid, x + 3, y + 3, w - 6, h * 0.4, strength=0.2, rx=rx))
    d.add(line(x + 4, y + rx + 4, x + 4, y + h - rx - 4, "#ffffff", 2.5, 0.25))


def _clock_face(d, cx, cy, r):
    """The tide clock's face, as its room shows it: the dark sky over its upper half, the half
    moon in it, twelve marks and two hands."""
    d.add(circle(cx, cy, r + 6, None, BRASS, 5))
    d.add(circle(cx, cy, r, "#efe6cf", DARK, 3))
    d.add(path(f"M{cx - r + 6},{cy} A{r - 6},{r - 6} 0 0 1 {cx + r - 6},{cy} Z", "#1b2840"))
    d.add(group(moon_body(3, 0, 0, 14), cx, cy - r * 0.45))
    for i in range(12):
        a = math.radians(i * 30)
        d.add(line(cx + (r - 9) * math.cos(a), cy + (r - 9) * math.sin(a), cx + (r - 2) * math.cos(a),
                   cy + (r - 2) * math.sin(a), DARK, 2.5))
    d.add(line(cx, cy, cx, cy - r * 0.6, DARK, 4))
    d.add(line(cx, cy, cx + r * 0.42, cy + r * 0.25, DARK, 4))
    d.add(circle(cx, cy, 4, DARK))


def clock_case(d, light, dark):
    # the clock's tall case, its arched top round the face, the hollow behind its door
    g = d.lin("case", [(0, light), (1, dark)], 0, 0, 1, 0)
    d.add(path("M92,298 V96 Q260,-90 428,96 V298 Z", g, DARK, 5))
    d.add(path("M112,100 Q260,-58 408,100", None, "#3b2414", 2.5, 0.7))
    d.add(line(97, 100, 97, 290, "#ffffff", 2.5, 0.25))
    _clock_face(d, 260, 58, 40)
    _hollow(d, 100, 112, 320, 158, 8)


def clock_lid(d, light, dark):
    # the clock's door (in the lid's units): wood round a brass-framed window, the dials in it
    g = d.lin("lid", [(0, light), (1, dark)], 0, 0, 1, 0)
    d.add(rect(66, 80, 328, 164, g, rx=8, stroke=DARK, sw=4))
    d.add(rect(78, 86, 304, 100, "#1d2a30", rx=8, stroke=BRASS, sw=5))
    d.add(rect(84, 91, 292, 8, "#ffffff", rx=4, op=0.12))
    d.add(circle(230, 216, 9, BRASS, "#6a4a10", 2))
    d.add(circle(230, 216, 3, "#2a1a0e"))
    _sheen(d, "lsheen", 66, 80, 328, 164, 8)


def barometer_case(d, light, dark):
    # the barometer box: its rounded wooden cabinet with the gauge at the top
    g = d.lin("case", [(0, light), (1, dark)])
    d.add(rect(104, 4, 312, 292, g, rx=34, stroke=DARK, sw=5))
    d.add(rect(116, 16, 288, 268, None, rx=26, stroke="#3b2414", sw=2, op=0.6))
    _sheen(d, "csheen", 104, 4, 312, 292, 34)
    cx, cy, r = 260, 54, 38
    d.add(circle(cx, cy, r + 6, None, BRASS, 5))
    d.add(circle(cx, cy, r, "#efe6cf", DARK, 3))
    d.add(path(f"M{cx - r * 0.75},{cy} A{r * 0.75},{r * 0.75} 0 0 1 {cx + r * 0.75},{cy}", None, "#a8472f", 5))
    d.add(line(cx, cy, cx + r * 0.5, cy - r * 0.58, DARK, 5))
    d.add(circle(cx, cy, 5, DARK))
    _hollow(d, 126, 102, 268, 172, 10)


def barometer_lid(d, light, dark):
    # the cabinet's lower door, darker than the case as in the room, the dials in it
    d.add(rect(94, 70, 272, 176, "#6e4628", rx=10, stroke=DARK, sw=4))
    d.add(rect(104, 76, 252, 5, "#ffffff", rx=2.5, op=0.15))
    d.add(line(100, 84, 100, 236, "#ffffff", 2, 0.2))
    d.add(rect(180, 222, 100, 10, BRASS, rx=4, stroke="#6a4a10", sw=2))


def _open_box(d, g, edge, inside, top):
    """An opened box seen from the front, its top edge at y top (below the lid's outline, so
    nothing of it shows round the lid): its body, the dark inside, its low front lip."""
    d.add(rect(30, top, 460, 296 - top, g, rx=6, stroke=edge, sw=5))
    d.add(rect(44, top + 10, 432, 226 - top, inside, rx=4))
    _hollow(d, 50, top + 16, 420, 216 - top, 4)
    d.add(rect(30, 228, 460, 68, g, rx=6, stroke=edge, sw=4))
    d.add(rect(34, 232, 452, 6, "#ffffff", rx=3, op=0.2))


def coffer_case(d, light, dark):
    # the gull coffer, its lid and front lifted away: its white body and the inside
    _open_box(d, d.lin("case", [(0, light), (1, dark)]), "#4a4030", "#6a604c", 96)


def coffer_lid(d, light, dark):
    # the coffer as its room shows it (in the lid's units): the sloping lid with the gull over
    # the white front, the dials set in the front under the lid's edge
    g = d.lin("lid", [(0, light), (1, dark)])
    d.add(rect(2, 64, 456, 174, g, rx=6, stroke="#4a4030", sw=4))
    top = d.lin("ltop", [(0, "#efe6d0"), (1, "#c4b898")])
    d.add(path("M2,66 L26,6 H434 L458,66 Z", top, "#4a4030", 4))
    d.add(group(gull(0, 0, 1.2), 230, 36))
    for x in (22, 438):
        d.add(circle(x, 150, 6, "#b8b0a0", "#4a4030", 2))
    _sheen(d, "lsheen", 2, 64, 456, 174, 6)


def chest_case(d, light, dark):
    # the sea chest, its lid and front lifted away: the blue body, its bands, the inside
    _open_box(d, d.lin("case", [(0, light), (1, dark)]), DARK, "#1c3640", 102)
    for x in (64, 456):
        d.add(rect(x - 14, 228, 28, 68, IRON, stroke="#15181a", sw=2))


def chest_lid(d, light, dark):
    # the chest as its room shows it (in the lid's units): blue boards under a rounded lid, two
    # iron bands over both, the dials on its front
    g = d.lin("lid", [(0, light), (1, dark)])
    d.add(path("M2,72 Q230,-56 458,72 Z", "#2f5666", DARK, 4))
    d.add(rect(2, 70, 456, 170, g, stroke=DARK, sw=4))
    for y in (112, 196):
        d.add(line(6, y, 454, y, "#1c3640", 2, 0.6))
    for x in (34, 426):
        d.add(rect(x - 14, 54, 28, 186, IRON, stroke="#15181a", sw=2))
        for y in (72, 118, 164, 210):
            d.add(circle(x, y, 3.5, "#8a9096"))
    _sheen(d, "lsheen", 2, 70, 456, 170, 0)


def baitbox_case(d, light, dark):
    # the green bait box, its lid and front lifted away
    _open_box(d, d.lin("case", [(0, light), (1, dark)]), DARK, "#2a3a22", 76)


def baitbox_lid(d, light, dark):
    # the bait box as its room shows it (in the lid's units): the darker lid along its top over
    # the green front, the dice in the front
    g = d.lin("lid", [(0, light), (1, dark)])
    d.add(rect(2, 44, 456, 194, g, rx=6, stroke=DARK, sw=4))
    d.add(rect(0, 6, 460, 46, "#55704a", rx=8, stroke=DARK, sw=4))
    d.add(rect(8, 12, 444, 6, "#ffffff", rx=3, op=0.18))
    _sheen(d, "lsheen", 2, 44, 456, 194, 6)


def locker_case(d, light, dark):
    # the tool locker's carcass, its door lifted away: the bare inside
    d.add(rect(76, 4, 368, 292, "#34505e", rx=6, stroke="#15181a", sw=5))
    _hollow(d, 92, 22, 336, 258, 4)


def locker_lid(d, light, dark):
    # the locker's blue door as its room shows it (in the lid's units): the vents at its top,
    # the digits below them, the handle at its foot
    g = d.lin("lid", [(0, light), (1, dark)], 0, 0, 1, 0)
    d.add(rect(56, 0, 348, 240, g, rx=6, stroke="#15181a", sw=4))
    for y in (18, 34, 50):
        d.add(line(110, y, 350, y, "#22343c", 6))
        d.add(line(110, y + 4, 350, y + 4, "#ffffff", 1.5, 0.2))
    d.add(rect(300, 194, 60, 16, "#9aa0a6", rx=4, stroke="#15181a", sw=2))
    _sheen(d, "lsheen", 56, 0, 348, 240, 6)


LOCK_LID = (30, 30)
OBJECT_LOCKS = {
    "clock": (clock_case, clock_lid), "barometer": (barometer_case, barometer_lid),
    "coffer": (coffer_case, coffer_lid), "chest": (chest_case, chest_lid),
    "baitbox": (baitbox_case, baitbox_lid), "locker": (locker_case, locker_lid),
}


def lock_lid(reward):
    _, (light, dark), set_name, dials = LOCKS[reward]
    d = Doc(LOCK_W - 60, LOCK_H - 60)
    w, h = LOCK_W - 60, LOCK_H - 60
    look = LOCKS[reward][0]
    pw = dials * 76 + 24
    if look in OBJECT_LOCKS:
        OBJECT_LOCKS[look][1](d, light, dark)
        if look != "clock":
            # the plate the dials stand on, set into the front
            d.add(rect((w - pw) / 2, 82, pw, 100, "#2a2418", rx=10, stroke=BRASS, sw=4))
        return d
    g = d.lin("lid", [(0, light), (0.6, dark), (1, light)])
    d.add(rect(0, 0, w, h, g, rx=10, stroke=DARK, sw=4))
    d.add(rect(12, 12, w - 24, h - 24, None, rx=8, stroke="#000000", sw=2, op=0.25))
    # emblem: the lock's first symbol, small, above the plate
    d.add(tile_at(set_name, 1, w / 2 - 22, 20, 44))
    # the plate the dials stand on: part of the lid, drawn flat so it does not ask to be pressed
    d.add(rect((w - pw) / 2, 82, pw, 100, "#2a2418", rx=10, stroke="#5a4a2a", sw=3))
    return d


# --- slot board anim1: the tile panel over the hearth -------------------------------------------

def anim1_panel():
    d = Doc(520, 300)
    g = d.lin("p", [(0, "#8a5e3a"), (1, "#5a3a22")])
    d.add(rect(2, 2, 516, 296, g, rx=10, stroke=DARK, sw=4))
    for i in range(4):
        # a shallow carved bed for each tile, the tile's own motif cut faintly into its floor, so
        # the panel reads as four places for four different tiles, not as four dark windows
        d.add(rect(22 + i * 124, 22, 104, 78, "#6e4a2c", rx=5, stroke="#c9a46a", sw=3))
        d.add(rect(22 + i * 124, 22, 104, 14, "#000000", rx=5, op=0.25))
        d.add(group(doc_body(items.rect_tile(i + 1)), 24 + i * 124, 11, 1.0, op=0.22))
    # the niche behind the doors
    d.add(rect(140, 130, 240, 150, "#1a100a", rx=6, stroke=DARK, sw=3))
    d.add(ellipse(260, 262, 90, 10, "#000000", op=0.4))
    return d


def anim1_door(left):
    d = Doc(120, 150)
    g = d.lin("d", [(0, "#7a5030"), (1, "#5a3a22")], 0, 0, 1, 0)
    d.add(rect(0, 0, 120, 150, g, rx=4, stroke=DARK, sw=3))
    d.add(rect(14, 14, 92, 122, None, rx=3, stroke="#3b2414", sw=2.5))
    # half of the bar that holds the doors shut, with two of the four tile marks along it: the
    # doors open once the four tiles are in their beds above
    d.add(rect(0, 62, 120, 26, "#4a2e1a", stroke=DARK, sw=2))
    d.add(rect(0, 62, 120, 3, "#a8784a", op=0.5))
    for i in range(2):
        x = (18 if left else 66) + i * 22
        d.add(rect(x, 67, 16, 16, "#6e4a2c", rx=2, stroke="#c9a46a", sw=1.5))
    d.add(circle(110 if left else 10, 75, 6, BRASS, "#6a4a10", 2))
    return d


# --- slot board anim2: the tide wheel -----------------------------------------------------------

WHEEL_SOCKETS = [(150 + 92 * math.cos(math.radians(a)), 150 + 92 * math.sin(math.radians(a))) for a in (-135, -45, 45, 135)]


def anim2_wheel():
    d = Doc(300, 300)
    g = d.rad("wh", [(0, "#b0845a"), (1, "#5e3e24")], 0.5, 0.5, 0.6)
    d.add(circle(150, 150, 146, g, DARK, 5))
    d.add(circle(150, 150, 128, None, "#3b2414", 3))
    for a in range(0, 360, 90):
        r = math.radians(a)
        d.add(line(150, 150, 150 + 128 * math.cos(r), 150 + 128 * math.sin(r), "#4a2e1a", 10))
    for n, (x, y) in enumerate(WHEEL_SOCKETS, 1):
        # each socket shows faintly the mark of the glass it takes
        d.add(circle(x, y, 40, "#1a120a", "#c9a46a", 4))
        d.add(group(items.glass_mark(n), x - 40, y - 40, 0.8))
    d.add(circle(150, 150, 24, BRASS, "#6a4a10", 4))
    for i in range(12):
        r = math.radians(i * 30)
        d.add(circle(150 + 138 * math.cos(r), 150 + 138 * math.sin(r), 4, "#e8c66a"))
    return d


def anim2_niche():
    d = Doc(300, 300)
    d.add(rect(10, 10, 280, 280, "#2a3a3c", rx=20, stroke="#1a2426", sw=6))
    d.add(rect(40, 40, 220, 220, "#0e1416", rx=12))
    d.add(ellipse(150, 240, 80, 12, "#000000", op=0.5))
    return d


# --- use animation anim3: the lamp in the niche; its light shows the moons ------------------------

def anim3_niche():
    d = Doc(440, 320)
    d.add(path("M10,316 V120 Q220,-60 430,120 V316 Z", "#8a8272", "#4a443a", 6))
    # the dressed stones of the arch, lit along their top, and the reveal's shade inside it
    d.add(path("M18,316 V122 Q220,-44 422,122", None, "#d8d0bc", 3, 0.5))
    d.add(path("M36,316 V126 Q220,-24 404,126 V316 Z", "#1e1a18"))
    d.add(path("M36,316 V126 Q220,-24 404,126 L388,134 Q220,-4 52,134 V316 Z", "#000000", op=0.35))
    d.add(rect(36, 296, 368, 20, "#3a342c"))
    d.add(rect(36, 296, 368, 3, "#8a8272", op=0.6))
    # the moons painted on the back of the niche (the light makes them readable)
    for i in range(4):
        d.add(tile_at("moon", i + 1, 92 + i * 66, 88, 58))
    d.add(rect(150, 300, 140, 16, "#5a5246", rx=3))
    return d


def anim3_veil():
    d = Doc(440, 320)
    d.add(path("M36,316 V126 Q220,-24 404,126 V316 Z", "#0c0a09"))
    return d


def anim3_lamp():
    d = Doc(140, 170)
    d.add(path("M20,40 L70,6 L120,40 Z", BRASS, "#6a4a10", 3))
    d.add(rect(26, 40, 88, 110, "#3a3028", rx=8, stroke=BRASS, sw=5))
    d.add(rect(38, 52, 64, 86, "#3a3a44", rx=4, stroke="#6a6a70", sw=2, op=0.8))
    d.add(rect(14, 148, 112, 16, BRASS, rx=4, stroke="#6a4a10", sw=2))
    d.add(rect(62, 110, 16, 26, "#e8e0c8", rx=3))
    return d


def anim3_flame():
    d = Doc(60, 80)
    d.add(path("M30,2 Q56,34 48,56 Q42,76 30,76 Q18,76 12,56 Q4,34 30,2 Z", "#f2a03a", "#b0501a", 2))
    d.add(path("M30,26 Q42,44 38,58 Q34,70 30,70 Q26,70 22,58 Q18,44 30,26 Z", "#ffe28a"))
    return d


def glow():
    d = Doc(400, 400)
    g = d.rad("g", [(0, "#ffe29a", 0.85), (0.4, "#f2b544", 0.35), (1, "#f2b544", 0)])
    d.add(circle(200, 200, 200, g))
    return d


# --- use animation anim4: the ball run; the bell opens the drawer of numbers ----------------------

BALLRUN_PATH = [(52, 40), (52, 60), (418, 120), (452, 150), (452, 190), (88, 250), (60, 280), (60, 310), (330, 360), (360, 372)]


def anim4_machine():
    d = Doc(520, 420)
    g = d.lin("m", [(0, "#8a6a44"), (1, "#5a4028")])
    d.add(rect(4, 4, 512, 412, g, rx=10, stroke=DARK, sw=5))
    d.add(rect(24, 24, 472, 372, "#3a2c20", rx=6))
    pts = BALLRUN_PATH
    for (x1, y1), (x2, y2) in zip(pts[1:], pts[2:]):
        d.add(line(x1, y1 + 22, x2, y2 + 22, "#7a5a2a", 6))
        d.add(line(x1, y1 + 18, x2, y2 + 18, "#c9a46a", 8))
    d.add(rect(30, 28, 44, 40, "#2a1a0e", rx=4, stroke="#c9a46a", sw=3))
    # the drawer's slot at the foot of the frame, under the drawer's place
    d.add(rect(60, 380, 260, 14, "#140c06", rx=3))
    return d


def anim4_bell():
    d = Doc(80, 90)
    d.add(line(40, 0, 40, 14, "#3a3028", 4))
    d.add(path("M12,70 Q12,16 40,14 Q68,16 68,70 L76,80 H4 Z", BRASS, "#6a4a10", 3))
    d.add(circle(40, 82, 7, "#8a6a2a", "#4a3410", 2))
    d.add(path("M24,64 Q24,30 38,26", None, "#fbe29a", 4))
    return d


def anim4_drawer():
    d = Doc(280, 110)
    g = d.lin("dr", [(0, "#7a5030"), (1, "#5a3a22")])
    d.add(rect(2, 2, 276, 106, g, rx=6, stroke=DARK, sw=4))
    for i, n in enumerate((3, 8, 5, 7)):
        d.add(tile_at("dig", n, 18 + i * 64, 18, 58))
    return d


# --- staged animation anim5: the pegged hatch; the hammer opens it onto the wind chart -----------

HATCH_PEGS = [(105 + i * 110, 150) for i in range(4)]


def anim5_wall():
    """What stands behind the hatch: the chart of the winds."""
    d = Doc(560, 320)
    d.add(rect(0, 0, 560, 320, "#1e1a16", rx=8))
    d.add(rect(40, 40, 480, 240, "#e8dcb8", rx=6, stroke="#8a6a3a", sw=4))
    d.add(circle(280, 160, 104, None, "#b8a478", 2))
    for i, n in enumerate((3, 1, 4, 2)):
        d.add(tile_at("arrow", n, 72 + i * 108, 108, 92))
    return d


def anim5_hatch():
    d = Doc(560, 320)
    g = d.lin("h", [(0, "#8a6a44"), (1, "#5a4028")])
    d.add(rect(0, 0, 560, 320, g, rx=8, stroke=DARK, sw=5))
    for i in range(1, 6):
        d.add(line(6, i * 53, 554, i * 53, "#4a2e1a", 3))
    d.add(rect(6, 120, 548, 60, "#4a3420", stroke=DARK, sw=3))
    for n, (x, y) in enumerate(HATCH_PEGS, 1):
        d.add(circle(x, y, 16, "#140c06", "#c9a46a", 3))
        d.add(peg_mark(n, x, y, 16))
    for x in (40, 520):
        d.add(rect(x - 14, 10, 28, 40, "#3a3f44", rx=4))
    # the hammer burnt into the wood over the holes, as on the hatch in its room
    d.add(objects.hammer_mark(236, 2, 1.05))
    return d


def anim5_lips():
    """Drawn over the pegs: the lower half of each hole's lip and the band's wood below it, so a
    peg set in the hatch goes into its hole (its point hidden in the wood, its shaft in the hole's
    shade) instead of standing on the hole. Holes without their peg look as the hatch draws them."""
    d = Doc(560, 320)
    for n, (x, y) in enumerate(HATCH_PEGS, 1):
        col = items.PEG_COLOURS[n - 1]
        d.add(path(f"M{x - 22},{y} H{x - 16} A16,16 0 0 0 {x + 16},{y} H{x + 22} V{y + 28.5} H{x - 22} Z",
                   "#4a3420"))
        d.add(path(f"M{x - 16},{y} A16,16 0 0 0 {x + 16},{y} Z", "#000000", op=0.5))
        d.add(path(f"M{x - 16},{y} A16,16 0 0 0 {x + 16},{y}", None, "#c9a46a", 3))
        d.add(path(f"M{x - 20.5},{y} A20.5,20.5 0 0 0 {x + 20.5},{y}", None, col, 2.56, 0.9))
    return d


def peg_mark(n, x, y, r):
    """What a hole of the hatch shows of the peg it takes: a ring of the peg's colour round it
    and, beside it, as many bands of that colour as the peg has."""
    col = items.PEG_COLOURS[n - 1]
    out = circle(x, y, r + r * 0.28, None, col, r * 0.16, 0.9)
    for j in range(n):
        out += rect(x + r * 1.5, y - r + j * r * 0.52, r * 0.95, r * 0.36, col, rx=r * 0.08,
                    stroke="#2a1a10", sw=r * 0.06)
    return out


def anim5_knock():
    """Once the four pegs are in: a dashed frame round the hammer burnt into the hatch, with strokes
    striking down from it, says the pegs want the hammer. It frames the one hammer on the hatch and
    stands clear of every peg. Drawn one to one, centred on the mark."""
    d = Doc(84, 70)
    d.add(dashed_rect(3, 3, 78, 64, "#f0d08a", 3, 8, 0.95))
    return d


# --- the number board and its staged open1 ------------------------------------------------------

BOARD_SLOTS = [(60 + i * 110, 40) for i in range(4)]


def board_big():
    d = Doc(500, 340)
    g = d.lin("b", [(0, "#9a7048"), (1, "#5e3e24")])
    d.add(rect(4, 4, 492, 332, "#2e1c10", rx=22))
    d.add(rect(12, 12, 476, 316, g, rx=18))
    for i, (x, y) in enumerate(BOARD_SLOTS):
        # a place for each number, its number cut into its floor: the number fits where it is
        d.add(rect(x - 6, y - 6, 92, 92, "#2a1a0e", rx=8, stroke="#c9a46a", sw=3))
        d.add(rect(x - 2, y - 2, 84, 14, "#000000", rx=6, op=0.3))
        # the number block that fits here, faint in its floor: its shape, its wood and its number
        d.add(group(d.embed(items.num(i + 1), x - 5, y - 5, 0.9, prefix=f"nb{i}_"), op=0.32))
        # the outline of the number block that fits here, in dashes: a block goes in this place
        d.add(dashed_rect(x + 2, y + 2, 76, 76, "#f0d08a", 3, 9, 0.85))
    d.add(rect(40, 150, 420, 160, "#140c06", rx=10))
    # the sea pictures behind the sliding panels
    for i, n in enumerate((3, 1, 4, 2)):
        d.add(tile_at("sea", n, 56 + i * 100, 172, 88))
    return d


def board_panel(left):
    d = Doc(210, 160)
    g = d.lin("bp", [(0, "#7a5030"), (1, "#4a3020")], 0, 0, 1, 0)
    d.add(rect(0, 0, 210, 160, g, rx=6, stroke=DARK, sw=3))
    for i in range(1, 4):
        d.add(line(6, i * 40, 204, i * 40, "#3b2414", 2))
    cx = 210 if left else 0
    sweep = 0 if left else 1

    def half(r, fill=None, stroke=None, sw=None, op=None):
        return path(f"M{cx},{80 - r} A{r},{r} 0 0 {sweep} {cx},{80 + r}", fill, stroke, sw, op)

    # a round recess sunk into the wood, unlike the square places of the numbers: dark in its
    # depth, a shadow inside its lip and a thin light edge round it, no stitched edge
    d.add(half(40, "#1a0f06", "#3a2414", 3))
    d.add(half(40, None, "#000000", 5, 0.35))
    d.add(half(42, None, "#c9a46a", 1.5, 0.5))
    # in its floor the ring that fits it, faint: a round band with a hole in the middle, on a boss
    d.add(half(30, None, "#c99a3b", 12, 0.35))
    d.add(half(36, None, "#fbe29a", 1.5, 0.45))
    d.add(half(24, None, "#fbe29a", 1.5, 0.45))
    d.add(path(f"M{cx},62 A18,18 0 0 {sweep} {cx},98 Z", "#6a4a2a", "#2a1a0e", 2))
    return d


# --- use animation anim6: the front door --------------------------------------------------------

def anim6_frame():
    d = Doc(320, 400)
    d.add(path("M0,400 V90 Q160,-40 320,90 V400 Z", "#6a6a60", "#3a3a34", 6))
    sky = d.lin("sky", [(0, "#f6c47a"), (0.5, "#f2dca8"), (1, "#bcd6d0")])
    d.add(path("M22,400 V96 Q160,-16 298,96 V400 Z", sky))
    d.add(circle(200, 150, 34, "#fff2c0"))
    d.add(path("M22,240 Q120,210 298,232 V400 H22 Z", "#3d7a86"))
    for y in (260, 280, 300):
        d.add(path(f"M40,{y} q14,-6 28,0 t28,0 M170,{y + 6} q14,-6 28,0 t28,0", None, "#e8efe6", 2.5, 0.8))
    d.add(path("M22,320 Q160,300 298,330 V400 H22 Z", "#8e5c8a"))
    d.add(path("M22,352 Q170,338 298,360 V400 H22 Z", "#4f7a3a"))
    d.add(path("M140,400 Q156,360 170,336 Q180,360 210,400 Z", "#c9b48a"))
    return d


def anim6_door():
    d = Doc(276, 384)
    g = d.lin("dd", [(0, "#5a7a6a"), (1, "#34503f")], 0, 0, 1, 0)
    d.add(path("M0,384 V84 Q138,-24 276,84 V384 Z", g, DARK, 4))
    for x in (69, 138, 207):
        d.add(line(x, 8 if x == 138 else 20, x, 384, "#22382c", 3))
    for y in (110, 300):
        d.add(rect(0, y, 276, 16, "#3a3f44"))
        for x in (20, 138, 256):
            d.add(circle(x, y + 8, 4, "#8a9096"))
    d.add(rect(196, 190, 44, 84, "#2a2d30", rx=6, stroke=BRASS, sw=4))
    d.add(circle(218, 214, 8, "#0a0a0a"))
    d.add(path("M214,218 L222,218 L224,242 L212,242 Z", "#0a0a0a"))
    return d


# --- the clue box on the desk: a tobacco tin ----------------------------------------------------

def tin(open_):
    d = Doc(240, 160)
    g = d.lin("t", [(0, "#c9654a"), (1, "#7a3424")])
    d.add(rect(6, 40, 228, 112, g, rx=12, stroke="#3a1410", sw=4))
    if not open_:
        d.add(rect(2, 22, 236, 40, "#d67a5a", rx=10, stroke="#3a1410", sw=4))
        d.add(objects.query_mark(120, 100, 74))
        d.add(rect(100, 56, 40, 10, BRASS, rx=3))
        return d
    d.add(rect(18, 50, 204, 92, "#efe6cf", rx=8))
    for i in range(6):
        x = 26 + i * 33
        if i < 3:
            # the first three are on the slate: a small slate in each of their places
            d.add(rect(x, 78, 28, 28, None, rx=4, stroke="#8a7a5a", sw=2))
            d.add(rect(x + 3, 84, 22, 16, "#8a5e3a", rx=2, stroke=DARK, sw=1))
            d.add(rect(x + 5.5, 86.5, 17, 11, "#2e3a3c", rx=1))
            d.add(line(x + 8, 92, x + 20, 91, "#d8dcd0", 1.2))
        else:
            d.add(tile_at("shape", (4, 5, 1)[i - 3], x - 1, 77, 30))
    for i in range(6):
        d.add(circle(40 + i * 33, 124, 1, "#8a7a5a"))
    return d


def tin_lid():
    d = Doc(236, 40)
    d.add(rect(0, 0, 236, 40, "#d67a5a", rx=10, stroke="#3a1410", sw=4))
    d.add(rect(98, 30, 40, 8, BRASS, rx=3))
    return d


# --- clue pictures ----------------------------------------------------------------------------

def clue_p18():
    """The slate: the strongbox's first three shapes; the last three are in the tin."""
    d = Doc(560, 300)
    d.add(rect(4, 4, 552, 292, "#8a5e3a", rx=12, stroke=DARK, sw=5))
    d.add(rect(24, 24, 512, 252, "#2e3a3c", rx=4))
    # the strongbox it belongs to; its first three shapes; in each of the last three places the
    # red tin, which holds them (drawn the same, small, on the slate in its room)
    d.add(objects.slate_chalk(d, 0, 0, 1))
    # the cloth that hung over the chalk, lifted and rolled up along the frame's top, as the room
    # shows it once looked at
    d.add(objects.rolled_cloth(d, 20, 0, 520, 26))
    return d


def clue_p24():
    """The weather board: the barometer box's three signs."""
    d = Doc(440, 280)
    d.add(rect(4, 4, 432, 272, "#dfe6e0", rx=10, stroke="#33505e", sw=6))
    d.add(rect(4, 4, 432, 50, "#33505e", rx=10))
    d.add(d.embed(objects.barometer(emblem=True), 196, 8, 0.45))
    for i, n in enumerate((1, 3, 2)):
        d.add(tile_at("wx", n, 40 + i * 130, 90, 110))
    d.add(path("M50,240 H390", None, "#33505e", 4))
    d.add(poly([(390, 230), (410, 240), (390, 250)], "#33505e"))
    # the card was turned to the wall with this corner folded back over its face: unfolded, the
    # crease stays, as on the card in its room
    d.add(line(248, 276, 436, 150, "#6a7a80", 3, 0.6))
    return d


def paper_big():
    """The paper: which clue fills which of the strongbox's six places."""
    d = Doc(560, 380)
    d.add(path("M20,30 L530,10 L546,356 L36,372 Z", "#efe0b0", "#6a5230", 5))
    d.add(path("M530,10 L546,356 L520,360 Z", "#d6c08a"))
    d.add(d.embed(objects.strongbox(emblem=True), 190, 36, 1.6))
    for i in range(6):
        x = 80 + i * 68
        d.add(rect(x, 210, 56, 56, None, rx=6, stroke="#5a4a30", sw=3))
        d.add(line(x + 28, 200, x + 28, 186, "#5a4a30", 2))
    # under the first three: the slate; under the last three: the tin
    d.add(d.embed(objects.slate(), 110, 286, 1.0))
    d.add(d.embed(tin(False), 330, 280, 0.62))
    d.add(path("M96,276 V282 H272 V276 M300,276 V282 H476 V276", None, "#5a4a30", 3))
    return d


def all_docs():
    docs = []
    for reward in LOCKS:
        docs.append((f"lock_{reward}_case", lock_body(reward)))
        docs.append((f"lock_{reward}_lid", lock_lid(reward)))
    docs += [
        ("anim1_panel", anim1_panel()), ("anim1_doorL", anim1_door(True)), ("anim1_doorR", anim1_door(False)),
        ("anim2_wheel", anim2_wheel()), ("anim2_niche", anim2_niche()),
        ("anim3_niche", anim3_niche()), ("anim3_veil", anim3_veil()), ("anim3_lamp", anim3_lamp()),
        ("anim3_flame", anim3_flame()), ("glow", glow()),
        ("anim4_machine", anim4_machine()), ("anim4_bell", anim4_bell()), ("anim4_drawer", anim4_drawer()),
        ("anim5_wall", anim5_wall()), ("anim5_hatch", anim5_hatch()), ("anim5_knock", anim5_knock()),
        ("anim5_lips", anim5_lips()), ("board_big", board_big()), ("board_panelL", board_panel(True)), ("board_panelR", board_panel(False)),
        ("anim6_frame", anim6_frame()), ("anim6_door", anim6_door()),
        ("tin_closed", tin(False)), ("tin_open", tin(True)), ("tin_lid", tin_lid()),
        ("clue_p18", clue_p18()), ("clue_p24", clue_p24()),
        ("paper_big", paper_big()),
    ]
    return docs
