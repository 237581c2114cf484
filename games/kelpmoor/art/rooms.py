# The three rooms' backdrops (everything that is not a hotspot object or an item picture), the
# close-up backdrops, and the zoom-window backdrop. Stage size 800 x 480; the inventory bar is
# drawn by the engine over the bottom band.
import math

from svgkit import Doc, circle, ellipse, group, highlight, line, path, poly, rect, soft_shadow, star, strokes, text

W, H = 800, 480


def kelp_garland(x0, x1, y, seed):
    out = [path(f"M{x0},{y} Q{(x0 + x1) / 2},{y + 26} {x1},{y}", None, "#6a5a3a", 3)]
    n = int((x1 - x0) / 22)
    for i in range(1, n):
        x = x0 + (x1 - x0) * i / n
        t = i / n
        yy = y + 26 * 4 * t * (1 - t) * 0.5 + 2
        ln = 24 + ((i * 7 + seed) % 5) * 7
        col = ("#2f4a2a", "#4f7a3a", "#3f6b3a", "#6b8f3c")[(i + seed) % 4]
        out.append(path(f"M{x:.1f},{yy:.1f} q-7,{ln * 0.5:.1f} 2,{ln:.1f} q6,-{ln * 0.4:.1f} -2,-{ln:.1f} Z", col, "#1a2a14", 1))
    return "".join(out)


def sea_view(d, x, y, w, h, gid):
    sky = d.lin(gid + "s", [(0, "#f2c488"), (0.55, "#c9d6c8"), (1, "#8fb0b8")])
    sea = d.lin(gid + "w", [(0, "#3d7a86"), (1, "#1f4e5f")])
    out = [rect(x, y, w, h, sky)]
    hy = y + h * 0.58
    out.append(path(f"M{x},{hy} Q{x + w * 0.3},{hy - h * 0.16} {x + w * 0.55},{hy - 2} L{x + w * 0.55},{hy} Z", "#6a5a7a"))
    out.append(rect(x, hy, w, y + h - hy, sea))
    for i in range(3):
        yy = hy + 8 + i * 10
        out.append(path(f"M{x + 8},{yy} q8,-4 16,0 t16,0 M{x + w * 0.5},{yy + 4} q8,-4 16,0 t16,0", None, "#bfe0ef", 1.5, 0.7))
    out.append(circle(x + w * 0.78, y + h * 0.3, h * 0.09, "#fff0c0", op=0.9))
    return "".join(out)


def vignette(d, gid, strength=0.4):
    """Darkened corners, the room's light gathered in its middle."""
    return rect(0, 0, W, H, d.rad(gid, [(0.6, "#000000", 0), (1, "#000000", strength)], 0.5, 0.5, 0.72))


def shadows(spots):
    """Soft shadows on the floor under the furniture: (centre x, floor y, half width)."""
    return "".join(soft_shadow(x, y, rx, max(5, rx * 0.16), strength=0.4) for x, y, rx in spots)


def room1():
    d = Doc(W, H)
    wall = d.lin("wall1", [(0, "#d9d2bd"), (1, "#b8ae94")])
    floor = d.lin("floor1", [(0, "#7a7468"), (1, "#4a463e")])
    d.add(rect(0, 0, W, H, wall))
    # whitewashed stones
    for r in range(7):
        for c in range(12):
            x = c * 70 + (35 if r % 2 else 0) - 20
            y = 50 + r * 42
            # each stone a little lighter or darker than the next, lit along its top, shaded at
            # its foot, in a bed of mortar
            tone = ("#ffffff", None, "#7a6a50", None, "#ffffff", "#7a6a50", None)[(r * 5 + c * 3) % 7]
            if tone:
                d.add(rect(x, y, 64, 36, tone, rx=10, op=0.1))
            d.add(rect(x + 6, y + 2, 52, 4, "#ffffff", rx=2, op=0.22))
            d.add(rect(x + 4, y + 29, 56, 5, "#5a5040", rx=2, op=0.16))
            d.add(rect(x, y, 64, 36, None, rx=10, stroke="#c4bba2", sw=2))
    d.add(rect(0, 300, W, 30, d.lin("skirt1", [(0, "#000000", 0), (1, "#000000", 0.22)])))
    d.add(rect(0, 330, W, 150, floor))
    d.add(rect(0, 330, W, 12, d.lin("edge1", [(0, "#000000", 0.3), (1, "#000000", 0)])))
    for r in range(4):
        for c in range(9):
            x = c * 96 + (48 if r % 2 else 0) - 30
            d.add(rect(x, 334 + r * 38, 92, 34, None, rx=4, stroke="#3a362f", sw=2))
    # beams and kelp garlands
    d.add(rect(0, 0, W, 26, "#4a3020"))
    d.add(rect(0, 26, W, 8, "#2e1c10"))
    d.add(kelp_garland(10, 290, 40, 1))
    d.add(kelp_garland(510, 790, 40, 3))
    # the window onto the sea is a piece of decor, below the clock and home
    # chimney breast and hearth
    d.add(rect(290, 34, 220, 296, "#8e887a"))
    for r in range(7):
        for c in range(5):
            x = 290 + c * 46 + (23 if r % 2 else 0) - 12
            d.add(rect(max(290, x), 38 + r * 42, min(44, 510 - max(290, x)), 38, None, rx=8, stroke="#6f6a5e", sw=2))
    d.add(rect(282, 150, 236, 12, "#6e4628", stroke="#2a1a10", sw=2))
    # the hearth's opening stays dark behind the fire (the fire itself is a piece of decor)
    d.add(path("M330,330 V214 Q400,190 470,214 V330 Z", "#0e0a08"))
    # table under the bowl
    d.add(rect(544, 238, 80, 10, "#7a5030", stroke="#2a1a10", sw=2))
    for x in (550, 612):
        d.add(rect(x, 248, 8, 84, "#5a3a22", stroke="#2a1a10", sw=1.5))
    # tooling on the stones, the fire's warmth on the floor, the window's light, shadows
    d.add(strokes(11, 0, 50, W, 280, 120, "#a89e84", sw=1.2, op=0.35))
    d.add(strokes(12, 0, 340, W, 130, 60, "#2e2a24", sw=1.5, op=0.4))
    d.add(ellipse(400, 350, 220, 60, d.rad("warm1", [(0, "#ffb04a", 0.35), (1, "#ffb04a", 0)])))
    d.add(poly([(42, 214), (168, 214), (260, 330), (40, 330)], "#fff0c0", op=0.12))
    d.add(shadows([(105, 332, 80), (255, 386, 60), (584, 334, 44), (511, 330, 38), (253, 318, 38),
                   (676, 344, 56)]))
    d.add(vignette(d, "vig1"))
    return d


