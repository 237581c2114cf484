# Objects that stand in the rooms, each in its own box so that its silhouette sits where the
# scene places it.
import gradients as G
import light as L
from palette import P
from svgkit import Doc, highlight, star, strokes
from tags import circle, ellipse, g, line, path, polygon, rect


# The rain barrel, the basket and the pot shelf as the room and their close-ups both draw them:
# each body rounded by the light from the upper left.
BARREL = 'M6,6 C0,38 0,40 6,72 L59,72 C65,40 65,38 59,6 Z'
BASKET = 'M4,14 L12,72 L53,72 L61,14 Z'


def barrel_parts(d):
    return [path(BARREL, fill=P.WOOD_LIGHT, stroke=P.WOOD_DARK, stroke_width=3, stroke_linecap='round', stroke_linejoin='round'),
            L.grain('barrel', 6, 10, 52, 58, 14, P.WOOD_DARK, sw=0.9, length=(6, 14), angle=(84, 96), op=0.35),
            line(22, 10, 20, 70, stroke=P.WOOD, stroke_width=2, stroke_linecap='round'),
            line(43, 10, 45, 70, stroke=P.WOOD, stroke_width=2, stroke_linecap='round'),
            path(BARREL, fill=L.round_light(d)),
            rect(2, 22, 61, 6, fill='#4a5058'),
            rect(2, 52, 61, 6, fill='#4a5058'),
            path('M6,23 L30,23 M6,53 L30,53', fill='none', stroke='#a8b0b8', stroke_width=1.2, opacity=0.7),
            ellipse(32.5, 6, 26.5, 5, fill='#b07a4a', stroke=P.WOOD_DARK, stroke_width=2),
            ellipse(28, 5, 16, 2.4, fill=P.WHITE, opacity=0.18)]


def obj_barrel():
    d = Doc(65, 75)
    d.add(*barrel_parts(d))
    return d


