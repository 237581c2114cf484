# Lock parts, puzzle boards and pieces, and the parts that open and move.
import gradients as G
import light as L
from palette import P
from svgkit import Doc, highlight, lighter, rim_light, soft_shadow, strokes
from tags import circle, ellipse, g, line, path, rect


def birch_lid():
    d = Doc(230, 50)
    d.add(rect(4, 8, 222, 38, fill='#e2dac4', rx=10, stroke='#5a4a36', stroke_width=5))
    d.add(rect(95, 0, 40, 16, fill='#8a6a4a', rx=6))
    return d


def birchbox():
    d = Doc(220, 150)
    d.add(rect(10, 30, 200, 116, fill='#f0ead8', rx=10, stroke='#5a4a36', stroke_width=5))
    d.add(path('M30,60 C36,56 44,64 50,60', fill='none', stroke='#4a3a2c', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M120,52 C126,48 134,56 140,52', fill='none', stroke='#4a3a2c', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M70,92 C76,88 84,96 90,92', fill='none', stroke='#4a3a2c', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M160,100 C166,96 174,104 180,100', fill='none', stroke='#4a3a2c', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M40,124 C46,120 54,128 60,124', fill='none', stroke='#4a3a2c', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M130,128 C136,124 144,132 150,128', fill='none', stroke='#4a3a2c', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(rect(10, 78, 200, 10, fill='#b89a6a'))
    # Birch bark rounded by the light, with its dark flecks in one path.
    d.add(L.grain('birch', 20, 36, 180, 104, 16, '#3a2e22', sw=2, length=(4, 9), angle=(-4, 4), op=0.5))
    d.add(rect(10, 30, 200, 116, fill=L.round_light(d), rx=10))
    return d


def birchbox_room():
    """The birch box as the tower shows it, some 30 px wide: drawn bold so it reads as a box
    with its lid on, not a rolled scroll: flat sides under a dark outline, narrower than the
    lid that overhangs it, the lid's shadow across its top, and a few thick dark birch flecks."""
    d = Doc(220, 150)
    d.add(rect(16, 34, 188, 110, fill='#ece4cc', rx=6, stroke='#3a2a1c', stroke_width=12))
    d.add(rect(22, 40, 176, 22, fill='#3a2a1c', opacity=0.35))
    d.add(rect(22, 110, 176, 28, fill='#a89a7a', opacity=0.45))
    d.add(path('M44,84 L84,84 M128,76 L172,76 M70,118 L110,118', fill='none', stroke='#3a2a1c',
               stroke_width=10, stroke_linecap='round'))
    return d


def birch_lid_room():
    """The birch box's lid as the tower shows it: a bold darker band wider than the box, with a
    knob on top, so the box below reads as lidded."""
    d = Doc(230, 50)
    d.add(rect(4, 12, 222, 34, fill='#cbbc98', rx=6, stroke='#3a2a1c', stroke_width=10))
    d.add(rect(88, 0, 54, 20, fill='#6a4a2a', rx=6, stroke='#3a2a1c', stroke_width=6))
    return d


def clue_arrow():
    d = Doc(40, 40)
    d.add(path('M4,20 L30,20 M18,8 L32,20 L18,32', fill='none', stroke='#6a3418', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'))
    return d


def clue_card():
    d = Doc(260, 110)
    d.add(rect(4, 4, 252, 102, fill='#f1e3bd', rx=10, stroke='#cdb886', stroke_width=5))
    return d


def compartment():
    d = Doc(400, 140)
    d.add(rect(3, 3, 394, 134, fill='#1c140c', rx=14))
    d.add(rect(12, 12, 376, 116, fill='#2e2218', rx=10))
    d.add(path('M12,12 L388,12 L370,30 L30,30 Z', fill='#120c08'))
    return d


def dial():
    """A dial's bezel, lit from the upper left, round a pale face the symbols stand on."""
    d = Doc(80, 80)
    bezel = d.rad("dg", [(0, "#ddd4c4"), (0.55, "#b0a592"), (1, "#6e6354")], cx=0.38, cy=0.32, r=0.75)
    d.add(circle(40, 40, 37, fill=bezel, stroke="#3a332c", stroke_width=3))
    d.add(circle(40, 40, 30, fill=d.rad("face", [(0, "#f5eedd"), (1, "#e6dcc4")], cx=0.45, cy=0.4, r=0.65),
                 stroke="#8a7a62", stroke_width=2))
    d.add(rim_light(40, 40, 33.5, P.WHITE, 2, 0.45))
    return d


def dial_slot():
    """The slot a pennant toggle slides in: a pale frame, lit from above, round its groove."""
    d = Doc(60, 100)
    d.add(rect(3, 3, 54, 94, fill=d.lin("slot", [(0, "#f1e9d6"), (1, "#ddd1b6")]), rx=8, stroke="#5a4a36",
               stroke_width=3))
    d.add(rect(27, 10, 6, 80, fill="#b9ab90", rx=3))
    d.add(rect(28, 11, 2, 78, fill="#8f8068", rx=1))
    return d


def gate_bar():
    d = Doc(480, 30)
    d.add(rect(0, 0, 480, 30, fill=P.WOOD_DARK, rx=6, stroke='#1e140a', stroke_width=3))
    d.add(rect(0, 8, 480, 6, fill=P.OAK))
    return d


def gate_leaf():
    """One leaf of the great gate: oak planks lit from above and shaded at the foot, with grain
    and two iron straps."""
    d = Doc(230, 330)
    d.add(rect(0, 0, 230, 330, fill=d.lin('leaf', [(0, P.TIMBER), (1, P.WOOD_DEEP)]), rx=4, stroke=P.WOOD_DARK, stroke_width=4))
    d.add(highlight(d, 'leaf_sheen', 4, 4, 222, 120, strength=0.2, rx=3))
    d.add(strokes('leaf', 8, 10, 210, 310, 26, '#2a1a0e', sw=1.4, length=(10, 26), angle=(-3, 3), op=0.3))
    for x in (20, 56, 92, 128, 164, 200):
        d.add(line(x, 6, x, 324, stroke=P.WOOD_DARK, stroke_width=3, stroke_linecap='round'))
    for y in (60, 250):
        d.add(rect(0, y, 230, 16, fill='#4a5058'))
        d.add(rect(0, y, 230, 4, fill='#8a939c', opacity=0.6))
        d.add(*[circle(x, y + 8, 3, fill='#8a939c') for x in (14, 116, 216)])
    return d


def gateway():
    """The gate's stone frame, lit from the upper left, with the dark of the passage inside."""
    d = Doc(800, 400)
    d.add(rect(100, 20, 600, 370, fill=d.lin('gw', [(0, '#86817a'), (1, '#625e58')]), rx=10))
    d.add(strokes('gw', 110, 30, 580, 350, 40, P.STONE_DARK, sw=1.6, length=(10, 24), op=0.35))
    d.add(rect(110, 30, 60, 360, fill=d.lin('post', [(0, '#b0aba1'), (1, '#8a857c')], x2=1, y2=0), rx=6))
    d.add(rect(630, 30, 60, 360, fill=d.lin('post_r', [(0, '#9a958c'), (1, '#77736c')], x2=1, y2=0), rx=6))
    d.add(path('M170,390 L170,130 C170,50 630,50 630,130 L630,390 Z', fill='#1e140a'))
    d.add(path('M170,130 C170,50 630,50 630,130 L630,150 C600,90 200,90 170,150 Z', fill='#000000', opacity=0.35))
    return d


def gate_arch():
    """The gateway's round-topped arch, drawn over the shut leaves as the yard shows the gate:
    the stone above the arch's curve and the arch's shade falling over the top of the leaves.
    It stays as the leaves swing open, since it is the frame's own stone."""
    d = Doc(800, 400)
    d.add(path('M166,26 L634,26 L634,150 C634,30 166,30 166,150 Z', fill=d.lin('arch', [(0, '#86817a'), (1, '#6c6861')])))
    d.add(strokes('arch', 180, 30, 440, 40, 10, P.STONE_DARK, sw=1.6, length=(10, 24), op=0.35))
    d.add(path('M170,150 C170,34 630,34 630,150', fill='none', stroke=P.STONE_DARK, stroke_width=5))
    d.add(path('M172,152 C172,38 628,38 628,152 L628,186 C590,110 210,110 172,186 Z', fill=P.INK, opacity=0.3))
    return d


# The wind globe, lit from the upper left, with its two vents. Under each vent the shape of the
# cap it takes is engraved (the dome on the left, the cone on the right) with the order they go
# in beside them (1, 2: the cone's vent takes its cap only once the dome is in), and the clasp that
# covers the vents carries the same two shapes and a grip with an arrow: it slides up.
def _dome(x, y, w, colour, fill='none', sw=3):
    return path(f'M{x - w / 2},{y} C{x - w / 2},{y - w * 0.62} {x + w / 2},{y - w * 0.62} {x + w / 2},{y} Z', fill=fill, stroke=colour,
                stroke_width=sw, stroke_linejoin='round')


def _cone(x, y, w, colour, fill='none', sw=3):
    return path(f'M{x - w / 2},{y} L{x},{y - w * 0.85} L{x + w / 2},{y} Z', fill=fill, stroke=colour, stroke_width=sw, stroke_linejoin='round')


def _globe_body(d):
    d.define('glb', G.GLB)
    return [circle(200, 200, 170, fill='url(#glb)', stroke='#4a2e08', stroke_width=6),
            path('M30,200 C100,250 300,250 370,200', fill='none', stroke='#4a2e08', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'),
            path('M200,30 C140,100 140,300 200,370', fill='none', stroke='#4a2e08', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'),
            path('M200,30 C260,100 260,300 200,370', fill='none', stroke='#4a2e08', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'),
            ellipse(140, 110, 70, 44, fill=P.WHITE, opacity=0.16),
            circle(120, 130, 36, fill='#f0cf7a', opacity=0.5),
            circle(120, 130, 32, fill='#2a1a06', stroke='#4a2e08', stroke_width=4),
            circle(280, 130, 36, fill='#f0cf7a', opacity=0.5),
            circle(280, 130, 32, fill='#2a1a06', stroke='#4a2e08', stroke_width=4),
            _dome(120, 200, 40, '#4a2e08', fill='#f0cf7a'), _cone(280, 202, 40, '#4a2e08', fill='#f0cf7a'),
            path('M120,176 L120,166 M114,172 L120,166 L126,172 M280,176 L280,166 M274,172 L280,166 L286,172', fill='none',
                 stroke='#4a2e08', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'),
            # The order the caps go in, beside their shapes: 1 by the dome, 2 by the cone, each a
            # cream numeral on a dark enamel disc, so it reads as a number and not as the globe's
            # own engraving.
            circle(78, 189, 25, fill='#3a2408', stroke='#f0cf7a', stroke_width=3),
            circle(328, 189, 25, fill='#3a2408', stroke='#f0cf7a', stroke_width=3),
            path('M68,178 L78,172 L78,206 M68,206 L88,206 M316,180 C316,168 340,168 340,180 C340,190 316,196 316,206 L340,206',
                 fill='none', stroke='#fff3c8', stroke_width=5, stroke_linecap='round', stroke_linejoin='round')]


def globe():
    d = Doc(400, 400)
    d.add(*_globe_body(d))
    return d


def globe_lid():
    d = Doc(240, 120)
    d.add(ellipse(120, 60, 114, 54, fill='#c89a3a', stroke='#4a2e08', stroke_width=6))
    d.add(ellipse(120, 60, 70, 30, fill='none', stroke='#4a2e08', stroke_width=4))
    d.add(circle(120, 60, 12, fill='#f6e08a', stroke='#4a2e08', stroke_width=3))
    return d


def globe_open():
    d = Doc(400, 400)
    d.add(*_globe_body(d))
    d.add(ellipse(200, 290, 110, 56, fill='#1c1208', stroke='#4a2e08', stroke_width=5))
    return d


def globe_plate():
    """The clasp over the two vents: a narrow brass strap across both, so the dark vents show
    above and below it (a strap lying on holes, not holes of its own), held by a grip in the
    middle with an arrow up: it slides off."""
    d = Doc(240, 110)
    d.add(rect(4, 40, 232, 32, rx=16, fill=d.lin('clasp', [(0, '#f0cf7a'), (1, '#a8782a')]), stroke='#4a2e08', stroke_width=4))
    d.add(rect(14, 44, 212, 8, rx=4, fill=P.WHITE, opacity=0.35))
    d.add(*[circle(x, 56, 5, fill='#f6e08a', stroke='#4a2e08', stroke_width=2) for x in (22, 218)])
    d.add(rect(92, 18, 56, 76, rx=12, fill='#5a3a12', stroke='#f6e08a', stroke_width=3))
    d.add(path('M120,80 L120,32 M106,46 L120,31 L134,46', fill='none', stroke='#f6e08a', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'))
    return d


def gp_badge():
    d = Doc(60, 60)
    d.add(circle(30, 30, 27, fill='#3a2c1e', stroke='#e8c860', stroke_width=5))
    return d


def gp_badge_sealed():
    """A slide-board badge before the crate's clue is found: a blank wax seal over the sign the
    stone must come to show; the words by the board say the goal is on a note."""
    d = Doc(60, 60)
    d.add(circle(30, 31, 25, fill='#5a1a14'))
    d.add(circle(30, 29, 24, fill='#a8362a', stroke='#6a1e16', stroke_width=3))
    d.add(circle(30, 29, 14, fill='none', stroke='#6a1e16', stroke_width=3, opacity=0.7))
    d.add(circle(24, 22, 8, fill='#ffffff', fill_opacity=0.18))
    return d


def card_board_slide():
    """The slide board as the crate's card shows it, some 80 px across: the oval in its frame and
    its cross of stones, each arm's stone one solid colour, the middle the empty hollow a stone
    slides into, and no fine lines that would blur to noise at that size."""
    d = Doc(480, 350)
    d.add(ellipse(240, 175, 232, 166, fill='#6e5840', stroke='#f4e6c8', stroke_width=16))
    d.add(path('M60,175 L420,175 M240,40 L240,310 M80,60 L400,290 M400,60 L80,290', fill='none',
               stroke='#f4e6c8', stroke_width=14, stroke_linecap='round', opacity=0.8))
    for x, y, colour in ((240, 58, '#e8b52a'), (90, 175, '#2f64b0'), (390, 175, '#2f64b0'),
                         (240, 292, '#e8b52a'), (110, 72, '#5cb85a'), (370, 278, '#5cb85a'),
                         (370, 72, '#e8502a'), (110, 278, '#e8502a')):
        d.add(circle(x, y, 40, fill=colour, stroke='#2e2216', stroke_width=8))
    d.add(circle(240, 175, 44, fill='#2e2216', stroke='#f4e6c8', stroke_width=8))
    return d


def gp_board_slide():
    d = Doc(480, 350)
    d.add(ellipse(240, 175, 238, 172, fill='#5e4a36', stroke='#2e2216', stroke_width=5))
    d.add(circle(240, 25, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(240, 75, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(240, 125, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(240, 225, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(240, 275, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(240, 325, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(30, 25, 34, fill='#5cb85a', fill_opacity=0.35))
    d.add(circle(100, 75, 34, fill='#5cb85a', fill_opacity=0.35))
    d.add(circle(380, 275, 34, fill='#5cb85a', fill_opacity=0.35))
    d.add(circle(450, 325, 34, fill='#5cb85a', fill_opacity=0.35))
    d.add(circle(30, 175, 34, fill='#2f64b0', fill_opacity=0.35))
    d.add(circle(100, 175, 34, fill='#2f64b0', fill_opacity=0.35))
    d.add(circle(170, 175, 34, fill='#2f64b0', fill_opacity=0.35))
    d.add(circle(310, 175, 34, fill='#2f64b0', fill_opacity=0.35))
    d.add(circle(380, 175, 34, fill='#2f64b0', fill_opacity=0.35))
    d.add(circle(450, 175, 34, fill='#2f64b0', fill_opacity=0.35))
    d.add(circle(30, 325, 34, fill='#e8502a', fill_opacity=0.35))
    d.add(circle(100, 275, 34, fill='#e8502a', fill_opacity=0.35))
    d.add(circle(380, 75, 34, fill='#e8502a', fill_opacity=0.35))
    d.add(circle(450, 25, 34, fill='#e8502a', fill_opacity=0.35))
    d.add(circle(240, 175, 34, fill=P.WHITE, fill_opacity=0.35))
    d.add(line(240, 25, 240, 75, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 25, 240, 75, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 25, 450, 25, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 25, 450, 25, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 25, 30, 25, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 25, 30, 25, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 75, 240, 125, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 75, 240, 125, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 75, 380, 75, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 75, 380, 75, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 75, 100, 75, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 75, 100, 75, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 125, 240, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 125, 240, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 125, 170, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 125, 170, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 125, 310, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 125, 310, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 225, 240, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 225, 240, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 225, 240, 275, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 225, 240, 275, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 225, 170, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 225, 170, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 225, 310, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 225, 310, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 275, 240, 325, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 275, 240, 325, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 275, 380, 275, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 275, 380, 275, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 275, 100, 275, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 275, 100, 275, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 325, 450, 325, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 325, 450, 325, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(240, 325, 30, 325, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(240, 325, 30, 325, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(30, 25, 100, 75, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(30, 25, 100, 75, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(30, 25, 30, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(30, 25, 30, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(100, 75, 100, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(100, 75, 100, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(380, 275, 380, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(380, 275, 380, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(380, 275, 450, 325, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(380, 275, 450, 325, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(450, 325, 450, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(450, 325, 450, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(30, 175, 100, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(30, 175, 100, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(30, 175, 30, 325, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(30, 175, 30, 325, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(100, 175, 170, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(100, 175, 170, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(100, 175, 100, 275, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(100, 175, 100, 275, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(170, 175, 240, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(170, 175, 240, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(310, 175, 380, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(310, 175, 380, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(310, 175, 240, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(310, 175, 240, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(380, 175, 450, 175, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(380, 175, 450, 175, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(380, 175, 380, 75, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(380, 175, 380, 75, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(450, 175, 450, 25, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(450, 175, 450, 25, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(30, 325, 100, 275, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(30, 325, 100, 275, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(380, 75, 450, 25, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(380, 75, 450, 25, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    return d


def gp_board_swap():
    d = Doc(332, 332)
    # The board's top right, where neither grid has a place, is cut away, so the menu button
    # stands on the tower's wall and not on the board.
    d.add(path('M24,2 L200,2 C214,2 222,10 222,24 L222,96 C222,110 230,118 244,118 L308,118 '
               'C322,118 330,126 330,140 L330,308 C330,322 322,330 308,330 L24,330 '
               'C10,330 2,322 2,308 L2,24 C2,10 10,2 24,2 Z',
               fill='#5e4a36', stroke='#2e2216', stroke_width=5, stroke_linejoin='round'))
    d.add(path('M12,12 L200,12 L200,168 L168,200 L12,200 Z', fill='#8a6a2a', opacity=0.35))
    d.add(path('M320,320 L132,320 L132,164 L164,132 L320,132 Z', fill='#2a3a6a', opacity=0.35))
    d.add(circle(166, 34, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(100, 34, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(34, 34, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(34, 100, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(34, 166, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(166, 100, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(100, 100, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(100, 166, 34, fill='#e8b52a', fill_opacity=0.35))
    d.add(circle(298, 166, 34, fill='#6a8ac8', fill_opacity=0.35))
    d.add(circle(298, 232, 34, fill='#6a8ac8', fill_opacity=0.35))
    d.add(circle(298, 298, 34, fill='#6a8ac8', fill_opacity=0.35))
    d.add(circle(232, 298, 34, fill='#6a8ac8', fill_opacity=0.35))
    d.add(circle(166, 298, 34, fill='#6a8ac8', fill_opacity=0.35))
    d.add(circle(232, 166, 34, fill='#6a8ac8', fill_opacity=0.35))
    d.add(circle(232, 232, 34, fill='#6a8ac8', fill_opacity=0.35))
    d.add(circle(166, 232, 34, fill='#6a8ac8', fill_opacity=0.35))
    d.add(circle(166, 166, 34, fill=P.WHITE, fill_opacity=0.35))
    d.add(line(166, 34, 100, 34, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(166, 34, 100, 34, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(166, 34, 166, 100, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(166, 34, 166, 100, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(100, 34, 34, 34, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(100, 34, 34, 34, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(100, 34, 100, 100, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(100, 34, 100, 100, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(34, 34, 34, 100, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(34, 34, 34, 100, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(34, 100, 100, 100, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(34, 100, 100, 100, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(34, 100, 34, 166, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(34, 100, 34, 166, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(34, 166, 100, 166, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(34, 166, 100, 166, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(166, 100, 100, 100, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(166, 100, 100, 100, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(166, 100, 166, 166, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(166, 100, 166, 166, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(100, 100, 100, 166, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(100, 100, 100, 166, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(100, 166, 166, 166, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(100, 166, 166, 166, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(298, 166, 232, 166, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(298, 166, 232, 166, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(298, 166, 298, 232, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(298, 166, 298, 232, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(298, 232, 232, 232, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(298, 232, 232, 232, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(298, 232, 298, 298, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(298, 232, 298, 298, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(298, 298, 232, 298, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(298, 298, 232, 298, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(232, 298, 232, 232, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(232, 298, 232, 232, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(232, 298, 166, 298, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(232, 298, 166, 298, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(166, 298, 166, 232, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(166, 298, 166, 232, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(232, 166, 166, 166, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(232, 166, 166, 166, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(232, 166, 232, 232, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(232, 166, 232, 232, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(232, 232, 166, 232, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(232, 232, 166, 232, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    d.add(line(166, 232, 166, 166, stroke=P.INK, stroke_width=10, stroke_linecap='round'))
    d.add(line(166, 232, 166, 166, stroke=P.LINEN, stroke_width=4, stroke_linecap='round'))
    return d


def gp_flame():
    d = Doc(60, 60)
    d.add(path('M30,4 C40,18 50,26 48,40 C46,52 38,56 30,56 C20,56 12,50 12,40 C12,30 20,26 22,16 C26,24 28,26 30,28 C32,20 30,12 30,4 Z', fill='#e8502a', stroke='#7a1e08', stroke_width=2.5, stroke_linecap='round', stroke_linejoin='round'))
    return d


def gp_glowring():
    d = Doc(60, 60)
    d.add(circle(30, 30, 27, fill=P.WHITE, stroke=P.WHITE, stroke_width=4, fill_opacity=0.5))
    return d


def gp_leaf():
    d = Doc(60, 60)
    d.add(path('M30,6 C52,20 50,44 30,54 C10,44 8,20 30,6 Z', fill='#5cb85a', stroke='#1f4d1c', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(line(30, 12, 30, 50, stroke='#1f4d1c', stroke_width=3, stroke_linecap='round'))
    return d


def gp_moon():
    d = Doc(60, 60)
    d.add(path('M38,8 C22,10 13,20 13,31 C13,44 25,53 40,51 C29,47 23,40 23,30 C23,20 30,12 38,8 Z', fill='#cfdcee', stroke='#3a4f76', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    return d


def gp_node():
    d = Doc(60, 60)
    d.add(circle(30, 30, 27, fill='#3a3834', stroke='#1e1c1a', stroke_width=3))
    d.add(circle(30, 30, 20, fill='#55514b'))
    return d


def gp_ring():
    d = Doc(60, 60)
    d.add(circle(30, 30, 27, fill='none', stroke='#c8a040', stroke_width=4))
    return d


def gp_shine():
    d = Doc(100, 100)
    d.add(rect(0, 0, 100, 100, fill='#fff8e0', rx=16))
    return d


def gp_sun():
    d = Doc(60, 60)
    d.add(line(43, 30, 52, 30, stroke='#d88a12', stroke_width=5, stroke_linecap='round'))
    d.add(line(39.19238815542512, 39.19238815542512, 45.55634918610404, 45.55634918610404, stroke='#d88a12', stroke_width=5, stroke_linecap='round'))
    d.add(line(30, 43, 30, 52, stroke='#d88a12', stroke_width=5, stroke_linecap='round'))
    d.add(line(20.807611844574883, 39.19238815542512, 14.443650813895957, 45.55634918610404, stroke='#d88a12', stroke_width=5, stroke_linecap='round'))
    d.add(line(17, 30, 8, 30.000000000000004, stroke='#d88a12', stroke_width=5, stroke_linecap='round'))
    d.add(line(20.80761184457488, 20.807611844574883, 14.443650813895951, 14.443650813895957, stroke='#d88a12', stroke_width=5, stroke_linecap='round'))
    d.add(line(29.999999999999996, 17, 29.999999999999996, 8, stroke='#d88a12', stroke_width=5, stroke_linecap='round'))
    d.add(line(39.192388155425114, 20.80761184457488, 45.55634918610404, 14.443650813895951, stroke='#d88a12', stroke_width=5, stroke_linecap='round'))
    d.add(circle(30, 30, 11, fill='#e8b52a', stroke='#b06a0a', stroke_width=2.5))
    return d


def gp_token():
    d = Doc(60, 60)
    d.add(circle(30, 31, 27, fill='#2a2018'))
    d.add(circle(30, 29, 26, fill='#e9dcc0', stroke='#6a5236', stroke_width=3))
    return d


def gp_wave():
    d = Doc(60, 60)
    d.add(path('M6,24 C14,14 22,14 30,24 C38,34 46,34 54,24 M6,40 C14,30 22,30 30,40 C38,50 46,50 54,40', fill='none', stroke='#2f64b0', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'))
    return d


def hatch():
    d = Doc(300, 240)
    d.add(rect(10, 10, 280, 220, fill=P.WOOD_LIGHT, rx=10, stroke=P.WOOD_DARK, stroke_width=6))
    d.add(line(14, 60, 286, 60, stroke=P.WOOD, stroke_width=3, stroke_linecap='round'))
    d.add(line(14, 110, 286, 110, stroke=P.WOOD, stroke_width=3, stroke_linecap='round'))
    d.add(line(14, 160, 286, 160, stroke=P.WOOD, stroke_width=3, stroke_linecap='round'))
    d.add(path('M10,80 C100,100 200,60 290,90 M10,160 C100,140 200,180 290,150', fill='none', stroke='#d8c08a', stroke_width=10, stroke_linecap='round', stroke_linejoin='round'))
    d.add(circle(150, 120, 18, fill='#c8a86a', stroke='#8a6a3a', stroke_width=4))
    return d


def hatch_broken():
    d = Doc(300, 240)
    d.add(rect(10, 10, 280, 220, fill=P.WOOD_LIGHT, rx=10, stroke=P.WOOD_DARK, stroke_width=6))
    d.add(line(14, 60, 286, 60, stroke=P.WOOD, stroke_width=3, stroke_linecap='round'))
    d.add(line(14, 110, 286, 110, stroke=P.WOOD, stroke_width=3, stroke_linecap='round'))
    d.add(line(14, 160, 286, 160, stroke=P.WOOD, stroke_width=3, stroke_linecap='round'))
    d.add(path('M60,40 L240,40 L250,200 L50,200 Z', fill='#e8d8b0', stroke='#8a6a3a', stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M10,70 L40,60 L30,100 M290,80 L262,90 L280,130', fill='none', stroke=P.WOOD_DARK, stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    return d


def lockbox():
    d = Doc(120, 140)
    d.add(rect(4, 4, 112, 132, fill='#4a5058', rx=10, stroke=P.IRON_DARK, stroke_width=5))
    d.add(rect(20, 20, 80, 100, fill='#6e7680', rx=6, stroke=P.IRON_DARK, stroke_width=3))
    d.add(circle(60, 60, 14, fill='#111'))
    d.add(path('M54,64 L50,100 L70,100 L66,64 Z', fill='#111'))
    d.add(circle(14, 14, 4, fill='#c0c6cc'))
    d.add(circle(14, 126, 4, fill='#c0c6cc'))
    d.add(circle(106, 14, 4, fill='#c0c6cc'))
    d.add(circle(106, 126, 4, fill='#c0c6cc'))
    return d


def _plate(face, face_dark, rim, edge, trim, rivet, rivet_edge, rivets, rivet_r, gid):
    """A lock's back plate: a dark rim, a face lit from above with a sheen along its top edge,
    and rivets that catch the light."""
    d = Doc(400, 140)
    d.add(rect(3, 3, 394, 134, fill=rim, rx=14, stroke=edge, stroke_width=6))
    d.add(rect(14, 14, 372, 112, fill=d.lin(gid, [(0, lighter(face, 0.1)), (1, face_dark)]), rx=10,
               stroke=trim, stroke_width=3))
    d.add(highlight(d, gid + "_sheen", 18, 17, 364, 30, strength=0.16, rx=8))
    for x, y in rivets:
        d.add(circle(x, y, rivet_r, fill=rivet, stroke=rivet_edge, stroke_width=1.5))
        d.add(circle(x - rivet_r * 0.3, y - rivet_r * 0.3, rivet_r * 0.35, fill=P.WHITE, opacity=0.6))
    return d


# The plate's lower rivets sit in its rim at half height: the row of a dial's faces that a lock
# shows under its dials runs the whole width of the face's lower part, and would hide them there.
PLATE_SIDE_RIVETS = [(8.5, 70), (391.5, 70)]


def lockplate():
    return _plate("#6b5038", "#5a4230", "#3a2c20", "#1c140c", "#9c7426", P.BRASS, "#9c7426",
                  [(24, 24), (376, 24)] + PLATE_SIDE_RIVETS, 5, "face")


def lockplate_iron():
    return _plate("#4a5058", "#3c4148", "#23272c", "#111417", "#8a939c", "#c0c6cc", P.IRON_DARK,
                  [(x, 26) for x in (26, 200, 374)] + PLATE_SIDE_RIVETS, 6, "iron")


def pot():
    d = Doc(200, 180)
    d.add(path('M30,40 C0,90 20,170 100,176 C180,170 200,90 170,40 Z', fill='#b4643a', stroke='#6a3418', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M40,90 C80,100 120,80 160,90', fill='none', stroke='#e8c09a', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M30,40 C0,90 20,170 100,176 C180,170 200,90 170,40 Z', fill=L.round_light(d)))
    d.add(path('M36,70 C30,96 36,130 56,150', fill='none', stroke=P.WHITE, stroke_width=6, stroke_linecap='round', opacity=0.35))
    d.add(rect(30, 40, 140, 10, fill=P.INK, opacity=0.35, rx=4))
    return d


def order_arrow():
    """The arrow between two faces in a lock's row of its dial's faces: cream on the plate."""
    d = Doc(24, 24)
    d.add(path('M4,12 L19,12 M12,5 L19,12 L12,19', fill='none', stroke='#2e1c0c', stroke_width=7, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M4,12 L19,12 M12,5 L19,12 L12,19', fill='none', stroke='#f6e8c8', stroke_width=3.5, stroke_linecap='round', stroke_linejoin='round'))
    return d


def card_shadow():
    """The soft shadow a card leaning on something casts where its foot meets the ground."""
    d = Doc(300, 40)
    d.add(soft_shadow(150, 20, 148, 18, strength=0.9))
    return d


def pot_lid():
    d = Doc(200, 60)
    d.add(ellipse(100, 40, 84, 16, fill='#c87a4a', stroke='#6a3418', stroke_width=5))
    d.add(rect(86, 6, 28, 26, fill='#c87a4a', rx=8, stroke='#6a3418', stroke_width=4))
    return d


def rope_cut():
    d = Doc(300, 240)
    d.add(path('M10,80 C60,90 110,88 140,86 M160,84 C200,76 240,80 290,90 M10,160 C60,150 110,152 138,158 M162,160 C200,170 240,160 290,150', fill='none', stroke='#d8c08a', stroke_width=10, stroke_linecap='round', stroke_linejoin='round'))
    return d


# The swap board's rule in three pictures, hung on the tapestry beside it: a stone that slides
# into the free place takes the sign of the ground there; the stone on the centre trades places
# with a neighbour and both keep their signs; the board is done when every stone shows the sign
# of its small badge.
def _sign(x, y, r, moon):
    if moon:
        # A crescent: the stone's own face laid over a blue disc, a little off its centre.
        return g(circle(x, y, r * 0.55, fill='#3e5f98'),
                 circle(x + r * 0.26, y - r * 0.14, r * 0.47, fill='#efe6d2'))
    return g(circle(x, y, r * 0.42, fill='#e8a81e'),
             path(' '.join(f'M{x + r * 0.58 * c},{y + r * 0.58 * s} L{x + r * 0.8 * c},{y + r * 0.8 * s}' for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))),
                  fill='none', stroke='#e8a81e', stroke_width=r * 0.14, stroke_linecap='round'))


def _stone(x, y, r, moon, badge=None):
    parts = [circle(x, y, r, fill='#efe6d2', stroke='#3a2a1a', stroke_width=2.5), _sign(x, y, r, moon)]
    if badge is not None:
        # Where the board has it: off the stone's lower right.
        parts += [circle(x + r * 0.85, y + r * 0.85, r * 0.5, fill='#efe6d2', stroke=P.BRASS, stroke_width=2),
                  _sign(x + r * 0.85, y + r * 0.85, r * 0.5, badge)]
    return parts


def _arrow(x1, x2, y, both=False):
    d = f'M{x1},{y} L{x2},{y} M{x2 - 8},{y - 7} L{x2},{y} L{x2 - 8},{y + 7}'
    if both:
        d += f' M{x1 + 8},{y - 7} L{x1},{y} L{x1 + 8},{y + 7}'
    return path(d, fill='none', stroke='#f6e8c8', stroke_width=4, stroke_linecap='round', stroke_linejoin='round')


def _cell(x, y, ground, size=52):
    """A place of the board, on gold or blue ground, or the dark centre place."""
    if ground == 'centre':
        return circle(x, y, size * 0.5, fill='#2e2a26', stroke='#a29d94', stroke_width=3)
    return rect(x - size / 2, y - size / 2, size, size, rx=9, fill='#b8902e' if ground == 'sun' else '#3a5a8a')


def _hole(x, y, r=20):
    """The free place: an empty ring."""
    return circle(x, y, r, fill='#1c140c', stroke='#f6e8c8', stroke_width=2.5, stroke_opacity=0.8)


def _down(x, y):
    return path(f'M{x - 9},{y - 4} L{x},{y + 5} L{x + 9},{y - 4}', fill='none', stroke='#f6e8c8', stroke_width=3.5,
                stroke_linecap='round', stroke_linejoin='round')


def _tap(x, y):
    """A fingertip's tap: a cream dot in a ring, where the player presses."""
    return g(circle(x, y, 11, fill='none', stroke='#f6e8c8', stroke_width=2.5, opacity=0.8),
             circle(x, y, 6, fill='#f6e8c8', stroke='#3a2a1a', stroke_width=2))


def swap_legend():
    """Three panels, each a move before (above) and after (below): a stone beside the free place
    slides into it and takes the sign of that ground; a tap on the stone on the dark centre lights
    the places beside it, and a tap on one of them trades the two stones' places, both keeping
    their signs and their badges; done when each stone shows its badge's
    sign."""
    d = Doc(540, 170)
    panel = dict(rx=12, fill='#3a1018', opacity=0.6)
    d.add(rect(0, 0, 176, 170, **panel), rect(182, 0, 176, 170, **panel), rect(364, 0, 176, 170, **panel))
    r = 21
    # A slide: only the stone next to the free place moves, and takes the sign of its new ground.
    d.add(_cell(40, 40, 'sun'), _cell(136, 40, 'moon'), *_stone(40, 40, r, False), _hole(136, 40), _arrow(66, 108, 40))
    d.add(_down(88, 86))
    d.add(_cell(40, 130, 'sun'), _cell(136, 130, 'moon'), _hole(40, 130), *_stone(136, 130, r, True))
    # A swap, in two taps: a tap on the stone on the centre lights the places beside it; a tap on
    # one of them trades the two stones' places, and both keep their signs.
    rs, cs = 17, 42
    for y, tap in ((28, 'centre'), (86, 'beside')):
        d.add(_cell(222, y, 'centre', cs), _cell(318, y, 'sun', cs))
        if tap == 'beside':
            d.add(circle(318, y, cs * 0.62, fill='none', stroke=P.WHITE, stroke_width=6, opacity=0.55))
        # Each stone carries its badge (the moon stone a sun badge, the sun stone a moon one), and
        # the badge goes with the stone when the two trade places.
        d.add(*_stone(222, y, rs, True, badge=False), *_stone(318, y, rs, False, badge=True))
        d.add(_tap(222 - 12, y - 10) if tap == 'centre' else _tap(318 - 12, y - 10))
    d.add(_arrow(246, 294, 86, both=True))
    d.add(_down(270, 57), _down(270, 115))
    d.add(_cell(222, 144, 'centre', cs), _cell(318, 144, 'sun', cs), *_stone(222, 144, rs, False, badge=True),
          *_stone(318, 144, rs, True, badge=False))
    # Done: every stone shows the sign of its badge (a tick); a stone that does not, a cross.
    d.add(*_stone(420, 44, r, True, badge=True), *_stone(420, 128, r, False, badge=True))
    d.add(path('M472,46 L486,60 L512,28', fill='none', stroke='#7ac070', stroke_width=7, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M476,112 L508,144 M508,112 L476,144', fill='none', stroke='#e0533a', stroke_width=7, stroke_linecap='round'))
    return d


# The mark on a board's card once the tile it gives has been found elsewhere: the board still
# plays, but it has nothing left to give.
# The oval slide board as the tower shows it from across the floor: leaning on the crate, its
# stones small cream dots on its lines.
def oval_board_small():
    d = Doc(96, 70)
    d.add(ellipse(50, 38, 46, 31, fill='#000000', opacity=0.3))
    d.add(ellipse(48, 35, 46, 31, fill='#5e4a36', stroke='#2e2216', stroke_width=3))
    d.add(path('M14,35 L82,35 M48,8 L48,62 M22,14 L74,56 M74,14 L22,56', fill='none', stroke='#d8c89a', stroke_width=2, opacity=0.8))
    for x, y in ((14, 35), (31, 35), (65, 35), (82, 35), (48, 10), (48, 22), (48, 48), (48, 60),
                 (24, 16), (72, 16), (24, 54), (72, 54)):
        d.add(circle(x, y, 4.5, fill='#efe6d2', stroke='#2e2216', stroke_width=1.2))
    d.add(circle(48, 35, 5.5, fill='#2e2a26', stroke='#a29d94', stroke_width=1.5))
    d.add(path('M12,22 C22,8 40,4 56,5', fill='none', stroke='#ffffff', stroke_width=2, stroke_linecap='round', opacity=0.25))
    return d


def in_bar():
    """A slot of the item bar, its oak rim and its dark green bed: laid under a tile, it says the
    tile is already carried (not that a board was solved)."""
    d = Doc(64, 64)
    d.add(rect(2, 2, 60, 60, rx=12, fill=d.lin('inbar', [(0, '#9a6a3a'), (1, '#5e3c1e')]), stroke='#2e1c0c', stroke_width=3))
    d.add(rect(9, 9, 46, 46, rx=7, fill='#2c4a2a', stroke='#1a2c18', stroke_width=2))
    d.add(rect(12, 11, 40, 5, rx=2.5, fill=P.WHITE, opacity=0.18))
    return d


def _printed_found(sign, ink='#7a5a3a'):
    """The card's note that a board's tile is already carried, printed flat on the card in its
    ink: a slot of the item bar and the tile in it as outlines, no shadow, no light, nothing
    standing off the card, so it reads as a note and not as a thing to take."""
    d = Doc(64, 64)
    d.add(rect(3, 3, 58, 58, rx=11, fill='none', stroke=ink, stroke_width=3))
    d.add(rect(16, 12, 32, 40, rx=5, fill='none', stroke=ink, stroke_width=2.5))
    d.add(path(sign, fill='none', stroke=ink, stroke_width=2.5, stroke_linecap='round', stroke_linejoin='round'))
    return d


_LEAF = 'M32,18 C42,24 42,40 32,46 C22,40 22,24 32,18 Z M32,22 L32,44'
_WAVES = 'M21,27 C25,22 29,22 32,27 C35,32 39,32 43,27 M21,37 C25,32 29,32 32,37 C35,42 39,42 43,37'
# The tower's dark wood and stone want the note in a pale chalk, not the card's brown ink.
_CHALK = '#e8dcc0'


def printed_rect2():
    """The green leaf tile, printed."""
    return _printed_found(_LEAF)


def printed_rect3():
    """The blue wave tile, printed."""
    return _printed_found(_WAVES)


def printed_rect2_room():
    return _printed_found(_LEAF, _CHALK)


def printed_rect3_room():
    return _printed_found(_WAVES, _CHALK)


def sb_door():
    d = Doc(120, 210)
    d.add(rect(0, 0, 120, 210, fill='#7a5230', rx=6, stroke=P.WOOD_DARK, stroke_width=4))
    d.add(line(60, 10, 60, 200, stroke=P.WOOD_DARK, stroke_width=3, stroke_linecap='round'))
    d.add(circle(100, 105, 6, fill=P.BRASS))
    return d


STONE = 'M60,360 L40,80 C44,30 100,6 150,6 C200,6 256,30 260,80 L240,360 Z'


def _standing_stone(d):
    """The standing stone's body: dressed grey stone, rounded by the light, tooled, with lichen."""
    d.define('stn', G.STN)
    d.add(path(STONE, fill='url(#stn)', stroke=P.STONE_DARK, stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    d.add(L.grain('standing_stone', 56, 20, 190, 330, 40, P.STONE_DARK, sw=2, length=(6, 16), angle=(-40, 40), op=0.3))
    d.add(path(STONE, fill=L.round_light(d)))
    d.add(path('M52,300 C70,290 80,318 66,330 C58,336 50,320 52,300 Z M228,140 C240,130 250,150 244,166 C236,170 226,156 228,140 Z',
               fill=P.MOSS, opacity=0.55))


def sb_stone():
    d = Doc(300, 370)
    _standing_stone(d)
    d.add(circle(150, 80, 48, fill='#57534d', stroke='#35332f', stroke_width=5))
    d.add(circle(150, 175, 48, fill='#57534d', stroke='#35332f', stroke_width=5))
    d.add(circle(150, 270, 48, fill='#57534d', stroke='#35332f', stroke_width=5))
    d.add(path('M70,60 L90,90 M210,50 L220,70 M80,300 L96,320', fill='none', stroke=P.STONE_DARK, stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    return d


def sb_stone_open():
    d = Doc(300, 370)
    _standing_stone(d)
    d.add(path('M110,360 L120,120 C130,90 170,90 180,120 L190,360 Z', fill='#1c1a18'))
    d.add(path('M70,60 L90,90 M210,50 L220,70 M80,300 L96,320', fill='none', stroke=P.STONE_DARK, stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    return d


def _tablet(d):
    """The tile board's body: a frame of light oak, grained and lit from above, round its dark
    recessed face."""
    d.add(rect(20, 10, 320, 290, fill=P.WOOD_LIGHT, rx=16, stroke=P.WOOD_DARK, stroke_width=6))
    d.add(L.grain('tablet', 26, 14, 306, 280, 30, P.WOOD_DARK, sw=1.6, length=(10, 24), angle=(-4, 4), op=0.35))
    d.add(highlight(d, 'tablet_sheen', 24, 14, 312, 60, strength=0.22, rx=12))
    d.add(rect(40, 30, 280, 250, fill='#5a3a22', rx=10))
    d.add(L.shade(d, 'tablet_foot', 40, 200, 280, 80, 0.35))


def sb_tablet():
    d = Doc(360, 310)
    _tablet(d)
    for x, y in ((70, 50), (190, 50), (70, 160), (190, 160)):
        d.add(rect(x, y, 100, 100, fill='#2e1e12', rx=8, stroke='#1c140c', stroke_width=3))
        d.add(rect(x + 4, y + 92, 92, 5, fill=P.WHITE, opacity=0.12, rx=2))
    return d


def sb_tablet_open():
    # Opened as the yard shows it: the face swung aside on its hinge at the right, the dark
    # compartment behind it.
    d = Doc(360, 310)
    _tablet(d)
    d.add(rect(60, 50, 240, 210, fill='#1c140c', rx=8))
    d.add(path('M60,50 L300,50 L280,70 L80,70 Z', fill='#0c0806'))
    d.add(rect(300, 44, 28, 222, fill=P.WOOD_LIGHT, rx=5, stroke=P.WOOD_DARK, stroke_width=4))
    d.add(rect(304, 48, 8, 214, fill=P.WHITE, opacity=0.2, rx=3))
    return d


PICTURES = {
    'oval_board_small': oval_board_small,
    'in_bar': in_bar,
    'printed_rect2': printed_rect2,
    'printed_rect3': printed_rect3,
    'printed_rect2_room': printed_rect2_room,
    'printed_rect3_room': printed_rect3_room,
    'swap_legend': swap_legend,
    'birch_lid': birch_lid,
    'birchbox': birchbox,
    'birchbox_room': birchbox_room,
    'birch_lid_room': birch_lid_room,
    'clue_arrow': clue_arrow,
    'clue_card': clue_card,
    'compartment': compartment,
    'dial': dial,
    'dial_slot': dial_slot,
    'gate_bar': gate_bar,
    'gate_leaf': gate_leaf,
    'gateway': gateway,
    'gate_arch': gate_arch,
    'globe': globe,
    'globe_lid': globe_lid,
    'globe_open': globe_open,
    'globe_plate': globe_plate,
    'gp_badge': gp_badge,
    'gp_badge_sealed': gp_badge_sealed,
    'gp_board_slide': gp_board_slide,
    'card_board_slide': card_board_slide,
    'gp_board_swap': gp_board_swap,
    'gp_flame': gp_flame,
    'gp_glowring': gp_glowring,
    'gp_leaf': gp_leaf,
    'gp_moon': gp_moon,
    'gp_node': gp_node,
    'gp_ring': gp_ring,
    'gp_shine': gp_shine,
    'gp_sun': gp_sun,
    'gp_token': gp_token,
    'gp_wave': gp_wave,
    'hatch': hatch,
    'hatch_broken': hatch_broken,
    'lockbox': lockbox,
    'lockplate': lockplate,
    'lockplate_iron': lockplate_iron,
    'pot': pot,
    'pot_lid': pot_lid,
    'card_shadow': card_shadow,
    'order_arrow': order_arrow,
    'rope_cut': rope_cut,
    'sb_door': sb_door,
    'sb_stone': sb_stone,
    'sb_stone_open': sb_stone_open,
    'sb_tablet': sb_tablet,
    'sb_tablet_open': sb_tablet_open,
}