def plank_wall(d, x0, y0, y1, n, pitch, seed):
    """Upright boards, each with its own weathering: a rounded face (lit left, shaded right), wavy
    grain, a knot or two, a butt joint where two lengths meet, nail heads, dark seams."""
    face = d.lin(f"board{seed}", [(0, "#ffffff", 0.1), (0.25, "#ffffff", 0.03), (0.8, "#000000", 0.06),
                                  (1, "#000000", 0.18)], 0, 0, 1, 0)
    out = []
    for i in range(n):
        x = x0 + i * pitch
        tone = ("#ffffff", "#000000", None, "#000000", "#ffffff", None, "#b8a070")[(i * 3 + seed) % 7]
        if tone:
            out.append(rect(x, y0, pitch, y1 - y0, tone, op=0.06))
        out.append(rect(x, y0, pitch, y1 - y0, face))
        for k in range(3):
            gx = x + pitch * (0.25 + 0.25 * k)
            wob = 3 + (i + k) % 3
            out.append(path(f"M{gx:.1f},{y0} C{gx + wob:.1f},{y0 + (y1 - y0) * 0.3:.1f} {gx - wob:.1f},"
                            f"{y0 + (y1 - y0) * 0.6:.1f} {gx + 1:.1f},{y1}", None, "#1e2c2e", 1, 0.28))
        ky = y0 + 40 + ((i * 97 + seed * 31) % (y1 - y0 - 80))
        if (i + seed) % 3 != 1:
            kx = x + pitch * (0.35 + 0.3 * ((i * 7) % 3) / 2)
            out.append(ellipse(kx, ky, 3.5, 6, "#22302f", op=0.55))
            out.append(ellipse(kx, ky, 6.5, 10, None, "#22302f", 1, 0.3))
        if i % 4 == (seed % 4):
            jy = y0 + 90 + (i * 53) % 140
            out.append(line(x, jy, x + pitch, jy, "#1e2a2c", 2))
            out.append(line(x, jy + 1.5, x + pitch, jy + 1.5, "#9fc0c2", 1, 0.25))
        out.append(rect(x + 1.5, y0, 2, y1 - y0, "#9fc0c2", op=0.2))
        for y in (y0 + 14, y1 - 14):
            out.append(circle(x + pitch / 2, y, 2.2, "#1a2426"))
            out.append(circle(x + pitch / 2 - 0.6, y - 0.6, 0.9, "#b8d0d2", op=0.6))
    for i in range(n + 1):
        out.append(line(x0 + i * pitch, y0, x0 + i * pitch, y1, "#1a2628", 3))
    return "".join(out)


def hung_from(x, y, to, cord="#2e2418"):
    """A nail in the wall at (x, y) and the cord from it to each point of `to`."""
    return ("".join(line(x, y, tx, ty, cord, 1.6) for tx, ty in to)
            + circle(x, y, 3, "#1a1a1a") + circle(x - 0.8, y - 0.8, 1.1, "#c0c8c8", op=0.7))


def room2():
    d = Doc(W, H)
    wall = d.lin("wall2", [(0, "#55757a"), (0.6, "#3e5558"), (1, "#2e4144")])
    d.add(rect(0, 0, W, H, wall))
    d.add(plank_wall(d, 0, 30, 330, 20, 40, 2))
    d.add(rect(0, 300, W, 30, d.lin("skirt2", [(0, "#000000", 0), (1, "#000000", 0.22)])))
    d.add(rect(0, 330, W, 150, d.lin("floor2", [(0, "#7a5a3a"), (1, "#4a3420")])))
    d.add(rect(0, 330, W, 12, d.lin("edge2", [(0, "#000000", 0.3), (1, "#000000", 0)])))
    for i in range(5):
        d.add(line(0, 340 + i * 30, W, 340 + i * 30, "#3a2818", 2))
    # rafters
    d.add(path("M0,0 H800 V30 H0 Z", "#2e2218"))
    for x in (140, 400, 660):
        d.add(path(f"M{x - 60},30 L{x},0 L{x + 60},30", None, "#3e2e20", 10))
    # the lantern's cord (the lantern itself is a piece of decor)
    d.add(line(270, 30, 270, 60, "#2a2a2a", 2))
    # a batten across the boards at waist height, the loft's frame showing through
    d.add(rect(0, 262, W, 12, "#3e2c1c", stroke="#1a0e06", sw=1.5))
    d.add(rect(0, 262, W, 2.5, "#a8845a", op=0.45))
    d.add(rect(0, 274, W, 6, "#000000", op=0.18))
    # what hangs on the wall hangs from something: the barometer and the slate on cords from a
    # nail, the weather board on its nail, the net's batten on two brackets, the wheel on its
    # axle block, the hatch set in a frame of its own
    d.add(hung_from(102, 90, [(80, 106), (124, 106)]))
    d.add(hung_from(215, 86, [(190, 102), (240, 102)]))
    d.add(hung_from(670, 66, [(670, 72)]))
    for x in (300, 442):
        d.add(rect(x - 4, 50, 10, 18, "#3b2414", rx=2, stroke="#1a0e06", sw=1.2))
    d.add(rect(520, 100, 30, 30, "#3b2414", rx=3, op=0.85))
    d.add(rect(552, 188, 166, 126, "#2a1c12", rx=4))
    d.add(rect(552, 188, 166, 126, None, rx=4, stroke="#5a3e26", sw=3))
    d.add(line(555, 190, 715, 190, "#8a6a44", 1.5, 0.6))
    # grain on the boards, the lantern's light on the wall, shadows on the floor
    d.add(strokes(21, 0, 30, W, 300, 160, "#2a3a3c", sw=1.2, length=(10, 26), angle=(85, 95), op=0.35))
    d.add(strokes(22, 0, 334, W, 140, 70, "#3a2818", sw=1.5, length=(14, 30), op=0.45))
    d.add(circle(270, 90, 170, d.rad("lamp2", [(0, "#ffe29a", 0.22), (1, "#ffe29a", 0)])))
    d.add(shadows([(85, 377, 58), (210, 382, 52), (345, 376, 58), (465, 378, 48), (672, 394, 112)]))
    # the wall things' shadows, cast down and to the right by the lantern
    for x, y, w, h in ((70, 110, 80, 110), (166, 106, 110, 80), (626, 76, 100, 90)):
        d.add(rect(x, y, w, h, "#000000", rx=8, op=0.16))
    d.add(circle(543, 121, 51, "#000000", op=0.16))
    d.add(vignette(d, "vig2", 0.45))
    return d


