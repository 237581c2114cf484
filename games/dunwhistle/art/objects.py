# Objects that stand in the rooms, each drawn in its own box so its silhouette sits where the scene places it.
from palette import P
from svgkit import Doc, el


def obj_barrel():
    d = Doc(65, 75)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('path', [('d', 'M6,6 C0,38 0,40 6,72 L59,72 C65,40 65,38 59,6 Z'), ('fill', P.WOOD_LIGHT), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('ellipse', [('cx', 32.5), ('cy', 6), ('rx', 26.5), ('ry', 5), ('fill', '#b07a4a'), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 2), ('y', 22), ('width', 61), ('height', 6), ('fill', '#4a5058')]))
    d.add(el('rect', [('x', 2), ('y', 52), ('width', 61), ('height', 6), ('fill', '#4a5058')]))
    d.add(el('line', [('x1', 22), ('y1', 10), ('x2', 20), ('y2', 70), ('stroke', P.WOOD), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 43), ('y1', 10), ('x2', 45), ('y2', 70), ('stroke', P.WOOD), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    return d


def obj_basket():
    d = Doc(65, 75)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('path', [('d', 'M4,14 L12,72 L53,72 L61,14 Z'), ('fill', '#c8a05a'), ('stroke', '#7a5a24'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('line', [('x1', 8), ('y1', 22), ('x2', 57), ('y2', 22), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 8), ('y1', 32), ('x2', 57), ('y2', 32), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 8), ('y1', 42), ('x2', 57), ('y2', 42), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 8), ('y1', 52), ('x2', 57), ('y2', 52), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 8), ('y1', 62), ('x2', 57), ('y2', 62), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('ellipse', [('cx', 32.5), ('cy', 14), ('rx', 29), ('ry', 6), ('fill', '#a8803a'), ('stroke', '#7a5a24'), ('stroke-width', 2)]))
    return d


def obj_board():
    d = Doc(80, 205)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 34), ('y', 60), ('width', 12), ('height', 145), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('rect', [('x', 2), ('y', 6), ('width', 76), ('height', 96), ('fill', P.WOOD_LIGHT), ('rx', 5), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('path', [('d', 'M0,8 L40,-2 L80,8 L80,14 L0,14 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 10), ('y', 20), ('width', 28), ('height', 34), ('fill', '#3a2414'), ('rx', 3)]))
    d.add(el('rect', [('x', 42), ('y', 20), ('width', 28), ('height', 34), ('fill', '#3a2414'), ('rx', 3)]))
    d.add(el('rect', [('x', 10), ('y', 60), ('width', 28), ('height', 34), ('fill', '#3a2414'), ('rx', 3)]))
    d.add(el('rect', [('x', 42), ('y', 60), ('width', 28), ('height', 34), ('fill', '#3a2414'), ('rx', 3)]))
    return d


def obj_brazier():
    d = Doc(110, 115)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('g', [('transform', 'translate(5,12) scale(0.9)')],
        el('rect', [('x', 10), ('y', 40), ('width', 90), ('height', 72), ('fill', '#4a5058'), ('rx', 5), ('stroke', P.IRON_DARK), ('stroke-width', 3)]) +
        el('path', [('d', 'M0,40 L110,40 L98,20 L12,20 Z'), ('fill', '#6e7680'), ('stroke', P.IRON_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M30,20 C24,8 40,4 36,-6 C50,4 52,12 56,8 C60,0 70,-2 70,-8 C82,6 84,14 80,20 Z'), ('fill', '#f08a24')]) +
        el('rect', [('x', 38), ('y', 58), ('width', 34), ('height', 30), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]) +
        el('circle', [('cx', 45), ('cy', 73), ('r', 2.5), ('fill', P.BRASS)]) +
        el('circle', [('cx', 52), ('cy', 73), ('r', 2.5), ('fill', P.BRASS)]) +
        el('circle', [('cx', 59), ('cy', 73), ('r', 2.5), ('fill', P.BRASS)]) +
        el('circle', [('cx', 66), ('cy', 73), ('r', 2.5), ('fill', P.BRASS)])))
    return d


def obj_cart():
    d = Doc(140, 110)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('path', [('d', 'M6,58 C20,8 120,8 134,58 Z'), ('fill', '#d9b45e'), ('stroke', '#9c7a2c'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M20,54 C24,34 28,26 30,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M34,54 C38,34 42,26 44,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M48,54 C52,34 56,26 58,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M62,54 C66,34 70,26 72,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M76,54 C80,34 84,26 86,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M90,54 C94,34 98,26 100,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M104,54 C108,34 112,26 114,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M118,54 C122,34 126,26 128,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 4), ('y', 54), ('width', 132), ('height', 22), ('fill', P.WOOD_LIGHT), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 34), ('cy', 84), ('r', 22), ('fill', 'none'), ('stroke', P.WOOD_DARK), ('stroke-width', 7)]))
    d.add(el('circle', [('cx', 34), ('cy', 84), ('r', 5), ('fill', P.WOOD_DARK)]))
    d.add(el('circle', [('cx', 106), ('cy', 84), ('r', 22), ('fill', 'none'), ('stroke', P.WOOD_DARK), ('stroke-width', 7)]))
    d.add(el('circle', [('cx', 106), ('cy', 84), ('r', 5), ('fill', P.WOOD_DARK)]))
    return d


def obj_chest():
    d = Doc(100, 85)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 4), ('y', 30), ('width', 92), ('height', 52), ('fill', P.WOOD), ('rx', 5), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('path', [('d', 'M4,32 C4,6 96,6 96,32 Z'), ('fill', P.WOOD_LIGHT), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 4), ('y', 44), ('width', 92), ('height', 8), ('fill', '#4a5058')]))
    d.add(el('rect', [('x', 42), ('y', 36), ('width', 16), ('height', 20), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]))
    d.add(el('circle', [('cx', 50), ('cy', 46), ('r', 3), ('fill', P.BRASS)]))
    d.add(el('line', [('x1', 20), ('y1', 14), ('x2', 20), ('y2', 80), ('stroke', '#4a5058'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 80), ('y1', 14), ('x2', 80), ('y2', 80), ('stroke', '#4a5058'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    return d


def obj_crate():
    d = Doc(130, 100)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 4), ('y', 10), ('width', 122), ('height', 88), ('fill', P.WOOD_LIGHT), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('line', [('x1', 6), ('y1', 32), ('x2', 124), ('y2', 32), ('stroke', P.WOOD), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 6), ('y1', 54), ('x2', 124), ('y2', 54), ('stroke', P.WOOD), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 6), ('y1', 76), ('x2', 124), ('y2', 76), ('stroke', P.WOOD), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 10), ('y1', 14), ('x2', 120), ('y2', 94), ('stroke', P.WOOD), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 120), ('y1', 14), ('x2', 10), ('y2', 94), ('stroke', P.WOOD), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    d.add(el('path', [('d', 'M4,40 C40,50 90,30 126,44 M4,70 C40,60 90,80 126,66'), ('fill', 'none'), ('stroke', '#d8c08a'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def obj_cupboard():
    d = Doc(130, 145)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 2), ('y', 2), ('width', 126), ('height', 141), ('fill', P.WOOD), ('rx', 6), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 12), ('y', 12), ('width', 50), ('height', 120), ('fill', P.WOOD_LIGHT), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 68), ('y', 12), ('width', 50), ('height', 120), ('fill', P.WOOD_LIGHT), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 50), ('y', 58), ('width', 30), ('height', 28), ('fill', P.IRON_DARK), ('rx', 4), ('stroke', P.BRASS), ('stroke-width', 2)]))
    d.add(el('circle', [('cx', 56), ('cy', 72), ('r', 2), ('fill', P.BRASS)]))
    d.add(el('circle', [('cx', 62), ('cy', 72), ('r', 2), ('fill', P.BRASS)]))
    d.add(el('circle', [('cx', 68), ('cy', 72), ('r', 2), ('fill', P.BRASS)]))
    d.add(el('circle', [('cx', 74), ('cy', 72), ('r', 2), ('fill', P.BRASS)]))
    return d


def obj_door():
    d = Doc(105, 285)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('path', [('d', 'M0,285 L0,50 C0,10 105,10 105,50 L105,285 Z'), ('fill', P.STONE_DARK)]))
    d.add(el('path', [('d', 'M10,285 L10,56 C10,24 95,24 95,56 L95,285 Z'), ('fill', P.WOOD), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 34), ('x2', 30), ('y2', 282), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 52), ('y1', 34), ('x2', 52), ('y2', 282), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 74), ('y1', 34), ('x2', 74), ('y2', 282), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('rect', [('x', 10), ('y', 90), ('width', 85), ('height', 8), ('fill', '#4a5058')]))
    d.add(el('rect', [('x', 10), ('y', 210), ('width', 85), ('height', 8), ('fill', '#4a5058')]))
    d.add(el('circle', [('cx', 80), ('cy', 160), ('r', 7), ('fill', P.BRASS), ('stroke', '#9c7426'), ('stroke-width', 2)]))
    d.add(el('path', [('d', 'M30,70 L52,50 L74,70'), ('fill', 'none'), ('stroke', '#e0d0a0'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def obj_gate():
    d = Doc(220, 280)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 20), ('width', 220), ('height', 260), ('fill', '#77736c'), ('rx', 6)]))
    d.add(el('rect', [('x', 8), ('y', 0), ('width', 30), ('height', 280), ('fill', '#9a958c'), ('rx', 4)]))
    d.add(el('rect', [('x', 182), ('y', 0), ('width', 30), ('height', 280), ('fill', '#9a958c'), ('rx', 4)]))
    d.add(el('path', [('d', 'M38,280 L38,70 C38,30 182,30 182,70 L182,280 Z'), ('fill', '#2a1c10')]))
    d.add(el('rect', [('x', 44), ('y', 60), ('width', 15), ('height', 224), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('rect', [('x', 61), ('y', 48), ('width', 15), ('height', 224), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('rect', [('x', 78), ('y', 48), ('width', 15), ('height', 224), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('rect', [('x', 95), ('y', 48), ('width', 15), ('height', 224), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('rect', [('x', 112), ('y', 48), ('width', 15), ('height', 224), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('rect', [('x', 129), ('y', 48), ('width', 15), ('height', 224), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('rect', [('x', 146), ('y', 48), ('width', 15), ('height', 224), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('rect', [('x', 163), ('y', 60), ('width', 15), ('height', 224), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('rect', [('x', 40), ('y', 110), ('width', 140), ('height', 12), ('fill', '#4a5058'), ('rx', 2)]))
    d.add(el('rect', [('x', 40), ('y', 210), ('width', 140), ('height', 12), ('fill', '#4a5058'), ('rx', 2)]))
    d.add(el('line', [('x1', 110), ('y1', 50), ('x2', 110), ('y2', 280), ('stroke', '#2a1c10'), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('rect', [('x', 96), ('y', 150), ('width', 28), ('height', 36), ('fill', P.IRON_DARK), ('rx', 4), ('stroke', P.BRASS), ('stroke-width', 2)]))
    d.add(el('circle', [('cx', 110), ('cy', 162), ('r', 5), ('fill', '#111')]))
    d.add(el('rect', [('x', 108), ('y', 164), ('width', 4), ('height', 12), ('fill', '#111')]))
    d.add(el('path', [('d', 'M2,20 L20,2 L40,20 L60,2 L80,20 L100,2 L120,20 L140,2 L160,20 L180,2 L200,20 L218,2 L218,24 L2,24 Z'), ('fill', P.STONE_DARK)]))
    return d


def obj_hearth():
    d = Doc(150, 110)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('ellipse', [('cx', 75), ('cy', 88), ('rx', 72), ('ry', 20), ('fill', P.STONE_DARK)]))
    d.add(el('ellipse', [('cx', 75), ('cy', 84), ('rx', 66), ('ry', 16), ('fill', '#2a2420')]))
    d.add(el('ellipse', [('cx', 9), ('cy', 86), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('ellipse', [('cx', 14.023950854255077), ('cy', 88.29610059419053), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('ellipse', [('cx', 28.330952441687863), ('cy', 90.24264068711929), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('ellipse', [('cx', 49.74289346390407), ('cy', 91.54327719506772), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('ellipse', [('cx', 75), ('cy', 92), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('ellipse', [('cx', 100.25710653609592), ('cy', 91.54327719506772), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('ellipse', [('cx', 121.66904755831213), ('cy', 90.24264068711929), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('ellipse', [('cx', 135.97604914574492), ('cy', 88.29610059419053), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('ellipse', [('cx', 141), ('cy', 86), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('path', [('d', 'M50,84 C40,60 60,50 56,30 C70,44 66,56 76,62 C78,46 86,40 84,20 C100,40 104,62 96,84 Z'), ('fill', '#f08a24')]))
    d.add(el('path', [('d', 'M62,84 C58,70 68,64 68,52 C76,62 76,70 82,72 C86,66 88,62 88,56 C94,68 94,76 88,84 Z'), ('fill', '#ffd25a')]))
    d.add(el('path', [('d', 'M70,18 C60,8 80,2 72,-10'), ('fill', 'none'), ('stroke', '#d0ccc4'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.6)]))
    return d


def obj_locker():
    d = Doc(75, 205)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 2), ('y', 2), ('width', 71), ('height', 201), ('fill', '#6a4a3a'), ('rx', 6), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 10), ('y', 12), ('width', 55), ('height', 182), ('fill', '#7e5a44'), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]))
    d.add(el('path', [('d', 'M18,60 C30,40 50,40 58,30 L62,36 C52,48 34,52 24,68 Z'), ('fill', '#e8dcc0'), ('stroke', '#8a7a5a'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 22), ('y', 100), ('width', 32), ('height', 30), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]))
    d.add(el('circle', [('cx', 28), ('cy', 115), ('r', 2.5), ('fill', P.BRASS)]))
    d.add(el('circle', [('cx', 35), ('cy', 115), ('r', 2.5), ('fill', P.BRASS)]))
    d.add(el('circle', [('cx', 42), ('cy', 115), ('r', 2.5), ('fill', P.BRASS)]))
    d.add(el('circle', [('cx', 49), ('cy', 115), ('r', 2.5), ('fill', P.BRASS)]))
    return d


def obj_loom():
    d = Doc(90, 265)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 4), ('y', 0), ('width', 10), ('height', 265), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 76), ('y', 0), ('width', 10), ('height', 265), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 0), ('y', 10), ('width', 90), ('height', 10), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 0), ('y', 150), ('width', 90), ('height', 10), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 16), ('y', 22), ('width', 58), ('height', 21), ('fill', '#c8402e')]))
    d.add(el('rect', [('x', 16), ('y', 43), ('width', 58), ('height', 21), ('fill', '#e8d8a8')]))
    d.add(el('rect', [('x', 16), ('y', 64), ('width', 58), ('height', 21), ('fill', '#2f64b0')]))
    d.add(el('rect', [('x', 16), ('y', 85), ('width', 58), ('height', 21), ('fill', '#e8d8a8')]))
    d.add(el('rect', [('x', 16), ('y', 106), ('width', 58), ('height', 21), ('fill', '#3c9a48')]))
    d.add(el('rect', [('x', 16), ('y', 127), ('width', 58), ('height', 21), ('fill', '#e8d8a8')]))
    d.add(el('line', [('x1', 18), ('y1', 160), ('x2', 18), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 24), ('y1', 160), ('x2', 24), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 160), ('x2', 30), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 36), ('y1', 160), ('x2', 36), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 42), ('y1', 160), ('x2', 42), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 48), ('y1', 160), ('x2', 48), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 54), ('y1', 160), ('x2', 54), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 60), ('y1', 160), ('x2', 60), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 66), ('y1', 160), ('x2', 66), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 72), ('y1', 160), ('x2', 72), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]))
    d.add(el('rect', [('x', 14), ('y', 236), ('width', 62), ('height', 10), ('fill', '#8a7a62'), ('rx', 3)]))
    return d


def obj_mast():
    d = Doc(70, 325)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 30), ('y', 10), ('width', 10), ('height', 315), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('rect', [('x', 8), ('y', 40), ('width', 54), ('height', 8), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('circle', [('cx', 35), ('cy', 10), ('r', 6), ('fill', P.BRASS)]))
    d.add(el('path', [('d', 'M40,60 L62,66 L40,72 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,86 L62,92 L40,98 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,112 L62,118 L40,124 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,138 L62,144 L40,150 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,164 L62,170 L40,176 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,190 L62,196 L40,202 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,216 L62,222 L40,228 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,242 L62,248 L40,254 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,268 L62,274 L40,280 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M62,40 C70,30 60,20 70,10'), ('fill', 'none'), ('stroke', '#c8402e'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def obj_nest():
    d = Doc(100, 70)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('ellipse', [('cx', 50), ('cy', 48), ('rx', 46), ('ry', 20), ('fill', '#7a5a34')]))
    d.add(el('ellipse', [('cx', 50), ('cy', 42), ('rx', 36), ('ry', 12), ('fill', '#4a3018')]))
    d.add(el('path', [('d', 'M6,50 C16,36 26,58 36,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M14,53 C24,36 34,58 44,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M22,56 C32,36 42,58 52,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M30,50 C40,36 50,58 60,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M38,53 C48,36 58,58 68,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M46,56 C56,36 66,58 76,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M54,50 C64,36 74,58 84,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M62,53 C72,36 82,58 92,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M70,56 C80,36 90,58 100,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M78,50 C88,36 98,58 108,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M86,53 C96,36 106,58 116,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M94,56 C104,36 114,58 124,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def obj_seachest():
    d = Doc(120, 80)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 2), ('y', 24), ('width', 116), ('height', 54), ('fill', '#3a5a7a'), ('rx', 5), ('stroke', '#1a2a3a'), ('stroke-width', 3)]))
    d.add(el('path', [('d', 'M2,26 C2,2 118,2 118,26 Z'), ('fill', '#4a6a8a'), ('stroke', '#1a2a3a'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 2), ('y', 38), ('width', 116), ('height', 8), ('fill', '#9c7426')]))
    d.add(el('rect', [('x', 40), ('y', 32), ('width', 40), ('height', 28), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 40), ('width', 5), ('height', 12), ('fill', P.BRASS)]))
    d.add(el('rect', [('x', 53), ('y', 40), ('width', 5), ('height', 12), ('fill', P.BRASS)]))
    d.add(el('rect', [('x', 61), ('y', 40), ('width', 5), ('height', 12), ('fill', P.BRASS)]))
    d.add(el('rect', [('x', 69), ('y', 40), ('width', 5), ('height', 12), ('fill', P.BRASS)]))
    return d


def obj_shelf():
    d = Doc(130, 130)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 60), ('width', 130), ('height', 10), ('fill', P.WOOD), ('rx', 2), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 120), ('width', 130), ('height', 10), ('fill', P.WOOD), ('rx', 2), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]))
    d.add(el('path', [('d', 'M12,60 C4,40 10,22 22,20 L34,20 C46,22 50,40 42,60 Z'), ('fill', '#b4643a'), ('stroke', '#6a3418'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 60), ('y', 26), ('width', 26), ('height', 34), ('fill', '#8a9aa2'), ('rx', 6), ('stroke', '#4a5a62'), ('stroke-width', 2)]))
    d.add(el('path', [('d', 'M96,60 L100,30 L122,30 L126,60 Z'), ('fill', '#d8c89a'), ('stroke', '#8a7a4a'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M20,120 C14,100 30,88 44,88 C58,88 72,100 66,120 Z'), ('fill', '#6a8a5a'), ('stroke', '#3a5a2a'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def obj_stone():
    d = Doc(90, 245)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('path', [('d', 'M14,245 L6,60 C8,20 30,4 48,4 C70,6 84,30 82,70 L78,245 Z'), ('fill', 'url(#stn)'), ('stroke', P.STONE_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('circle', [('cx', 45), ('cy', 70), ('r', 15), ('fill', '#5a5650'), ('stroke', '#3a3834'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 45), ('cy', 120), ('r', 15), ('fill', '#5a5650'), ('stroke', '#3a3834'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 45), ('cy', 170), ('r', 15), ('fill', '#5a5650'), ('stroke', '#3a3834'), ('stroke-width', 3)]))
    d.add(el('path', [('d', 'M22,40 L30,50 M60,30 L66,40 M24,210 L34,220'), ('fill', 'none'), ('stroke', P.STONE_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def obj_strongbox():
    d = Doc(110, 75)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 2), ('y', 10), ('width', 106), ('height', 63), ('fill', '#5a626c'), ('rx', 5), ('stroke', P.IRON_DARK), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 2), ('y', 2), ('width', 106), ('height', 16), ('fill', '#6e7680'), ('rx', 4), ('stroke', P.IRON_DARK), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 10), ('cy', 26), ('r', 3), ('fill', '#c0c6cc')]))
    d.add(el('circle', [('cx', 10), ('cy', 64), ('r', 3), ('fill', '#c0c6cc')]))
    d.add(el('circle', [('cx', 100), ('cy', 26), ('r', 3), ('fill', '#c0c6cc')]))
    d.add(el('circle', [('cx', 100), ('cy', 64), ('r', 3), ('fill', '#c0c6cc')]))
    d.add(el('rect', [('x', 36), ('y', 30), ('width', 38), ('height', 26), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 40), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]))
    d.add(el('rect', [('x', 46), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]))
    d.add(el('rect', [('x', 52), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]))
    d.add(el('rect', [('x', 58), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]))
    d.add(el('rect', [('x', 64), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]))
    d.add(el('rect', [('x', 70), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]))
    return d


def obj_table():
    d = Doc(115, 95)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 10), ('y', 50), ('width', 10), ('height', 45), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 95), ('y', 50), ('width', 10), ('height', 45), ('fill', P.WOOD_DARK)]))
    d.add(el('path', [('d', 'M0,50 L15,20 L100,20 L115,50 Z'), ('fill', P.WOOD_LIGHT), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M20,46 L28,24 L88,24 L96,46 Z'), ('fill', '#d8c89a')]))
    d.add(el('circle', [('cx', 40), ('cy', 30), ('r', 4), ('fill', '#c8402e')]))
    d.add(el('circle', [('cx', 56), ('cy', 34), ('r', 4), ('fill', '#2f64b0')]))
    d.add(el('circle', [('cx', 72), ('cy', 30), ('r', 4), ('fill', '#2f64b0')]))
    d.add(el('circle', [('cx', 48), ('cy', 40), ('r', 4), ('fill', '#c8402e')]))
    d.add(el('circle', [('cx', 64), ('cy', 40), ('r', 4), ('fill', '#2f64b0')]))
    return d


def obj_trunk():
    d = Doc(100, 70)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 2), ('y', 16), ('width', 96), ('height', 52), ('fill', '#7a4a2a'), ('rx', 5), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 2), ('y', 4), ('width', 96), ('height', 18), ('fill', P.WOOD_LIGHT), ('rx', 5), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('path', [('d', 'M14,36 C24,28 34,44 44,36 M56,36 C66,28 76,44 86,36'), ('fill', 'none'), ('stroke', '#e0c090'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 40), ('y', 18), ('width', 20), ('height', 20), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]))
    return d


def obj_windbox():
    d = Doc(100, 110)
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('path', [('d', 'M0,110 L0,30 C0,8 100,8 100,30 L100,110 Z'), ('fill', P.STONE_DARK)]))
    d.add(el('rect', [('x', 10), ('y', 40), ('width', 80), ('height', 62), ('fill', P.WOOD_LIGHT), ('rx', 5), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 50), ('cy', 71), ('r', 24), ('fill', '#efe6d2'), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]))
    d.add(el('polygon', [('points', '50,50 56,71 50,92 44,71'), ('fill', '#3b4450')]))
    d.add(el('polygon', [('points', '29,71 50,66 71,71 50,76'), ('fill', '#8a8070')]))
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