def basket_parts(d):
    return [path(BASKET, fill='#c8a05a', stroke='#7a5a24', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'),
            path(' '.join(f'M{8 + (y - 22) * 0.1:.1f},{y} L{57 - (y - 22) * 0.1:.1f},{y}' for y in range(22, 72, 10)),
                 fill='none', stroke='#7a5a24', stroke_width=2, stroke_linecap='round'),
            L.grain('basket', 8, 16, 48, 54, 18, '#7a5a24', sw=0.9, length=(3, 6), angle=(60, 120), op=0.5),
            path(BASKET, fill=L.round_light(d)),
            ellipse(32.5, 14, 29, 6, fill='#a8803a', stroke='#7a5a24', stroke_width=2),
            ellipse(32.5, 15, 24, 3.6, fill='#5a3e18', opacity=0.6)]


def obj_basket():
    d = Doc(65, 75)
    d.add(*basket_parts(d))
    return d


def obj_board(opened=False):
    d = Doc(80, 205)
    d.add(rect(34, 60, 12, 145, fill=P.WOOD, rx=3))
    d.add(rect(2, 6, 76, 96, fill=P.WOOD_LIGHT, rx=5, stroke=P.WOOD_DARK, stroke_width=3))
    d.add(path('M0,8 L40,-2 L80,8 L80,14 L0,14 Z', fill=P.WOOD_DARK))
    if opened:
        d.add(rect(10, 20, 60, 74, fill='#1c120a', rx=4))
        d.add(rect(70, 20, 8, 74, fill=P.WOOD_LIGHT, rx=2, stroke=P.WOOD_DARK, stroke_width=2))
    else:
        # Each socket tinted faintly with the tile it takes, as the close-up shows them.
        for (x, y), tint in zip(((10, 20), (42, 20), (10, 60), (42, 60)), ('#d2553d', '#4f9e4a', '#3a6fb8', '#e0b030')):
            d.add(rect(x, y, 28, 34, fill='#3a2414', rx=3))
            d.add(rect(x + 5, y + 6, 18, 22, fill=tint, rx=2, opacity=0.35))
    return d


def brazier_fire(d):
    """The fire in the brazier's bowl, as the tower and its close-up draw it: a warm glow, the
    outer flame reddening to its base, a yellow heart, and a light rim along the bowl's lip."""
    return [ellipse(55, 14, 44, 16, fill='#ffb040', opacity=0.25),
            path('M30,20 C24,8 40,4 36,-6 C50,4 52,12 56,8 C60,0 70,-2 70,-8 C82,6 84,14 80,20 Z',
                 fill=d.lin('brazier_fire', [(0, '#ffb43a'), (1, '#d8461e')])),
            path('M42,20 C40,12 48,8 47,2 C55,9 56,14 58,11 C61,6 66,5 66,1 C72,10 72,16 70,20 Z', fill='#ffe27a'),
            path('M4,39 L106,39', fill='none', stroke='#aeb6be', stroke_width=2, stroke_linecap='round', opacity=0.8)]


def obj_brazier(opened=False):
    d = Doc(110, 115)
    door = [rect(24, 52, 62, 36, fill='#14171a', rx=3), rect(86, 52, 10, 36, fill='#6e7680', rx=2)] if opened else []
    d.add(g(
        rect(10, 40, 90, 72, fill='#4a5058', rx=5, stroke=P.IRON_DARK, stroke_width=3),
        path('M0,40 L110,40 L98,20 L12,20 Z', fill='#6e7680', stroke=P.IRON_DARK, stroke_width=3, stroke_linecap='round', stroke_linejoin='round'),
        *brazier_fire(d),
        *door,
        *_lock(55, 98, 4, 'tally', r=5, opened=opened),
        transform='translate(5,12) scale(0.9)'))
    return d


HAY = 'M6,58 C20,8 120,8 134,58 Z'


def cart_parts(d):
    """The hay cart as the yard and its close-up draw it: the hay rounded by the light, one
    path of straws over it, the bed with its grain, and the wheels with their spokes."""
    straws = ' '.join(f'M{x},54 C{x + 4},34 {x + 8},26 {x + 10},22' for x in range(20, 120, 14))
    parts = [path(HAY, fill='#d9b45e', stroke='#9c7a2c', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'),
             path(straws, fill='none', stroke='#b8913e', stroke_width=2, stroke_linecap='round', stroke_linejoin='round'),
             L.grain('hay', 14, 20, 112, 34, 20, '#fff0b0', sw=1, length=(5, 10), angle=(-60, -20), op=0.5),
             path(HAY, fill=L.round_light(d)),
             rect(4, 54, 132, 22, fill=P.WOOD_LIGHT, rx=4, stroke=P.WOOD_DARK, stroke_width=3),
             L.grain('cart_bed', 8, 58, 124, 14, 10, P.WOOD_DARK, sw=1, length=(8, 16), angle=(-3, 3), op=0.4),
             rect(6, 56, 128, 5, fill=P.WHITE, opacity=0.2, rx=2)]
    for cx in (34, 106):
        spokes = ' '.join(f'M{cx},{84} L{cx + 20 * c:.1f},{84 + 20 * s:.1f}' for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1),
                                                                                       (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))
        parts += [path(spokes, fill='none', stroke=P.WOOD_DARK, stroke_width=2.5),
                  circle(cx, 84, 22, fill='none', stroke=P.WOOD_DARK, stroke_width=7),
                  path(f'M{cx - 19},{78} A20,20 0 0 1 {cx - 6},{65}', fill='none', stroke=P.WHITE, stroke_width=2, opacity=0.3),
                  circle(cx, 84, 5, fill=P.WOOD_DARK)]
    return parts


def obj_cart():
    d = Doc(140, 110)
    d.add(*cart_parts(d))
    return d

def obj_chest(opened=False):
    d = Doc(100, 85)
    d.add(rect(4, 30, 92, 52, fill=P.WOOD, rx=5, stroke=P.WOOD_DARK, stroke_width=3))
    _face(d, 'chest', 4, 30, 92, 52)
    if opened:
        # The lid thrown back: its inside stands behind the dark of the chest.
        d.add(path('M6,30 L10,4 L90,4 L94,30 Z', fill='#5a3a22', stroke=P.WOOD_DARK, stroke_width=3, stroke_linejoin='round'))
        d.add(ellipse(50, 32, 44, 6, fill='#1c120a'))
    else:
        d.add(path('M4,32 C4,6 96,6 96,32 Z', fill=P.WOOD_LIGHT, stroke=P.WOOD_DARK, stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(rect(4, 44, 92, 8, fill='#4a5058'))
    d.add(line(20, 34 if opened else 14, 20, 80, stroke='#4a5058', stroke_width=4, stroke_linecap='round'))
    d.add(line(80, 34 if opened else 14, 80, 80, stroke='#4a5058', stroke_width=4, stroke_linecap='round'))
    d.add(*_lock(50, 62, 4, 'sky', r=7, opened=opened))
    return d


def obj_crate(opened=False):
    d = Doc(130, 100)
    d.add(rect(4, 10, 122, 88, fill=P.WOOD_LIGHT, rx=4, stroke=P.WOOD_DARK, stroke_width=3))
    _face(d, 'crate', 4, 10, 122, 88, count=14)
    d.add(line(6, 32, 124, 32, stroke=P.WOOD, stroke_width=2, stroke_linecap='round'))
    d.add(line(6, 54, 124, 54, stroke=P.WOOD, stroke_width=2, stroke_linecap='round'))
    d.add(line(6, 76, 124, 76, stroke=P.WOOD, stroke_width=2, stroke_linecap='round'))
    d.add(line(10, 14, 120, 94, stroke=P.WOOD, stroke_width=6, stroke_linecap='round'))
    d.add(line(120, 14, 10, 94, stroke=P.WOOD, stroke_width=6, stroke_linecap='round'))
    if opened:
        # The hatch broken in and both ropes cut: their ends hang loose.
        d.add(path('M40,30 L92,26 L96,74 L36,78 Z', fill='#1c120a', stroke=P.WOOD_DARK, stroke_width=2, stroke_linejoin='round'))
        d.add(path('M4,40 C20,44 34,46 44,46 L40,60 M86,36 C100,36 112,40 126,44 M4,70 C20,66 30,66 38,66 L34,84 M94,76 C106,72 116,68 126,66', fill='none', stroke='#d8c08a', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'))
    else:
        d.add(path('M4,40 C40,50 90,30 126,44 M4,70 C40,60 90,80 126,66', fill='none', stroke='#d8c08a', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'))
    return d


# The cupboard as its close-up shows it, in the room's units: two doors behind a wide lock plate
# with its five digit dials. Opened, the plate and dials are gone and the dark compartment behind
# them holds the card of the carved trunk's shapes; the doors stay shut, as in the close-up.
CUPBOARD_PLATE = (4, 51, 122, 41.4)   # the close-up's plate, scaled down by the close-up's factor


def cupboard_parts(d, opened=False):
    px, py, pw, ph = CUPBOARD_PLATE
    cy = py + ph / 2
    parts = [rect(2, 2, 126, 141, fill=P.WOOD, rx=6, stroke=P.WOOD_DARK, stroke_width=3),
             rect(12, 12, 50, 120, fill=P.WOOD_LIGHT, rx=4, stroke=P.WOOD_DARK, stroke_width=2),
             rect(68, 12, 50, 120, fill=P.WOOD_LIGHT, rx=4, stroke=P.WOOD_DARK, stroke_width=2),
             highlight(d, 'door_sheen', 14, 14, 102, 34, strength=0.22, rx=3),
             rect(14, 100, 102, 30, fill=d.lin('door_shade', [(0, P.INK, 0), (1, P.INK, 0.4)]), rx=3),
             strokes('cupboard_doors', 16, 16, 96, 110, 12, '#2a1a0e', sw=1.1, length=(6, 16), op=0.3)]
    if opened:
        parts += [rect(px, py, pw, ph, fill='#1c140c', rx=3),
                  rect(px + 2, py + 2, pw - 4, ph - 4, fill='#2e2218', rx=2),
                  path(f'M{px + 2},{py + 2} L{px + pw - 2},{py + 2} L{px + pw - 6},{py + 6} L{px + 6},{py + 6} Z', fill='#120c08'),
                  rect(26.2, cy - 9.6, 77.6, 19.2, fill='#f1e3bd', rx=2, stroke='#cdb886', stroke_width=1.1)]
        # The trunk, the arrow and the four shapes of the card, as the close-up prints them.
        parts += [rect(30, cy - 4, 12, 8, fill=P.WOOD, rx=1),
                  path(f'M44,{cy} L49,{cy}', stroke='#6a3418', stroke_width=1.4, stroke_linecap='round'),
                  path(f'M57,{cy - 4.5} L61.5,{cy + 4} L52.5,{cy + 4} Z', fill='#3c9a48'),
                  polygon(points=' '.join(f'{x:.2f},{y:.2f}' for x, y in star(70, cy, 5, 2.2)), fill='#e8b52a'),
                  circle(83, cy, 4.4, fill='#c8402e'),
                  rect(92, cy - 4.2, 8.4, 8.4, fill='#2f64b0', rx=0.8)]
    else:
        parts += [rect(px, py, pw, ph, fill='#3a2c20', rx=3, stroke='#1c140c', stroke_width=1.4),
                  rect(px + 2.4, py + 2.4, pw - 4.8, ph - 4.8, fill=d.lin('plate_face', [(0, '#7a5e46'), (1, '#5a4230')]), rx=2,
                       stroke='#9c7426', stroke_width=0.8),
                  highlight(d, 'plate_sheen', px + 3, py + 3, pw - 6, 7, strength=0.16, rx=2)]
        for i in range(5):
            x = 65 + (i - 2) * 14.8
            parts += [circle(x, cy, 6.1, fill='#efe6d2', stroke='#6e6354', stroke_width=1.2),
                      line(x, cy - 3.2, x, cy + 3.2, stroke=P.INK, stroke_width=1.6, stroke_linecap='round')]
    return parts


def obj_cupboard(opened=False):
    d = Doc(130, 145)
    d.add(*cupboard_parts(d, opened))
    return d


# The door to the tower stair, standing ajar: daylight from the stair beyond falls through the
# gap and across the floor, and a brass arrow over it points up the stair, the way on.
def obj_door():
    d = Doc(105, 285)
    d.add(path('M0,285 L0,50 C0,10 105,10 105,50 L105,285 Z', fill=P.STONE_DARK))
    d.add(path('M10,285 L10,56 C10,24 95,24 95,56 L95,285 Z', fill=d.lin('stair_light', [(0, '#fff2c8'), (1, '#c9b487')])))
    # The stair's steps climbing away in the light.
    d.add(path(' '.join(f'M{58 + k * 3},{270 - k * 30} L95,{270 - k * 30}' for k in range(7)), fill='none', stroke='#8a7a5a', stroke_width=3, stroke_linecap='round'))
    # The door leaf swung in, seen edge-on narrower, its planks and bands.
    d.add(path('M10,285 L10,56 C10,30 40,26 58,36 L58,282 Z', fill=P.WOOD, stroke=P.WOOD_DARK, stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M26,34 L26,283 M42,30 L42,282', fill='none', stroke=P.WOOD_DARK, stroke_width=2, stroke_linecap='round'))
    d.add(rect(10, 90, 48, 8, fill='#4a5058'), rect(10, 210, 48, 8, fill='#4a5058'))
    d.add(circle(50, 160, 6, fill=P.BRASS, stroke='#9c7426', stroke_width=2))
    d.add(path('M58,282 L95,282 L105,285 L52,285 Z', fill='#fff2c8', opacity=0.5))
    # The arrow over the door, up the stair.
    d.add(circle(76, 60, 15, fill=P.IRON_DARK, stroke=P.BRASS, stroke_width=2.5))
    d.add(path('M76,70 L76,51 M68,58 L76,50 L84,58', fill='none', stroke=P.BRASS, stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    return d


def obj_gate(opened=False):
    d = Doc(220, 280)
    d.add(rect(0, 20, 220, 260, fill='#77736c', rx=6))
    # The gatehouse's dressed stone, tooled, lit from the upper left; its posts rounded.
    d.add(L.grain('gate_stone', 2, 24, 216, 250, 40, P.STONE_DARK, sw=1.2, length=(4, 9), angle=(-35, 35), op=0.35))
    d.add(rect(8, 0, 30, 280, fill=d.lin('gate_post', [(0, '#b4afa5'), (1, '#858076')], x2=1, y2=0), rx=4))
    d.add(rect(182, 0, 30, 280, fill=d.lin('gate_post_r', [(0, '#a29d94'), (1, '#6e6a63')], x2=1, y2=0), rx=4))
    d.add(rect(0, 20, 220, 260, fill=d.lin('gate_shade', [(0, P.WHITE, 0.12), (0.5, P.WHITE, 0), (1, P.INK, 0.25)], x2=1, y2=0), rx=6))
    d.add(path('M38,280 L38,70 C38,30 182,30 182,70 L182,280 Z', fill='#2a1c10'))
    if opened:
        # The two leaves swung back against the posts, the bar and the lock gone: the hills
        # beyond, as the gate's close-up opens onto them.
        d.add(*outside(d, 40, 40, 140, 240, 'gate'))
        d.add(path('M38,40 L38,70 C38,30 182,30 182,70 L182,40 Z', fill='#77736c'))
        for x in (38, 160):
            d.add(rect(x, 52, 22, 228, fill=P.WOOD_DEEP, rx=2, stroke=P.WOOD_DARK, stroke_width=2))
            d.add(rect(x, 110, 22, 12, fill='#4a5058'))
            d.add(rect(x, 210, 22, 12, fill='#4a5058'))
        # The sunlight falling in through the opening, across the yard's turf.
        d.add(path('M70,250 L150,250 L176,280 L44,280 Z', fill='#fff6d0', opacity=0.18))
    else:
        # Eight planks, the outer two set lower under the arch's curve.
        for i, x in enumerate(range(44, 164, 17)):
            d.add(rect(x, 60 if i in (0, 7) else 48, 15, 224, fill=P.WOOD_LIGHT if i % 2 else P.WOOD, rx=3))
        d.add(rect(40, 110, 140, 12, fill='#4a5058', rx=2))
        d.add(rect(40, 210, 140, 12, fill='#4a5058', rx=2))
        # Two leaves meeting in the middle, as the close-up shows them.
        d.add(line(110, 46, 110, 280, stroke='#2a1c10', stroke_width=4.5, stroke_linecap='round'))
        # The arch's shade falling over the top of the leaves, and light along their left edges.
        d.add(path('M40,280 L40,70 C40,34 180,34 180,70 L180,100 C150,70 70,70 40,100 Z', fill=P.INK, opacity=0.3))
        d.add(path(' '.join(f'M{x + 1},{62 if i in (0, 7) else 50} L{x + 1},{280}' for i, x in enumerate(range(44, 164, 17))),
                   fill='none', stroke=P.WHITE, stroke_width=1.5, opacity=0.18))
        # The crossbar across both leaves and the iron lock plate on it, as near.
        d.add(rect(30, 161, 160, 14, fill=P.WOOD_DARK, rx=3, stroke='#1e140a', stroke_width=2))
        d.add(rect(30, 165, 160, 3, fill=P.OAK))
        d.add(rect(93, 146, 34, 42, fill='#8a929c', rx=4, stroke='#2a2e34', stroke_width=2.5))
        d.add(rect(97, 150, 26, 34, fill='#6e7680', rx=3))
        d.add(circle(110, 162, 5, fill='#111'))
        d.add(path('M107,164 L113,164 L115,177 L105,177 Z', fill='#111'))
    d.add(path('M2,20 L20,2 L40,20 L60,2 L80,20 L100,2 L120,20 L140,2 L160,20 L180,2 L200,20 L218,2 L218,24 L2,24 Z', fill=P.STONE_DARK))
    return d


# What lies beyond the great gate: the room's open gate and the close-up's view both draw it.
def outside(d, x, y, w, h, key='out'):
    """What lies beyond the great gate, in the box x, y, w, h: the pale sky with the sun's glow,
    a far blue ridge, two turf hills lit from the sun's side, and the track that leads away."""
    X = lambda f: round(x + f * w, 2)
    Y = lambda f: round(y + f * h, 2)
    sky = d.lin(key + '_sky', [(0, P.SKY), (0.7, P.SKY_PALE), (1, '#f6efd8')])
    parts = [rect(x, y, w, h, fill=sky)]
    sx, sy, r = X(0.72), Y(0.3), min(w, h) * 0.09
    parts += [circle(sx, sy, r * k, fill='#fff2c0', opacity=op) for k, op in ((3.2, 0.18), (2.2, 0.25), (1.5, 0.35))]
    parts.append(circle(sx, sy, r, fill='#ffe08a'))
    parts.append(path(f'M{X(0)},{Y(0.56)} C{X(0.2)},{Y(0.46)} {X(0.45)},{Y(0.52)} {X(0.62)},{Y(0.47)} '
                      f'C{X(0.8)},{Y(0.42)} {X(0.92)},{Y(0.5)} {X(1)},{Y(0.48)} L{X(1)},{Y(1)} L{X(0)},{Y(1)} Z', fill='#8fa6a8'))
    near = d.lin(key + '_turf', [(0, '#9cb868'), (1, P.MOSS)])
    parts.append(path(f'M{X(0)},{Y(0.62)} C{X(0.3)},{Y(0.5)} {X(0.6)},{Y(0.6)} {X(1)},{Y(0.55)} L{X(1)},{Y(1)} L{X(0)},{Y(1)} Z', fill=near))
    parts.append(path(f'M{X(0)},{Y(0.78)} C{X(0.35)},{Y(0.68)} {X(0.65)},{Y(0.8)} {X(1)},{Y(0.72)} L{X(1)},{Y(1)} L{X(0)},{Y(1)} Z',
                      fill=P.MOSS, opacity=0.75))
    parts.append(path(f'M{X(0.36)},{Y(1)} C{X(0.44)},{Y(0.8)} {X(0.56)},{Y(0.7)} {X(0.6)},{Y(0.6)} '
                      f'L{X(0.63)},{Y(0.6)} C{X(0.62)},{Y(0.72)} {X(0.62)},{Y(0.84)} {X(0.7)},{Y(1)} Z', fill='#c9b487'))
    parts.append(path(f'M{X(0)},{Y(0.6)} C{X(0.3)},{Y(0.49)} {X(0.6)},{Y(0.59)} {X(1)},{Y(0.54)}', fill='none',
                      stroke='#fff6d0', stroke_width=max(1, w / 150), opacity=0.5))
    return parts


def obj_hearth():
    d = Doc(150, 110)
    d.add(ellipse(75, 88, 72, 20, fill=P.STONE_DARK))
    d.add(ellipse(75, 84, 66, 16, fill='#2a2420'))
    d.add(ellipse(9, 86, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2))
    d.add(ellipse(14.023950854255077, 88.29610059419053, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2))
    d.add(ellipse(28.330952441687863, 90.24264068711929, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2))
    d.add(ellipse(49.74289346390407, 91.54327719506772, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2))
    d.add(ellipse(75, 92, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2))
    d.add(ellipse(100.25710653609592, 91.54327719506772, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2))
    d.add(ellipse(121.66904755831213, 90.24264068711929, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2))
    d.add(ellipse(135.97604914574492, 88.29610059419053, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2))
    d.add(ellipse(141, 86, 10, 7, fill='#9a958c', stroke=P.STONE_DARK, stroke_width=2))
    d.add(path('M50,84 C40,60 60,50 56,30 C70,44 66,56 76,62 C78,46 86,40 84,20 C100,40 104,62 96,84 Z', fill='#f08a24'))
    d.add(path('M62,84 C58,70 68,64 68,52 C76,62 76,70 82,72 C86,66 88,62 88,56 C94,68 94,76 88,84 Z', fill='#ffd25a'))
    d.add(path('M70,18 C60,8 80,2 72,-10', fill='none', stroke='#d0ccc4', stroke_width=4, stroke_linecap='round', stroke_linejoin='round', opacity=0.6))
    return d


def obj_locker(opened=False):
    """The horn cabinet: its door with the horn painted on it and the lock below. Opened, the
    door stays shut, as near: the lock's plate has folded away and left its compartment dark
    across the door (the cone in it until taken is the room's own picture)."""
    d = Doc(75, 205)
    d.add(rect(2, 2, 71, 201, fill='#6a4a3a', rx=6, stroke=P.WOOD_DARK, stroke_width=3))
    _face(d, 'locker', 2, 2, 71, 201, count=14)
    d.add(rect(10, 12, 55, 182, fill='#7e5a44', rx=4, stroke=P.WOOD_DARK, stroke_width=2))
    d.add(path('M18,60 C30,40 50,40 58,30 L62,36 C52,48 34,52 24,68 Z', fill='#e8dcc0', stroke='#8a7a5a', stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    if opened:
        d.add(rect(7, 96, 61, 38, fill='#1c120a', rx=3, stroke=P.WOOD_DARK, stroke_width=2))
        d.add(rect(9, 98, 57, 8, fill='#000000', opacity=0.35, rx=2))
    else:
        d.add(*_lock(37, 115, 4, 'sky', r=6.5))
    return d


def loom_parts(d):
    """The loom as the hall and its close-up draw it: the frame lit along its posts, the woven
    cloth with its weft lines and the cloth's shade in its folds, the warp threads below in
    one path."""
    parts = [rect(4, 0, 10, 265, fill=P.WOOD, rx=2), rect(76, 0, 10, 265, fill=P.WOOD, rx=2),
             rect(5, 0, 3, 265, fill=P.WHITE, opacity=0.2), rect(77, 0, 3, 265, fill=P.WHITE, opacity=0.2),
             rect(0, 10, 90, 10, fill=P.WOOD_LIGHT, rx=2), rect(0, 150, 90, 10, fill=P.WOOD_LIGHT, rx=2)]
    # Undyed wool in one cloth, its chevrons woven in a darker fawn: a weave, not a colour code.
    parts.append(rect(16, 22, 58, 126, fill='#d9c9a0'))
    chevrons = ' '.join(f'M16,{y} L30.5,{y + 7} L45,{y} L59.5,{y + 7} L74,{y}' for y in range(26, 140, 12))
    parts.append(path(chevrons, fill='none', stroke='#a88c5c', stroke_width=3, stroke_linejoin='round'))
    parts += [path(' '.join(f'M16,{y} L74,{y}' for y in range(26, 148, 4)), fill='none', stroke=P.INK, stroke_width=0.6, opacity=0.18),
              rect(16, 22, 58, 126, fill=L.round_light(d)),
              path(' '.join(f'M{x},160 L{x},240' for x in range(18, 78, 6)), fill='none', stroke='#d8c89a', stroke_width=1.5,
                   stroke_linecap='round'),
              rect(14, 236, 62, 10, fill='#8a7a62', rx=3)]
    return parts


def obj_loom():
    d = Doc(90, 265)
    d.add(*loom_parts(d))
    return d


def obj_mast(opened=False):
    d = Doc(70, 325)
    d.add(rect(30, 10, 10, 315, fill=P.WOOD, rx=3))
    d.add(rect(8, 40, 54, 8, fill=P.WOOD_LIGHT, rx=3))
    d.add(circle(35, 10, 6, fill=P.BRASS))
    # The lock as its close-up draws it: a brass-rimmed plate across the mast holding nine small
    # staves, each furled in grey tails; opened, the first three fly their red pennants.
    d.add(rect(1, 118, 68, 62, fill='#5a3a1e', rx=5, stroke=P.BRASS, stroke_width=2.5))
    for i in range(9):
        x = 7.5 + i * 6.9
        d.add(rect(x - 3, 124, 6, 50, fill='#e8dcc0', rx=1.5))
        d.add(line(x, 128, x, 172, stroke=P.WOOD_DARK, stroke_width=1.6))
        d.add(circle(x, 127, 1.6, fill=P.BRASS))
        if opened and i < 3:
            d.add(path(f'M{x},128 L{x + 5.5},134 L{x},140 Z', fill='#c8402e', stroke='#6e1d12', stroke_width=0.8, stroke_linejoin='round'))
        else:
            d.add(path(f'M{x - 0.8},150 L{x - 2.4},171 L{x + 2.4},171 L{x + 0.8},150 Z', fill='#9a948a', stroke='#4a4640', stroke_width=0.8, stroke_linejoin='round'))
    d.add(path('M62,40 C70,30 60,20 70,10', fill='none', stroke='#c8402e', stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    return d


def nest_parts(d):
    """The crows' nest as the tower and its close-up draw it: a bowl of twigs, lit on its rim,
    dark inside, the twigs woven round it in two directions, all within the bowl."""
    ys = (50, 53, 56)
    woven = ' '.join(f'M{x},{ys[i % 3]} C{x + 10},36 {x + 20},58 {x + 30},44' for i, x in enumerate(range(6, 64, 8)))
    back = ' '.join(f'M{x},{ys[i % 3] + 6} C{x - 10},44 {x - 20},64 {x - 30},52' for i, x in enumerate(range(94, 40, -9)))
    return [ellipse(50, 48, 46, 20, fill=d.rad('nest', [(0, '#9a7444'), (1, '#5e4222')], cx=0.4, cy=0.3, r=0.7)),
            ellipse(50, 42, 36, 12, fill='#4a3018'),
            ellipse(50, 44, 30, 8, fill='#2a1a0c', opacity=0.6),
            path(back, fill='none', stroke='#8a6a3e', stroke_width=2.2, stroke_linecap='round'),
            path(woven, fill='none', stroke='#a88656', stroke_width=2.5, stroke_linecap='round', stroke_linejoin='round'),
            path('M10,40 C24,30 50,28 76,32', fill='none', stroke='#e0c48a', stroke_width=2, stroke_linecap='round', opacity=0.5)]


def obj_nest():
    d = Doc(100, 70)
    d.add(*nest_parts(d))
    return d


def obj_seachest(opened=False):
    d = Doc(120, 80)
    d.add(rect(2, 24, 116, 54, fill='#3a5a7a', rx=5, stroke='#1a2a3a', stroke_width=3))
    _face(d, 'seachest', 2, 24, 116, 54, grain='#0e1a28')
    if opened:
        d.add(path('M4,24 L8,2 L112,2 L116,24 Z', fill='#2a4460', stroke='#1a2a3a', stroke_width=3, stroke_linejoin='round'))
        d.add(ellipse(60, 26, 54, 6, fill='#0e1620'))
    else:
        d.add(path('M2,26 C2,2 118,2 118,26 Z', fill='#4a6a8a', stroke='#1a2a3a', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(rect(2, 38, 116, 8, fill='#9c7426'))
    d.add(*_lock(60, 58, 4, 'digit', r=5, opened=opened))
    return d


POTS = ('M12,60 C4,40 10,22 22,20 L34,20 C46,22 50,40 42,60 Z', 'M96,60 L100,30 L122,30 L126,60 Z',
        'M20,120 C14,100 30,88 44,88 C58,88 72,100 66,120 Z')


def shelf_parts(d):
    clay, jug, dish = POTS
    return [rect(0, 60, 130, 10, fill=P.WOOD, rx=2, stroke=P.WOOD_DARK, stroke_width=2),
            rect(0, 120, 130, 10, fill=P.WOOD, rx=2, stroke=P.WOOD_DARK, stroke_width=2),
            rect(2, 61, 126, 3, fill=P.WHITE, opacity=0.18), rect(2, 121, 126, 3, fill=P.WHITE, opacity=0.18),
            path(clay, fill='#b4643a', stroke='#6a3418', stroke_width=2, stroke_linecap='round', stroke_linejoin='round'),
            rect(60, 26, 26, 34, fill='#8a9aa2', rx=6, stroke='#4a5a62', stroke_width=2),
            path(jug, fill='#d8c89a', stroke='#8a7a4a', stroke_width=2, stroke_linecap='round', stroke_linejoin='round'),
            path(dish, fill='#6a8a5a', stroke='#3a5a2a', stroke_width=2, stroke_linecap='round', stroke_linejoin='round'),
            path(clay, fill=L.round_light(d)), rect(60, 26, 26, 34, fill=L.round_light(d), rx=6),
            path(jug, fill=L.round_light(d)), path(dish, fill=L.round_light(d)),
            path('M14,34 C16,28 20,25 24,24 M64,32 L64,52 M26,100 C30,95 36,92 42,92', fill='none', stroke=P.WHITE,
                 stroke_width=2, stroke_linecap='round', opacity=0.5)]


def obj_shelf():
    d = Doc(130, 130)
    d.add(*shelf_parts(d))
    return d


def obj_stone(opened=False):
    d = Doc(90, 245)
    d.define('stn', G.STN)
    d.add(path('M14,245 L6,60 C8,20 30,4 48,4 C70,6 84,30 82,70 L78,245 Z', fill='url(#stn)', stroke=P.STONE_DARK, stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(L.grain('room_stone', 10, 10, 68, 225, 22, P.STONE_DARK, sw=1.4, length=(4, 10), angle=(-40, 40), op=0.3))
    d.add(path('M14,245 L6,60 C8,20 30,4 48,4 C70,6 84,30 82,70 L78,245 Z', fill=L.round_light(d)))
    d.add(path('M10,200 C18,194 24,210 18,222 C12,226 8,214 10,200 Z', fill=P.MOSS, opacity=0.55))
    # The three hollows, each tinted faintly with the stone it takes, as the close-up shows them.
    # Once split, the stones have sunk in with the hollows: only the dark cleft is left.
    if not opened:
        for y in (70, 120, 170):
            d.add(circle(45, y, 15, fill='#5a5650', stroke='#3a3834', stroke_width=3))
        # Engraved faintly in each, as near: the blue spiral, the amber stone's three dots, the eye.
        d.add(path('M45,70 C48,70 48,66 45,66 C40,66 40,74 45,74 C51,74 52,63 45,62 C37,62 36,76 45,78', fill='none',
                   stroke='#8fb0d0', stroke_width=2, stroke_linecap='round', opacity=0.7))
        d.add(circle(45, 120, 9, fill='#d48a2c', opacity=0.4))
        d.add(*[circle(x, y, 2, fill='#f0d8a8', opacity=0.8) for x, y in ((45, 115), (41, 123), (49, 123))])
        d.add(path('M35,170 C40,163 50,163 55,170 C50,177 40,177 35,170 Z', fill='#eeeadf', fill_opacity=0.35,
                   stroke='#eeeadf', stroke_width=1.6, opacity=0.75))
        d.add(circle(45, 170, 3, fill='#2a2826', opacity=0.8))
    d.add(path('M22,40 L30,50 M60,30 L66,40 M24,210 L34,220', fill='none', stroke=P.STONE_DARK, stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    if opened:
        d.add(path('M26,245 L30,72 C34,52 56,52 60,72 L64,245 Z', fill='#1c1a18'))
        d.add(path('M30,245 L33,74 C36,58 44,56 46,58', fill='none', stroke='#a8a398', stroke_width=2, stroke_linecap='round', opacity=0.6))
    return d


def obj_strongbox(opened=False):
    d = Doc(110, 75)
    d.add(rect(2, 10, 106, 63, fill='#5a626c', rx=5, stroke=P.IRON_DARK, stroke_width=3))
    _face(d, 'strongbox', 2, 10, 106, 63, count=0)
    if opened:
        d.add(rect(8, 12, 94, 10, fill='#14171a', rx=2))
        d.add(rect(2, 0, 106, 8, fill='#8a929c', rx=3, stroke=P.IRON_DARK, stroke_width=2))
    else:
        d.add(rect(2, 2, 106, 16, fill='#6e7680', rx=4, stroke=P.IRON_DARK, stroke_width=3))
    d.add(circle(10, 26, 3, fill='#c0c6cc'))
    d.add(circle(10, 64, 3, fill='#c0c6cc'))
    d.add(circle(100, 26, 3, fill='#c0c6cc'))
    d.add(circle(100, 64, 3, fill='#c0c6cc'))
    d.add(*_lock(55, 48, 6, 'shape', r=4.2, opened=opened))
    return d


# The signal table with the swap board lying on it as its close-up shows it: two three by three
# grids of places, gold up and left, blue down and right, meeting at the dark centre place; a
# cream stone on every place but the centre.
SWAP_CELLS = ((2, 0), (1, 0), (0, 0), (0, 1), (0, 2), (2, 1), (1, 1), (1, 2),
              (4, 2), (4, 3), (4, 4), (3, 4), (2, 4), (3, 2), (3, 3), (2, 3))


def obj_table(opened=False):
    """Solved, the board shows what its close-up does: every place dark, the suns gold on the
    upper left, the moons blue on the lower right, and the light on the board."""
    d = Doc(115, 95)
    d.add(rect(10, 50, 10, 45, fill=P.WOOD_DARK))
    d.add(rect(95, 50, 10, 45, fill=P.WOOD_DARK))
    d.add(path('M0,50 L15,20 L100,20 L115,50 Z', fill=P.WOOD_LIGHT, stroke=P.WOOD_DARK, stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(rect(2, 49, 111, 4, fill=P.INK, opacity=0.35))
    d.add(path('M27,47 L35,21 L80,21 L88,47 Z', fill='#5e4a36', stroke='#2e2216', stroke_width=1.5, stroke_linejoin='round'))
    at = lambda i, j: (57.5 + (i - 2) * (7.4 + j * 0.9), 25 + j * 5.2)
    d.add(path('M31,26 L52,26 L51,36 L30,36 Z', fill='#b8902e', opacity=0.8))
    d.add(path('M62,37 L82,37 L85,46 L64,46 Z', fill='#3a5a8a', opacity=0.9))
    for k, (i, j) in enumerate(SWAP_CELLS):
        x, y = at(i, j)
        if opened:
            sun = k < 8
            d.add(circle(round(x, 2), round(y, 2), 2.6, fill='#2e2a26', stroke='#e8c860' if sun else '#8fb0e0', stroke_width=0.7))
            d.add(circle(round(x, 2), round(y, 2), 1.3, fill='#f0b830' if sun else '#c8d8f4'))
        else:
            d.add(circle(round(x, 2), round(y, 2), 2.3, fill='#efe6d2', stroke='#2e2216', stroke_width=0.6))
    if opened:
        d.add(path('M27,47 L35,21 L80,21 L88,47 Z', fill='#fff2c0', opacity=0.18))
    x, y = at(2, 2)
    d.add(circle(round(x, 2), round(y, 2), 2.6, fill='#2e2a26', stroke='#a29d94', stroke_width=0.8))
    return d


def obj_trunk(opened=False):
    d = Doc(100, 70)
    d.add(rect(2, 16, 96, 52, fill='#7a4a2a', rx=5, stroke=P.WOOD_DARK, stroke_width=3))
    _face(d, 'trunk', 2, 16, 96, 52)
    if opened:
        d.add(rect(2, 0, 96, 10, fill='#5a3a22', rx=3, stroke=P.WOOD_DARK, stroke_width=2))
        d.add(rect(6, 12, 88, 10, fill='#1c120a', rx=2))
    else:
        d.add(rect(2, 4, 96, 18, fill=P.WOOD_LIGHT, rx=5, stroke=P.WOOD_DARK, stroke_width=3))
    d.add(path('M10,56 C18,50 26,62 34,56 M66,56 C74,50 82,62 90,56', fill='none', stroke='#e0c090', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(*_lock(50, 38, 4, 'shape', opened=opened))
    return d


def obj_windbox(opened=False):
    d = Doc(100, 110)
    d.add(path('M0,110 L0,30 C0,8 100,8 100,30 L100,110 Z', fill=P.STONE_DARK))
    d.add(rect(10, 40, 80, 62, fill=P.WOOD_LIGHT, rx=5, stroke=P.WOOD_DARK, stroke_width=3))
    # The wind rose stays set in the face, open or shut, as near: only the lock opens.
    d.add(circle(50, 64, 20, fill='#efe6d2', stroke=P.WOOD_DARK, stroke_width=3))
    d.add(polygon('50,46 55,64 50,82 45,64', fill='#3b4450'))
    d.add(polygon('32,64 50,60 68,64 50,68', fill='#8a8070'))
    d.add(*_lock(50, 94, 3, 'wind', r=4, opened=opened))
    return d


PICTURES = {
    'obj_barrel': obj_barrel,
    'obj_basket': obj_basket,
    'obj_board': obj_board,
    'obj_brazier': obj_brazier,
    'obj_cart': obj_cart,
    'obj_chest': obj_chest,
    'obj_crate': obj_crate,
    'obj_cupboard': obj_cupboard,
    'obj_door': obj_door,
    'obj_gate': obj_gate,
    'obj_hearth': obj_hearth,
    'obj_locker': obj_locker,
    'obj_loom': obj_loom,
    'obj_mast': obj_mast,
    'obj_nest': obj_nest,
    'obj_seachest': obj_seachest,
    'obj_shelf': obj_shelf,
    'obj_stone': obj_stone,
    'obj_strongbox': obj_strongbox,
    'obj_table': obj_table,
    'obj_trunk': obj_trunk,
    'obj_windbox': obj_windbox,
}

# Each object that opens, drawn open: the room shows it so once its flags say so.
for _name in ('board', 'brazier', 'chest', 'crate', 'cupboard', 'gate', 'locker', 'mast', 'seachest',
              'stone', 'strongbox', 'table', 'trunk', 'windbox'):
    PICTURES['obj_' + _name + '_open'] = (lambda draw: lambda: draw(opened=True))(PICTURES['obj_' + _name])


def obj_seachest_far(opened=False):
    """The blue chest as the tower shows it, set back against the wall behind the crate and the
    table: the same chest a sixth smaller in its box, its foot higher up the walkway."""
    d = Doc(120, 80)
    d.add(d.embed(obj_seachest(opened), tx=120 * (1 - SEACHEST_FAR) / 2, ty=0, s=SEACHEST_FAR))
    return d


SEACHEST_FAR = 0.84


def obj_basket_ledge():
    """The basket as the tower shows it, up on a stone ledge at the wall's foot: the ledge's lit
    top and shaded face, the basket a fifth smaller standing on it."""
    d = Doc(65, 75)
    d.add(rect(1, 58, 63, 16, fill='#8c877d', stroke=P.STONE_DARK, stroke_width=2, rx=2))
    d.add(rect(2, 59, 61, 4, fill=P.WHITE, opacity=0.35))
    d.add(rect(2, 64, 61, 9, fill=d.lin('ledge_face', [(0, P.INK, 0.1), (1, P.INK, 0.4)])))
    d.add(path('M14,66 L20,69 M40,65 L46,68 M52,70 L57,68', fill='none', stroke=P.STONE_DARK,
               stroke_width=1.2, stroke_linecap='round', opacity=0.6))
    d.add(ellipse(32.5, 59, 26, 3, fill=P.INK, opacity=0.35))
    d.add(d.embed(obj_basket(), tx=65 * 0.1, ty=0, s=0.8))
    return d


PICTURES['obj_basket_ledge'] = obj_basket_ledge
PICTURES['obj_seachest_far'] = obj_seachest_far
PICTURES['obj_seachest_far_open'] = lambda: obj_seachest_far(opened=True)


# Light and grain on a face of timber or iron: a sheen over its upper part, shade gathering at its
# foot, and short strokes of grain; all inside the face's own rectangle.
def _face(d, key, x, y, w, h, rx=4, grain='#2a1a0e', seed=1, count=10):
    shade = d.lin('shade', [(0, P.INK, 0), (1, P.INK, 0.35)])
    d.add(highlight(d, 'sheen', x + 2, y + 2, w - 4, h * 0.4, strength=0.28, rx=rx))
    d.add(rect(x + 2, y + h * 0.55, w - 4, h * 0.45 - 2, fill=shade, rx=rx))
    if count:
        d.add(strokes(f'{key}{seed}', x + 4, y + 4, w - 16, h - 10, count, grain, sw=1.1, length=(6, 16), op=0.3))


# The lock on an object as the lock it is: a plate with one small dial per dial of its close-up,
# each showing the sign its close-up's dial starts on (the first of its set: the digit 1, the red
# circle, the sun, the north wind, one tally stroke), and a brass shackle. Opened, the close-up's
# plate folds away, so the room shows only the dark recess it stood in.
def _dial_glyph(kind, i, x, y, r):
    if kind == 'digit':
        return path(f'M{x - r * 0.3:.2f},{y - r * 0.3:.2f} L{x + r * 0.05:.2f},{y - r * 0.6:.2f} L{x + r * 0.05:.2f},{y + r * 0.6:.2f}',
                    fill='none', stroke=P.INK, stroke_width=max(1.2, r * 0.3), stroke_linecap='round', stroke_linejoin='round')
    if kind == 'shape':
        return circle(x, y, r * 0.56, fill='#c8402e', stroke='#6e1d12', stroke_width=max(0.6, r * 0.1))
    if kind == 'wind':
        return path(f'M{x},{y + r * 0.6:.2f} L{x},{y - r * 0.5:.2f} M{x - r * 0.4:.2f},{y - r * 0.1:.2f} L{x},{y - r * 0.6:.2f} L{x + r * 0.4:.2f},{y - r * 0.1:.2f}',
                    fill='none', stroke=P.INK, stroke_width=max(1, r * 0.25), stroke_linecap='round', stroke_linejoin='round')
    if kind == 'sky':
        # At room size the sun is drawn bold and simple so it reads as a sun, not a dot: a large
        # gold disc with a dark rim and four thick rays on the pale sky of its dial.
        rays = ' '.join(f'M{x + r * 0.62 * c:.2f},{y + r * 0.62 * s:.2f} L{x + r * 0.9 * c:.2f},{y + r * 0.9 * s:.2f}'
                        for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        return g(path(rays, fill='none', stroke='#9a4e06', stroke_width=max(1.2, r * 0.26), stroke_linecap='round'),
                 circle(x, y, r * 0.46, fill='#f2b020', stroke='#9a4e06', stroke_width=max(0.8, r * 0.14)))
    if kind == 'tally':
        return line(x, y - r * 0.55, x, y + r * 0.55, stroke='#3a2414', stroke_width=max(1, r * 0.28), stroke_linecap='round')
    raise ValueError(kind)


def _lock(cx, cy, n, kind, r=4.5, opened=False):
    pitch = 2 * r + 2.5
    w = n * pitch + 5
    h = 2 * r + 7
    x0 = cx - w / 2
    if opened:
        # The plate folded away: its recess, dark, with the two screw holes it hung on.
        return [rect(x0, cy - h / 2, w, h, fill='#120c08', rx=2.5, opacity=0.55),
                circle(x0 + 3, cy, 1.2, fill='#000000'), circle(x0 + w - 3, cy, 1.2, fill='#000000')]
    face = '#c8dcec' if kind == 'sky' else '#efe6d2'
    sw = max(1.5, r * 0.45)
    parts = [path(f'M{cx - r},{cy - h / 2} L{cx - r},{cy - h / 2 - r * 1.2} C{cx - r},{cy - h / 2 - r * 2.8} {cx + r},{cy - h / 2 - r * 2.8} {cx + r},{cy - h / 2 - r * 1.2} L{cx + r},{cy - h / 2}',
                  fill='none', stroke=P.BRASS_DARK, stroke_width=sw, stroke_linecap='round'),
             rect(x0, cy - h / 2, w, h, fill=P.IRON_DARK, rx=2.5, stroke=P.BRASS, stroke_width=1.5)]
    for i in range(n):
        x = x0 + 2.5 + pitch / 2 + i * pitch
        parts.append(circle(x, cy, r, fill=face, stroke=P.BRASS, stroke_width=1))
        parts.append(_dial_glyph(kind, i, x, cy, r))
    return parts


def _interior(*shapes):
    return [s for s in shapes]