def room3():
    d = Doc(W, H)
    wall = d.lin("wall3", [(0, "#7d8474"), (1, "#5e6656")])
    d.add(rect(0, 0, W, H, wall))
    for r in range(7):
        for c in range(11):
            x = c * 78 + (39 if r % 2 else 0) - 30
            y = 48 + r * 42
            tone = ("#ffffff", None, "#2a3024", None, "#ffffff", "#2a3024", None)[(r * 3 + c * 5) % 7]
            stone = f"M{x},{y} q36,-6 70,0 q4,18 0,36 q-36,6 -70,0 q-4,-18 0,-36 Z"
            if tone:
                d.add(path(stone, tone, op=0.08))
            d.add(path(f"M{x + 6},{y + 1} q30,-5 58,0", None, "#c8d0b8", 2, 0.3))
            d.add(path(f"M{x + 4},{y + 33} q32,5 62,0", None, "#2a3024", 3, 0.3))
            d.add(path(stone, None, "#4e5648", 2))
    d.add(rect(0, 300, W, 30, d.lin("skirt3", [(0, "#000000", 0), (1, "#000000", 0.22)])))
    d.add(rect(0, 330, W, 150, d.lin("floor3", [(0, "#c9b48a"), (1, "#8a7a58")])))
    d.add(rect(0, 330, W, 12, d.lin("edge3", [(0, "#000000", 0.3), (1, "#000000", 0)])))
    # a floor of flags laid in courses that widen towards the front, their joints running back
    # towards the middle of the far wall, sand gathered in them
    rows = (330, 348, 372, 404, 446, 496)
    for k in range(len(rows) - 1):
        y0, y1 = rows[k], rows[k + 1]
        d.add(line(0, y1, W, y1, "#5e5038", 2.2, 0.45))
        d.add(line(0, y1 + 2, W, y1 + 2, "#e8d8b0", 1, 0.35))
        for j in range(-6, 8):
            xb = 400 + (j * 130 + (65 if k % 2 else 0) - 400) * 1.0
            top = 400 + (xb - 400) * (y0 - 150) / (y1 - 150)
            d.add(line(top, y0, xb, y1, "#5e5038", 2, 0.4))
    for i in range(40):
        x = (i * 97) % 800
        y = 340 + (i * 53) % 130
        d.add(ellipse(x, y, 4 + i % 3, 2, "#a8946a", op=0.8))
    # drying line with kelp
    d.add(rect(0, 0, W, 22, "#3a3026"))
    d.add(kelp_garland(0, 560, 40, 2))
    # the big window onto the shore is a piece of decor, left of the menu button
    # shelf under the coffer
    d.add(rect(290, 160, 130, 10, "#6e4628", stroke="#2a1a10", sw=2))
    for x in (300, 404):
        d.add(path(f"M{x},170 L{x + 12},170 L{x},186 Z", "#5a3a22"))
    # the shed's light and depth: the daylight of the shore window warm on the wall round it and
    # fading to the left, where the shed is dim; the roof's beam shading the top of the wall; the
    # wall's foot darker where it meets the floor
    d.add(ellipse(650, 150, 420, 260, d.rad("winlight3", [(0, "#fff2d0", 0.4), (0.6, "#fff2d0", 0.14), (1, "#fff2d0", 0)])))
    d.add(rect(0, 22, 460, 308, d.lin("dim3", [(0, "#10140c", 0.48), (1, "#10140c", 0)], 0, 0, 1, 0)))
    d.add(rect(0, 22, W, 40, d.lin("beam3", [(0, "#000000", 0.4), (1, "#000000", 0)])))
    d.add(rect(0, 22, W, 6, "#5a4a3a"))
    d.add(rect(0, 27, W, 2, "#8a7256", op=0.6))
    d.add(rect(0, 270, W, 60, d.lin("foot3", [(0, "#000000", 0), (1, "#000000", 0.2)])))
    # daylight from the shore window across the floor, grit, shadows
    d.add(poly([(574, 210), (722, 210), (680, 330), (420, 330)], "#fff6d8", op=0.2))
    d.add(poly([(420, 330), (680, 330), (700, 480), (250, 480)], d.lin("shaft3", [(0, "#fff6d8", 0.22), (1, "#fff6d8", 0.04)])))
    d.add(rect(0, 330, 300, 150, d.lin("dimfloor3", [(0, "#10140c", 0.3), (1, "#10140c", 0)], 0, 0, 1, 0)))
    d.add(ellipse(560, 370, 240, 50, d.rad("day3", [(0, "#fff6d8", 0.25), (1, "#fff6d8", 0)])))
    d.add(strokes(31, 0, 48, W, 280, 90, "#4e5648", sw=1.2, op=0.3))
    # tooling on the stones catching the window's light on the lit side, and grit and wear worked
    # into the flags, so the shed's wall and floor have a hand in them as the other rooms' do
    d.add(strokes(32, 420, 48, 380, 250, 70, "#d8dcc8", sw=1.2, length=(6, 14), op=0.28))
    d.add(strokes(33, 0, 336, W, 140, 80, "#6e5e40", sw=1.4, length=(8, 22), angle=(-4, 4), op=0.4))
    d.add(strokes(34, 300, 336, 420, 140, 30, "#fff6d8", sw=1.2, length=(6, 16), angle=(-4, 4), op=0.3))
    # the roof over the shed: its rafters coming down to the wall plate, their shade on the wall
    for x in (120, 380, 640):
        d.add(path(f"M{x - 76},26 L{x},0 L{x + 76},26", None, "#6a5440", 12))
        d.add(path(f"M{x - 74},21 L{x},-4 L{x + 74},21", None, "#b89a72", 2, 0.55))
        d.add(rect(x - 6, 4, 12, 22, "#4a3a2a"))
    d.add(rect(0, 29, W, 20, d.lin("plate3", [(0, "#000000", 0.3), (1, "#000000", 0)])))
    # what hangs on the wall throws its shadow away from the window, down and to the left
    for x, y, w, h in ((118, 110, 150, 176), (292, 88, 110, 76), (436, 60, 100, 150)):
        d.add(rect(x, y, w, h, "#000000", rx=8, op=0.18))
    d.add(shadows([(60, 382, 40), (156, 378, 40), (266, 384, 60), (390, 376, 50), (500, 382, 50),
                   (680, 346, 80), (203, 282, 70)]))
    d.add(vignette(d, "vig3"))
    return d


def hearth_light(d, n, floor_y):
    """The hearth room's own light on a near view of its wall: the window's daylight falling in a
    slanting shaft from the upper left, and the fire's warm glow rising from the lower right."""
    if n != 1:
        return ""
    shaft = d.lin("hshaft", [(0, "#fff6dc", 0.42), (1, "#fff6dc", 0)], 0, 0, 1, 1)
    out = path(f"M0,0 H260 L560,{floor_y} H120 L0,{floor_y * 0.55} Z", shaft)
    glow = d.rad("hfire", [(0, "#ff9a40", 0.34), (1, "#ffb060", 0)])
    out += ellipse(W, floor_y, 320, 240, glow)
    return out


def closeup(n):
    """A near view of a wall and a surface, in the room's own palette."""
    d = Doc(W, H)
    walls = {1: ("#d9d2bd", "#b8ae94", "#c4bba2"), 2: ("#4e6a6e", "#34494c", "#2a3a3c"), 3: ("#7d8474", "#5e6656", "#4e5648")}
    tops = {1: ("#8a5e3a", "#5a3a22"), 2: ("#7a5a3a", "#4a3420"), 3: ("#c9b48a", "#8a7a58")}
    a, b, seam = walls[n]
    d.add(rect(0, 0, W, H, d.lin(f"cw{n}", [(0, a), (1, b)])))
    if n == 2:
        for i in range(11):
            d.add(line(i * 80, 0, i * 80, 350, seam, 4))
    else:
        for r in range(5):
            for c in range(7):
                x = c * 140 + (70 if r % 2 else 0) - 40
                y = 10 + r * 78
                # the stones seen close: each its own tone, lit along its top, shaded at its foot
                tone = ("#ffffff", None, "#000000", None, "#ffffff", "#000000", None)[(r * 5 + c * 3) % 7]
                if tone:
                    d.add(rect(x, y, 130, 70, tone, rx=18, op=0.06))
                d.add(rect(x + 12, y + 4, 106, 6, "#ffffff", rx=3, op=0.16))
                d.add(rect(x + 8, y + 60, 114, 8, "#000000", rx=4, op=0.1))
                d.add(rect(x, y, 130, 70, None, rx=18, stroke=seam, sw=3))
    # texture on the wall, and the light of the room falling on it from above
    d.add(strokes(40 + n, 0, 0, W, 340, 110, seam, sw=1.2, length=(8, 20), op=0.35))
    d.add(ellipse(400, 150, 380, 210, d.rad(f"cl{n}", [(0, "#fff2d0", 0.28), (1, "#fff2d0", 0)])))
    d.add(hearth_light(d, n, 350))
    t1, t2 = tops[n]
    d.add(rect(0, 350, W, 130, d.lin(f"ct{n}", [(0, t1), (1, t2)])))
    # grain along the surface, its front edge catching the light, and the object's soft shadow
    d.add(strokes(50 + n, 0, 358, W, 120, 60, t2, sw=1.5, length=(18, 40), angle=(-3, 3), op=0.5))
    d.add(rect(0, 344, W, 10, t2))
    d.add(rect(0, 352, W, 3, "#fff2d0", op=0.25))
    d.add(soft_shadow(400, 390, 250, 16, strength=0.35))
    vig = d.rad(f"cv{n}", [(0.55, "#000000", 0), (1, "#000000", 0.45)], 0.5, 0.45, 0.75)
    d.add(rect(0, 0, W, H, vig))
    return d


def wall_closeup(n):
    """A near view of a stretch of wall alone, for the things that hang on it or are set in it:
    the room's boards or stones seen close, large, in the room's light."""
    d = Doc(W, H)
    if n == 2:
        d.add(rect(0, 0, W, H, d.lin("ww2", [(0, "#55757a"), (1, "#2e4144")])))
        d.add(plank_wall(d, -30, 0, H, 9, 95, 5))
    else:
        a, b, seam = {1: ("#ddd6c2", "#b0a68c", "#a89e84"), 3: ("#838a7a", "#575f50", "#464e40")}[n]
        d.add(rect(0, 0, W, H, d.lin(f"ww{n}", [(0, a), (1, b)])))
        for r in range(5):
            for c in range(5):
                x = c * 190 + (95 if r % 2 else 0) - 60
                y = r * 104 - 20
                d.add(rect(x + 3, y + 4, 180, 94, "#000000", rx=26, op=0.1))
                d.add(rect(x, y, 180, 94, None, rx=26, stroke=seam, sw=4))
                d.add(rect(x + 8, y + 6, 150, 10, "#ffffff", rx=5, op=0.12))
        d.add(strokes(60 + n, 0, 0, W, H, 160, seam, sw=1.4, length=(8, 22), op=0.35))
    d.add(ellipse(400, 150, 420, 260, d.rad(f"wl{n}", [(0, "#fff2d0", 0.26), (1, "#fff2d0", 0)])))
    d.add(hearth_light(d, n, H))
    d.add(rect(0, 0, W, H, d.rad(f"wv{n}", [(0.55, "#000000", 0), (1, "#000000", 0.5)], 0.5, 0.45, 0.75)))
    return d


def floor_closeup(n):
    """A near view down at the floor, for the things that stand on it: the foot of the wall at
    the top, the room's floor coming towards the player, and the object's shadow on it."""
    d = Doc(W, H)
    walls = {1: ("#d9d2bd", "#b8ae94"), 2: ("#4e6a6e", "#34494c"), 3: ("#7d8474", "#5e6656")}
    a, b = walls[n]
    d.add(rect(0, 0, W, 130, d.lin(f"fw{n}", [(0, a), (1, b)])))
    if n == 2:
        d.add(plank_wall(d, -30, 0, 130, 9, 95, 7))
    d.add(rect(0, 100, W, 30, d.lin(f"fs{n}", [(0, "#000000", 0), (1, "#000000", 0.3)])))
    floor = {1: ("#8a8478", "#4a463e"), 2: ("#8a6a48", "#4a3420"), 3: ("#c9b48a", "#8a7a58")}[n]
    d.add(rect(0, 130, W, 350, d.lin(f"ff{n}", [(0, floor[0]), (1, floor[1])])))
    if n == 1:
        # stone flags in perspective, wider as they come near
        for r, (y0, y1) in enumerate(((130, 190), (190, 270), (270, 380), (380, 480))):
            wdt = 150 + r * 70
            for c in range(-1, 8):
                x0 = 400 + (c - 3.5) * wdt * 0.9 + (wdt * 0.45 if r % 2 else 0)
                d.add(rect(x0, y0 + 3, wdt * 0.9 - 6, y1 - y0 - 6, None, rx=8 + r * 3, stroke="#3a362f", sw=2 + r))
        d.add(strokes(71, 0, 140, W, 330, 120, "#2e2a24", sw=1.5, length=(8, 24), op=0.35))
    elif n == 2:
        # floorboards running away from the player, meeting at the wall
        for i in range(-6, 15):
            xb = i * 90
            d.add(line(400 + (xb - 400) * 0.45, 130, xb, 480, "#2a1a0e", 3))
        d.add(strokes(72, 0, 140, W, 330, 140, "#3a2818", sw=1.5, length=(16, 34), angle=(-70, -110), op=0.4))
    else:
        # the shed's own flags, as its room shows them: courses widening towards the player, their
        # joints running back towards the wall, a little sand gathered in the joints only
        rows = (130, 175, 240, 330, 480)
        for k in range(len(rows) - 1):
            y0, y1 = rows[k], rows[k + 1]
            d.add(line(0, y1, W, y1, "#5e5038", 2.5 + k, 0.5))
            d.add(line(0, y1 + 3, W, y1 + 3, "#e8d8b0", 1.5, 0.35))
            wdt = 150 + k * 80
            for j in range(-4, 6):
                xb = 400 + j * wdt + (wdt / 2 if k % 2 else 0)
                top = 400 + (xb - 400) * (y0 - 40) / (y1 - 40)
                d.add(line(top, y0, xb, y1, "#5e5038", 2 + k, 0.45))
                d.add(ellipse(xb, y1 - 4, 6 + k * 2, 2 + k * 0.5, "#a8946a", op=0.7))
        d.add(strokes(73, 0, 140, W, 330, 40, "#5e5038", sw=1.2, length=(6, 14), op=0.3))
    d.add(ellipse(400, 200, 420, 180, d.rad(f"fl{n}", [(0, "#fff2d0", 0.2), (1, "#fff2d0", 0)])))
    d.add(soft_shadow(400, 368, 230, 26, strength=0.45))
    d.add(rect(0, 0, W, H, d.rad(f"fv{n}", [(0.55, "#000000", 0), (1, "#000000", 0.5)], 0.5, 0.45, 0.75)))
    return d


# --- The hearth room's own spots -------------------------------------------------------------------
# The dresser, the bowl, the tide clock and the front door are each seen against the stretch of the
# room they stand in: its whitewashed stones and its flagged floor where they meet, the object's
# shadow where it stands, the edge of what the room shows beside it, and the light that falls there.

def hearth_stones(d, y1):
    """The hearth room's whitewashed stones seen close, from the top down to y1."""
    out = [rect(0, 0, W, y1, d.lin("hs", [(0, "#ddd6c2"), (1, "#b0a68c")]))]
    for r in range(int(y1 / 104) + 2):
        for c in range(5):
            x = c * 190 + (95 if r % 2 else 0) - 60
            y = r * 104 - 20
            if y > y1:
                continue
            out.append(rect(x + 3, y + 4, 180, 94, "#000000", rx=26, op=0.1))
            out.append(rect(x, y, 180, 94, None, rx=26, stroke="#a89e84", sw=4))
            out.append(rect(x + 8, y + 6, 150, 10, "#ffffff", rx=5, op=0.12))
    out.append(strokes(81, 0, 0, W, y1, 130, "#a89e84", sw=1.4, length=(8, 22), op=0.35))
    return "".join(out)


def hearth_floor(d, y0):
    """Where the wall meets the floor at y0: the wall's darker foot, a lit edge along the joint,
    and the room's stone flags in perspective, wider as they come near."""
    out = [rect(0, y0 - 40, W, 40, d.lin("hfoot", [(0, "#000000", 0), (1, "#000000", 0.28)]))]
    out.append(rect(0, y0, W, H - y0, d.lin("hfl", [(0, "#8a8478"), (1, "#4a463e")])))
    out.append(rect(0, y0, W, 8, d.lin("hfe", [(0, "#000000", 0.35), (1, "#000000", 0)])))
    rows = [y0]
    step = 30
    while rows[-1] < H:
        rows.append(min(H + 40, rows[-1] + step))
        step *= 1.6
    for k in range(len(rows) - 1):
        wdt = 150 + k * 80
        for c in range(-5, 7):
            x0 = 400 + (c - 0.5) * wdt + (wdt / 2 if k % 2 else 0)
            out.append(rect(x0, rows[k] + 3, wdt - 6, rows[k + 1] - rows[k] - 6, None, rx=6 + k * 3,
                            stroke="#3a362f", sw=2 + k))
    out.append(strokes(82, 0, y0 + 6, W, H - y0, 50, "#2e2a24", sw=1.5, length=(8, 24), op=0.35))
    return "".join(out)


def daylight(d, gid, pts, strength=0.4):
    """The window's daylight, a shaft fading as it falls."""
    return poly(pts, d.lin(gid, [(0, "#fff6dc", strength), (1, "#fff6dc", 0)], 0, 0, 0.6, 1))


def fire_glow(d, gid, cx, cy, rx, ry, strength=0.34):
    """The fire's warm light, thrown on the wall and floor from the hearth."""
    return ellipse(cx, cy, rx, ry, d.rad(gid, [(0, "#ff9a40", strength), (1, "#ffb060", 0)]))


def near_vignette(d, gid):
    return rect(0, 0, W, H, d.rad(gid, [(0.55, "#000000", 0), (1, "#000000", 0.45)], 0.5, 0.45, 0.75))


def near_dresser():
    """The dresser stands on the floor under the window: the window's stone sill over its top, the
    daylight falling from it down the dresser's front, the peat stack's turves beside it."""
    d = Doc(W, H)
    d.add(hearth_stones(d, 380))
    d.add(hearth_floor(d, 380))
    # the window's sill overhead, the daylight coming down from it
    d.add(rect(150, 0, 580, 30, "#b7ad96", stroke="#7a705c", sw=3))
    d.add(rect(150, 26, 580, 8, "#000000", op=0.2))
    d.add(rect(160, 0, 560, 6, "#fff6dc", op=0.5))
    d.add(daylight(d, "dday", [(160, 34), (720, 34), (800, 480), (60, 480)], 0.42))
    # the peat stack at the right, its turves laid in courses, lit from the window on their tops
    for k, (y0, x0) in enumerate(((150, 742), (200, 730), (250, 736), (300, 726), (350, 732))):
        d.add(rect(x0, y0, 120, 48, ("#5a3c24", "#4a3020", "#553826")[k % 3], rx=6, stroke="#241608", sw=2.5))
        d.add(rect(x0 + 4, y0 + 3, 110, 6, "#c89a6a", rx=3, op=0.35))
        d.add(strokes(83 + k, x0 + 4, y0 + 10, 100, 34, 8, "#2a1a0c", sw=1.4, length=(8, 18), op=0.5))
    d.add(soft_shadow(770, 400, 70, 10, strength=0.4))
    # the dresser's own shadow where it stands, darkest at its feet
    d.add(soft_shadow(436, 392, 260, 16, strength=0.5))
    d.add(rect(200, 384, 472, 8, "#000000", rx=4, op=0.3))
    d.add(near_vignette(d, "ndv"))
    return d


def near_bowl():
    """The bowl stands on its small table by the front door: the table's top and front edge with
    its legs down to the floor, the kindling basket's rim below at the left, the door's stone jamb
    and green planks at the right, and the fire's warm light from the hearth on the left."""
    d = Doc(W, H)
    d.add(hearth_stones(d, 440))
    d.add(hearth_floor(d, 440))
    # the front door beside the table: its stone jamb, then its planks and an iron band
    d.add(rect(688, 0, 40, H, "#8e887a", stroke="#5a554a", sw=3))
    d.add(rect(692, 0, 6, H, "#ffffff", op=0.18))
    d.add(rect(728, 0, 80, H, d.lin("bdoor", [(0, "#4a6a5a"), (1, "#34503f")], 0, 0, 1, 0)))
    d.add(line(768, 0, 768, H, "#22382c", 3))
    d.add(rect(728, 150, 80, 16, "#3a3f44"))
    d.add(circle(748, 158, 4, "#8a9096"))
    d.add(rect(728, 0, 10, H, "#000000", op=0.3))
    # the fire's glow from the hearth at the left, on the wall and across the table
    d.add(fire_glow(d, "bglow", 0, 380, 420, 280, 0.36))
    d.add(daylight(d, "bday", [(0, 0), (240, 0), (520, 440), (0, 440)], 0.22))
    # the table: legs to the floor, the front edge, the top seen a little from above
    for x in (186, 624):
        d.add(rect(x, 400, 28, 90, d.lin(f"bleg{x}", [(0, "#6a4428"), (1, "#3e2614")], 0, 0, 1, 0),
                   stroke="#2a1a10", sw=2.5))
    d.add(soft_shadow(200, 478, 40, 6, strength=0.4))
    d.add(soft_shadow(638, 478, 40, 6, strength=0.4))
    d.add(rect(166, 348, 500, 36, d.lin("btop", [(0, "#8a5e3a"), (1, "#6e4628")]), stroke="#2a1a10", sw=2.5))
    d.add(strokes(84, 172, 352, 488, 28, 30, "#4a2e18", sw=1.4, length=(20, 44), angle=(-2, 2), op=0.5))
    d.add(rect(166, 382, 500, 20, "#4e3220", stroke="#2a1a10", sw=2.5))
    d.add(rect(168, 383, 496, 3, "#ffcf9a", op=0.35))
    d.add(rect(166, 402, 500, 10, "#000000", op=0.22))
    # the bowl's shadow on the table top, darkest under its foot
    d.add(soft_shadow(416, 380, 200, 10, strength=0.5))
    # the basket's wicker rim at the lower left, below the table
    d.add(path("M-20,480 V446 Q60,430 150,446 V480 Z", "#9a7446", "#3e2a14", 3))
    for x in range(-10, 150, 16):
        d.add(line(x, 444, x + 8, 480, "#5a4024", 2, 0.7))
    d.add(path("M-20,446 Q60,430 150,446", None, "#d8b47e", 3, 0.6))
    d.add(near_vignette(d, "nbv"))
    return d


def near_clock():
    """The tide clock hangs on the wall between the window and the chimney breast: the window's
    frame and its sea at the left, the daylight from it across the clock, the chimney breast's
    darker stones with the mantel shelf and the salt box's corner at the right."""
    d = Doc(W, H)
    d.add(hearth_stones(d, H))
    # the window at the left: its deep stone reveal, its frame and the sea beyond
    d.add(rect(-20, 150, 200, 360, "#c9c0a8", stroke="#8a806a", sw=3))
    d.add(sea_view(d, -20, 172, 168, 320, "cwin"))
    d.add(rect(-20, 172, 168, 320, None, stroke="#5a3a22", sw=10))
    d.add(line(64, 172, 64, 480, "#5a3a22", 8))
    d.add(rect(148, 150, 32, 360, d.lin("creveal", [(0, "#fff6dc", 0.5), (1, "#fff6dc", 0.1)], 0, 0, 1, 0)))
    d.add(daylight(d, "cday", [(180, 150), (180, 480), (560, 480), (420, 0), (260, 0)], 0.36))
    # the chimney breast at the right: darker stones standing forward of the wall, the mantel shelf
    # across them and the salt box's corner on it
    d.add(rect(690, 0, 130, H, "#8e887a"))
    for r in range(6):
        y = r * 86 - 10
        x = 700 + (50 if r % 2 else 0)
        d.add(rect(x, y, 120, 78, None, rx=14, stroke="#6f6a5e", sw=3))
        d.add(rect(x - 130, y, 120, 78, None, rx=14, stroke="#6f6a5e", sw=3) if x - 130 >= 690 - 120 else "")
    d.add(rect(690, 0, 16, H, d.lin("cshade", [(0, "#000000", 0.35), (1, "#000000", 0)], 0, 0, 1, 0)))
    d.add(rect(672, 296, 140, 30, "#6e4628", stroke="#2a1a10", sw=3))
    d.add(rect(674, 298, 136, 4, "#ffcf9a", op=0.3))
    d.add(rect(672, 326, 140, 14, "#000000", op=0.25))
    d.add(rect(752, 196, 80, 100, "#e8e0c8", stroke="#5a4a32", sw=3))
    d.add(rect(752, 196, 80, 14, "#b8ab88", stroke="#5a4a32", sw=3))
    d.add(path("M776,280 q6,-30 2,-56 M778,250 q10,-8 14,-20 M777,262 q-10,-6 -14,-18", None, "#6a8a3a", 3))
    for x, y in ((790, 232), (763, 244), (780, 222)):
        d.add(circle(x, y, 4, "#9a5a9a"))
    d.add(soft_shadow(790, 298, 50, 6, strength=0.4))
    # the clock's own shadow on the wall behind it, thrown to the right by the window's light
    d.add(path("M304,358 V156 Q472,-30 640,156 V358 Z", "#000000", op=0.16))
    d.add(fire_glow(d, "cglow", 800, 480, 300, 220, 0.3))
    d.add(near_vignette(d, "ncv"))
    return d


def near_door():
    """The front door at the end of the room: its stone threshold with the flagged floor coming
    to it, the door's shadow in its reveal, the end of the bowl's table at the left and the
    fire's warm light from the hearth across the floor."""
    d = Doc(W, H)
    d.add(hearth_stones(d, 392))
    d.add(hearth_floor(d, 392))
    # the stone threshold under the door, worn in its middle, lit along its front edge
    d.add(path("M236,384 H564 L580,414 H220 Z", "#9a9484", "#4a463e", 3))
    d.add(rect(224, 410, 352, 5, "#fff2d0", op=0.3))
    d.add(ellipse(400, 398, 90, 6, "#6e6a5e", op=0.5))
    d.add(soft_shadow(400, 420, 200, 10, strength=0.45))
    # the reveal round the doorway, darker than the wall, the door's shadow in it
    d.add(path("M244,388 V100 Q400,-40 556,100 V388 Z", "#6a645a"))
    d.add(rect(530, 90, 30, 300, "#000000", op=0.22))
    # the bowl's table at the left: its top's end and front edge, one leg down to the floor, the
    # bowl's rim on it
    d.add(rect(-20, 262, 230, 16, "#8a5e3a", stroke="#2a1a10", sw=2.5))
    d.add(rect(-20, 276, 230, 10, "#4e3220", stroke="#2a1a10", sw=2))
    d.add(rect(176, 286, 18, 110, d.lin("dleg", [(0, "#6a4428"), (1, "#3e2614")], 0, 0, 1, 0), stroke="#2a1a10", sw=2))
    d.add(soft_shadow(186, 398, 40, 6, strength=0.45))
    d.add(path("M-40,214 Q-30,258 40,262 H90 Q140,258 150,214 Z", "#b8683a", "#3a1a0c", 3))
    d.add(ellipse(55, 214, 95, 12, "#5a2e18", "#3a1a0c", 3))
    d.add(path("M-10,236 Q60,250 130,236", None, "#f0c8a0", 4, 0.6))
    d.add(soft_shadow(70, 262, 90, 5, strength=0.4))
    # the fire's glow from the left across the floor and up the reveal, the window's daylight
    d.add(fire_glow(d, "dglow", 0, 440, 460, 260, 0.38))
    d.add(daylight(d, "dday2", [(0, 0), (200, 0), (380, 480), (0, 480)], 0.2))
    d.add(near_vignette(d, "ndo"))
    return d


def zoom():
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, d.rad("zm", [(0, "#2d4a56"), (1, "#0e1c24")], 0.5, 0.45, 0.7)))
    for i in range(14):
        x = (i * 131) % 800
        y = 60 + (i * 71) % 360
        d.add(circle(x, y, 1.5 + i % 2, "#bfe0ef", op=0.35))
    return d


# --- decor: things in the rooms that hold nothing but answer a tap ----------------------------
# Each is drawn at its place in the room and cut out by its own view box, so the picture stands
# exactly where the room showed it, and its box is the part of the room a tap on it meets.

def piece(x, y, w, h):
    return Doc(w, h, viewbox=f"{x} {y} {w} {h}")


def fire():
    d = piece(326, 186, 148, 160)
    d.add(path("M330,330 V214 Q400,190 470,214 V330 Z", "#1a1412", "#3a342e", 4))
    glow = d.rad("fire", [(0, "#ffd77a", 0.9), (0.5, "#f2883a", 0.6), (1, "#f2883a", 0)], 0.5, 0.8, 0.6)
    d.add(ellipse(400, 305, 70, 40, glow))
    for i, x in enumerate((372, 392, 414, 430)):
        d.add(path(f"M{x},{318} Q{x - 10},{296 - i * 3} {x + 4},{274 + (i % 2) * 8} Q{x + 14},{298} {x + 8},{318} Z", "#f2a03a", "#b0501a", 1.5))
    d.add(rect(356, 316, 88, 10, "#3b2414", rx=4))
    d.add(path("M376,246 L376,232 M424,246 L424,232", None, "#2a2a2a", 2))
    d.add(path("M372,246 Q400,236 428,246 L424,272 Q400,282 376,272 Z", "#2a2d30", "#0a0a0a", 2))
    return d


def rug():
    # a braided rag rug flat on the flags: rings of dull cloth, darker at its rim, no light ring
    # on it, so it reads as floor and not as something that matters
    d = piece(308, 352, 244, 40)
    d.add(ellipse(432, 375, 120, 17, "#000000", op=0.25))
    for k, col in enumerate(("#5e3e58", "#6e4a66", "#5a4a3e", "#6a4660", "#5e3e58")):
        d.add(ellipse(430, 372, 118 - k * 22, 17.5 - k * 3.3, col))
    for k in range(5):
        d.add(ellipse(430, 372, 118 - k * 22, 17.5 - k * 3.3, None, "#3a2434", 1, 0.6))
    return d


def lantern():
    d = piece(244, 48, 52, 56)
    d.add(circle(270, 76, 26, d.rad("lan", [(0, "#ffe29a", 0.6), (1, "#ffe29a", 0)])))
    d.add(line(270, 48, 270, 60, "#2a2a2a", 2))
    d.add(rect(262, 60, 16, 26, "#ffd77a", rx=3, stroke="#3a3f44", sw=3))
    return d


def porthole():
    d = piece(358, 198, 84, 84)
    d.add(circle(400, 240, 40, "#5a3b27"))
    d.add(circle(400, 240, 33, d.lin("moor", [(0, "#e8c8a0"), (0.6, "#b98bb8"), (1, "#6a5a7a")])))
    d.add(path("M367,250 Q390,232 412,246 Q424,238 433,244 L433,262 L367,262 Z", "#4f7a3a"))
    d.add(line(400, 207, 400, 273, "#5a3b27", 4))
    d.add(line(367, 240, 433, 240, "#5a3b27", 4))
    return d


def boat():
    # an upturned dinghy, whole between the hatch's wall and the room's right edge, the oar leant
    # low against it, clear of the room's right arrow
    d = piece(556, 290, 242, 106)
    hull = d.lin("hull", [(0, "#4a7a8a"), (0.5, "#2f5666"), (1, "#1a3440")], 0, 0, 0, 1)
    d.add(soft_shadow(676, 392, 116, 7, strength=0.45))
    d.add(path("M566,388 Q572,352 630,342 Q700,332 752,342 Q784,350 788,388 Z", hull, "#10242c", 2.5))
    for k, y in enumerate((356, 368, 380)):
        d.add(path(f"M{574 + k * 2},{y + 4} Q680,{y - 12} {782 - k},{y + 2}", None, "#15303a", 1.5, 0.8))
    d.add(path("M578,384 Q600,352 650,346 Q700,340 748,346", None, "#bcd8e0", 2, 0.45))
    d.add(path("M566,388 Q676,378 788,388", None, "#e8efe6", 3))
    d.add(rect(566, 386, 222, 6, "#8a5e3a", rx=2, stroke="#3b2414", sw=1))
    d.add(line(720, 344, 758, 318, "#8a5e3a", 6))
    d.add(line(720, 342, 756, 317, "#c08a58", 1.5, 0.6))
    d.add(ellipse(766, 310, 12, 18, "#8a5e3a", "#3b2414", 2))
    return d


def oilskin():
    # hung on its peg right of the window, where the kelp shed has no arrow, clear of the menu
    # button above it and the desk below; drawn at 0.78 of its first size
    d = piece(736, 108, 62, 104)
    parts = []
    coat = d.lin("oil", [(0, "#f0c23a"), (0.6, "#d9a21e"), (1, "#a8780e")], 0, 0, 1, 0)
    # shoulders and sleeves, the hood hung over the peg, the front with its toggles
    parts.append(path("M24,104 Q40,96 56,104 L70,118 L76,176 L66,178 L64,132 L66,186 Q40,192 14,186 "
               "L16,132 L14,178 L4,176 L10,118 Z", coat, "#7a5a10", 2.5))
    parts.append(path("M28,104 Q40,122 52,104 Q46,94 40,94 Q34,94 28,104 Z", "#c8921a", "#7a5a10", 2))
    parts.append(line(40, 118, 40, 186, "#7a5a10", 2))
    for y in (134, 152, 170):
        parts.append(rect(42, y, 8, 3, "#5a3a22", rx=1))
    parts.append(path("M18,128 Q22,160 20,184", None, "#fff2b0", 2, 0.5))
    parts.append(circle(40, 96, 4, "#5a3a22"))
    d.add(group("".join(parts), 736.4, 108 - 90 * 0.78 + 6, 0.78))
    return d


def window1():
    # the hearth room's window onto the sea, below the clock and home
    d = piece(28, 104, 154, 110)
    d.add(rect(34, 104, 142, 102, "#5a3b27", rx=4))
    d.add(sea_view(d, 42, 112, 126, 86, "sv1"))
    d.add(rect(42, 112, 126, 86, d.lin("pane1", [(0, "#ffffff", 0.28), (0.45, "#ffffff", 0), (1, "#ffffff", 0.12)], 0, 0, 1, 1)))
    d.add(line(105, 112, 105, 198, "#5a3b27", 6))
    d.add(line(42, 155, 168, 155, "#5a3b27", 6))
    d.add(rect(34, 104, 142, 102, None, rx=4, stroke="#3a2414", sw=2))
    d.add(rect(28, 204, 154, 10, "#7a5030", stroke="#3a2414", sw=1.5))
    d.add(rect(30, 205, 150, 2, "#c08a58", op=0.6))
    return d


def window3():
    # the kelp shed's window onto the shore, left of the menu button
    d = piece(560, 52, 174, 158)
    d.add(rect(566, 52, 162, 150, "#4a3a2a", rx=4))
    d.add(sea_view(d, 574, 60, 146, 134, "sv3"))
    d.add(path("M574,160 Q620,140 664,156 Q694,148 720,154 V194 H574 Z", "#8e5c8a"))
    d.add(path("M574,176 Q640,160 720,174 V194 H574 Z", "#4f7a3a"))
    d.add(rect(574, 60, 146, 134, d.lin("pane3", [(0, "#ffffff", 0.28), (0.45, "#ffffff", 0), (1, "#ffffff", 0.12)], 0, 0, 1, 1)))
    d.add(line(647, 60, 647, 194, "#4a3a2a", 6))
    d.add(rect(566, 52, 162, 150, None, rx=4, stroke="#2a1a10", sw=2))
    d.add(rect(560, 200, 174, 10, "#6e4628", stroke="#2a1a10", sw=1.5))
    d.add(rect(562, 201, 170, 2, "#a8784a", op=0.6))
    return d


DECOR = {"window1": window1, "window3": window3, "fire": fire, "rug": rug, "lantern": lantern, "porthole": porthole, "boat": boat,
         "oilskin": oilskin}

ROOMS = {"room1": room1, "room2": room2, "room3": room3,
         "close1": lambda: closeup(1), "close3": lambda: closeup(3),
         "wall1": lambda: wall_closeup(1), "wall2": lambda: wall_closeup(2), "wall3": lambda: wall_closeup(3),
         "floor1": lambda: floor_closeup(1), "floor2": lambda: floor_closeup(2), "floor3": lambda: floor_closeup(3),
         "near_dresser": near_dresser, "near_bowl": near_bowl, "near_clock": near_clock, "near_door": near_door,
         "zoombg": zoom}
ROOMS.update({f"decor_{name}": fn for name, fn in DECOR.items()})
