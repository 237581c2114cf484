# Lock parts, puzzle boards and pieces, and the parts that open and move.
from palette import P
from svgkit import Doc, el


def birch_lid():
    d = Doc(230, 50)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 4), ('y', 8), ('width', 222), ('height', 38), ('fill', '#e2dac4'), ('rx', 10), ('stroke', '#5a4a36'), ('stroke-width', 5)]))
    d.add(el('rect', [('x', 95), ('y', 0), ('width', 40), ('height', 16), ('fill', '#8a6a4a'), ('rx', 6)]))
    return d


def birchbox():
    d = Doc(220, 150)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 10), ('y', 30), ('width', 200), ('height', 116), ('fill', '#f0ead8'), ('rx', 10), ('stroke', '#5a4a36'), ('stroke-width', 5)]))
    d.add(el('path', [('d', 'M30,60 C36,56 44,64 50,60'), ('fill', 'none'), ('stroke', '#4a3a2c'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M120,52 C126,48 134,56 140,52'), ('fill', 'none'), ('stroke', '#4a3a2c'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M70,92 C76,88 84,96 90,92'), ('fill', 'none'), ('stroke', '#4a3a2c'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M160,100 C166,96 174,104 180,100'), ('fill', 'none'), ('stroke', '#4a3a2c'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,124 C46,120 54,128 60,124'), ('fill', 'none'), ('stroke', '#4a3a2c'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M130,128 C136,124 144,132 150,128'), ('fill', 'none'), ('stroke', '#4a3a2c'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 10), ('y', 78), ('width', 200), ('height', 10), ('fill', '#b89a6a')]))
    return d


def clue_arrow():
    d = Doc(40, 40)
    d.add(el('path', [('d', 'M4,20 L30,20 M18,8 L32,20 L18,32'), ('fill', 'none'), ('stroke', '#6a3418'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def clue_card():
    d = Doc(260, 110)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 4), ('y', 4), ('width', 252), ('height', 102), ('fill', '#f1e3bd'), ('rx', 10), ('stroke', '#cdb886'), ('stroke-width', 5)]))
    return d


def compartment():
    d = Doc(400, 140)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 3), ('y', 3), ('width', 394), ('height', 134), ('fill', '#1c140c'), ('rx', 14)]))
    d.add(el('rect', [('x', 12), ('y', 12), ('width', 376), ('height', 116), ('fill', '#2e2218'), ('rx', 10)]))
    d.add(el('path', [('d', 'M12,12 L388,12 L370,30 L30,30 Z'), ('fill', '#120c08')]))
    return d


def dial():
    d = Doc(80, 80)
    d.define('dg', el('radialGradient', [('id', 'dg'), ('cx', 0.5), ('cy', 0.5), ('r', 0.5)],
        el('stop', [('offset', 0), ('stop-color', '#c9bfae')]) +
        el('stop', [('offset', 1), ('stop-color', '#7b7060')])))
    d.add(el('circle', [('cx', 40), ('cy', 40), ('r', 37), ('fill', 'url(#dg)'), ('stroke', '#3a332c'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 40), ('cy', 40), ('r', 30), ('fill', '#efe6d2'), ('stroke', '#8a7a62'), ('stroke-width', 2)]))
    return d


def dial_slot():
    d = Doc(60, 100)
    d.add(el('rect', [('x', 3), ('y', 3), ('width', 54), ('height', 94), ('fill', '#e9dfc8'), ('rx', 8), ('stroke', '#5a4a36'), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 27), ('y', 10), ('width', 6), ('height', 80), ('fill', '#b9ab90'), ('rx', 3)]))
    return d


def gate_bar():
    d = Doc(480, 30)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 480), ('height', 30), ('fill', P.WOOD_DARK), ('rx', 6), ('stroke', '#1e140a'), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 0), ('y', 8), ('width', 480), ('height', 6), ('fill', P.OAK)]))
    return d


def gate_leaf():
    d = Doc(230, 330)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 230), ('height', 330), ('fill', P.WOOD), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 4)]))
    d.add(el('line', [('x1', 20), ('y1', 6), ('x2', 20), ('y2', 324), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 56), ('y1', 6), ('x2', 56), ('y2', 324), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 92), ('y1', 6), ('x2', 92), ('y2', 324), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 128), ('y1', 6), ('x2', 128), ('y2', 324), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 164), ('y1', 6), ('x2', 164), ('y2', 324), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 200), ('y1', 6), ('x2', 200), ('y2', 324), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('rect', [('x', 0), ('y', 60), ('width', 230), ('height', 16), ('fill', '#4a5058')]))
    d.add(el('rect', [('x', 0), ('y', 250), ('width', 230), ('height', 16), ('fill', '#4a5058')]))
    return d


def gateway():
    d = Doc(800, 400)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 100), ('y', 20), ('width', 600), ('height', 370), ('fill', '#77736c'), ('rx', 10)]))
    d.add(el('rect', [('x', 110), ('y', 30), ('width', 60), ('height', 360), ('fill', '#9a958c'), ('rx', 6)]))
    d.add(el('rect', [('x', 630), ('y', 30), ('width', 60), ('height', 360), ('fill', '#9a958c'), ('rx', 6)]))
    d.add(el('path', [('d', 'M170,390 L170,130 C170,50 630,50 630,130 L630,390 Z'), ('fill', '#1e140a')]))
    return d


def globe():
    d = Doc(400, 400)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('circle', [('cx', 200), ('cy', 200), ('r', 170), ('fill', 'url(#glb)'), ('stroke', '#4a2e08'), ('stroke-width', 6)]))
    d.add(el('path', [('d', 'M30,200 C100,250 300,250 370,200'), ('fill', 'none'), ('stroke', '#4a2e08'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M200,30 C140,100 140,300 200,370'), ('fill', 'none'), ('stroke', '#4a2e08'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M200,30 C260,100 260,300 200,370'), ('fill', 'none'), ('stroke', '#4a2e08'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('circle', [('cx', 120), ('cy', 130), ('r', 32), ('fill', '#2a1a06'), ('stroke', '#4a2e08'), ('stroke-width', 4)]))
    d.add(el('circle', [('cx', 280), ('cy', 130), ('r', 32), ('fill', '#2a1a06'), ('stroke', '#4a2e08'), ('stroke-width', 4)]))
    return d


def globe_lid():
    d = Doc(240, 120)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('ellipse', [('cx', 120), ('cy', 60), ('rx', 114), ('ry', 54), ('fill', '#c89a3a'), ('stroke', '#4a2e08'), ('stroke-width', 6)]))
    d.add(el('ellipse', [('cx', 120), ('cy', 60), ('rx', 70), ('ry', 30), ('fill', 'none'), ('stroke', '#4a2e08'), ('stroke-width', 4)]))
    d.add(el('circle', [('cx', 120), ('cy', 60), ('r', 12), ('fill', '#f6e08a'), ('stroke', '#4a2e08'), ('stroke-width', 3)]))
    return d


def globe_open():
    d = Doc(400, 400)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('circle', [('cx', 200), ('cy', 200), ('r', 170), ('fill', 'url(#glb)'), ('stroke', '#4a2e08'), ('stroke-width', 6)]))
    d.add(el('path', [('d', 'M30,200 C100,250 300,250 370,200'), ('fill', 'none'), ('stroke', '#4a2e08'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M200,30 C140,100 140,300 200,370'), ('fill', 'none'), ('stroke', '#4a2e08'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M200,30 C260,100 260,300 200,370'), ('fill', 'none'), ('stroke', '#4a2e08'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('circle', [('cx', 120), ('cy', 130), ('r', 32), ('fill', '#2a1a06'), ('stroke', '#4a2e08'), ('stroke-width', 4)]))
    d.add(el('circle', [('cx', 280), ('cy', 130), ('r', 32), ('fill', '#2a1a06'), ('stroke', '#4a2e08'), ('stroke-width', 4)]))
    d.add(el('ellipse', [('cx', 200), ('cy', 290), ('rx', 110), ('ry', 56), ('fill', '#1c1208'), ('stroke', '#4a2e08'), ('stroke-width', 5)]))
    return d


def globe_plate():
    d = Doc(240, 110)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('ellipse', [('cx', 120), ('cy', 55), ('rx', 116), ('ry', 52), ('fill', '#f1e3bd'), ('stroke', '#4a2e08'), ('stroke-width', 5)]))
    return d


def gp_badge():
    d = Doc(60, 60)
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 27), ('fill', '#3a2c1e'), ('stroke', '#e8c860'), ('stroke-width', 5)]))
    return d


def gp_board_slide():
    d = Doc(480, 350)
    d.add(el('ellipse', [('cx', 240), ('cy', 175), ('rx', 238), ('ry', 172), ('fill', '#5e4a36'), ('stroke', '#2e2216'), ('stroke-width', 5)]))
    d.add(el('circle', [('cx', 240), ('cy', 25), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 240), ('cy', 75), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 240), ('cy', 125), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 240), ('cy', 225), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 240), ('cy', 275), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 240), ('cy', 325), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 30), ('cy', 25), ('r', 34), ('fill', '#5cb85a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 100), ('cy', 75), ('r', 34), ('fill', '#5cb85a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 380), ('cy', 275), ('r', 34), ('fill', '#5cb85a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 450), ('cy', 325), ('r', 34), ('fill', '#5cb85a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 30), ('cy', 175), ('r', 34), ('fill', '#2f64b0'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 100), ('cy', 175), ('r', 34), ('fill', '#2f64b0'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 170), ('cy', 175), ('r', 34), ('fill', '#2f64b0'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 310), ('cy', 175), ('r', 34), ('fill', '#2f64b0'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 380), ('cy', 175), ('r', 34), ('fill', '#2f64b0'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 450), ('cy', 175), ('r', 34), ('fill', '#2f64b0'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 30), ('cy', 325), ('r', 34), ('fill', '#e8502a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 100), ('cy', 275), ('r', 34), ('fill', '#e8502a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 380), ('cy', 75), ('r', 34), ('fill', '#e8502a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 450), ('cy', 25), ('r', 34), ('fill', '#e8502a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 240), ('cy', 175), ('r', 34), ('fill', P.WHITE), ('fill-opacity', 0.35)]))
    d.add(el('line', [('x1', 240), ('y1', 25), ('x2', 240), ('y2', 75), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 25), ('x2', 240), ('y2', 75), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 25), ('x2', 450), ('y2', 25), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 25), ('x2', 450), ('y2', 25), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 25), ('x2', 30), ('y2', 25), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 25), ('x2', 30), ('y2', 25), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 75), ('x2', 240), ('y2', 125), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 75), ('x2', 240), ('y2', 125), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 75), ('x2', 380), ('y2', 75), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 75), ('x2', 380), ('y2', 75), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 75), ('x2', 100), ('y2', 75), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 75), ('x2', 100), ('y2', 75), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 125), ('x2', 240), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 125), ('x2', 240), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 125), ('x2', 170), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 125), ('x2', 170), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 125), ('x2', 310), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 125), ('x2', 310), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 225), ('x2', 240), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 225), ('x2', 240), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 225), ('x2', 240), ('y2', 275), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 225), ('x2', 240), ('y2', 275), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 225), ('x2', 170), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 225), ('x2', 170), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 225), ('x2', 310), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 225), ('x2', 310), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 275), ('x2', 240), ('y2', 325), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 275), ('x2', 240), ('y2', 325), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 275), ('x2', 380), ('y2', 275), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 275), ('x2', 380), ('y2', 275), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 275), ('x2', 100), ('y2', 275), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 275), ('x2', 100), ('y2', 275), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 325), ('x2', 450), ('y2', 325), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 325), ('x2', 450), ('y2', 325), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 325), ('x2', 30), ('y2', 325), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 240), ('y1', 325), ('x2', 30), ('y2', 325), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 25), ('x2', 100), ('y2', 75), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 25), ('x2', 100), ('y2', 75), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 25), ('x2', 30), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 25), ('x2', 30), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 75), ('x2', 100), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 75), ('x2', 100), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 275), ('x2', 380), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 275), ('x2', 380), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 275), ('x2', 450), ('y2', 325), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 275), ('x2', 450), ('y2', 325), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 450), ('y1', 325), ('x2', 450), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 450), ('y1', 325), ('x2', 450), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 175), ('x2', 100), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 175), ('x2', 100), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 175), ('x2', 30), ('y2', 325), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 175), ('x2', 30), ('y2', 325), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 175), ('x2', 170), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 175), ('x2', 170), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 175), ('x2', 100), ('y2', 275), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 175), ('x2', 100), ('y2', 275), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 170), ('y1', 175), ('x2', 240), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 170), ('y1', 175), ('x2', 240), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 310), ('y1', 175), ('x2', 380), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 310), ('y1', 175), ('x2', 380), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 310), ('y1', 175), ('x2', 240), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 310), ('y1', 175), ('x2', 240), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 175), ('x2', 450), ('y2', 175), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 175), ('x2', 450), ('y2', 175), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 175), ('x2', 380), ('y2', 75), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 175), ('x2', 380), ('y2', 75), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 450), ('y1', 175), ('x2', 450), ('y2', 25), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 450), ('y1', 175), ('x2', 450), ('y2', 25), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 325), ('x2', 100), ('y2', 275), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 325), ('x2', 100), ('y2', 275), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 75), ('x2', 450), ('y2', 25), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 380), ('y1', 75), ('x2', 450), ('y2', 25), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    return d


def gp_board_swap():
    d = Doc(332, 332)
    d.add(el('rect', [('x', 2), ('y', 2), ('width', 328), ('height', 328), ('fill', '#5e4a36'), ('rx', 22), ('stroke', '#2e2216'), ('stroke-width', 5)]))
    d.add(el('path', [('d', 'M12,12 L200,12 L200,168 L168,200 L12,200 Z'), ('fill', '#8a6a2a'), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M320,320 L132,320 L132,164 L164,132 L320,132 Z'), ('fill', '#2a3a6a'), ('opacity', 0.35)]))
    d.add(el('circle', [('cx', 166), ('cy', 34), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 100), ('cy', 34), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 34), ('cy', 34), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 34), ('cy', 100), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 34), ('cy', 166), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 166), ('cy', 100), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 100), ('cy', 100), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 100), ('cy', 166), ('r', 34), ('fill', '#e8b52a'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 298), ('cy', 166), ('r', 34), ('fill', '#6a8ac8'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 298), ('cy', 232), ('r', 34), ('fill', '#6a8ac8'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 298), ('cy', 298), ('r', 34), ('fill', '#6a8ac8'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 232), ('cy', 298), ('r', 34), ('fill', '#6a8ac8'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 166), ('cy', 298), ('r', 34), ('fill', '#6a8ac8'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 232), ('cy', 166), ('r', 34), ('fill', '#6a8ac8'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 232), ('cy', 232), ('r', 34), ('fill', '#6a8ac8'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 166), ('cy', 232), ('r', 34), ('fill', '#6a8ac8'), ('fill-opacity', 0.35)]))
    d.add(el('circle', [('cx', 166), ('cy', 166), ('r', 34), ('fill', P.WHITE), ('fill-opacity', 0.35)]))
    d.add(el('line', [('x1', 166), ('y1', 34), ('x2', 100), ('y2', 34), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 34), ('x2', 100), ('y2', 34), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 34), ('x2', 166), ('y2', 100), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 34), ('x2', 166), ('y2', 100), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 34), ('x2', 34), ('y2', 34), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 34), ('x2', 34), ('y2', 34), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 34), ('x2', 100), ('y2', 100), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 34), ('x2', 100), ('y2', 100), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 34), ('y1', 34), ('x2', 34), ('y2', 100), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 34), ('y1', 34), ('x2', 34), ('y2', 100), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 34), ('y1', 100), ('x2', 100), ('y2', 100), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 34), ('y1', 100), ('x2', 100), ('y2', 100), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 34), ('y1', 100), ('x2', 34), ('y2', 166), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 34), ('y1', 100), ('x2', 34), ('y2', 166), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 34), ('y1', 166), ('x2', 100), ('y2', 166), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 34), ('y1', 166), ('x2', 100), ('y2', 166), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 100), ('x2', 100), ('y2', 100), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 100), ('x2', 100), ('y2', 100), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 100), ('x2', 166), ('y2', 166), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 100), ('x2', 166), ('y2', 166), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 100), ('x2', 100), ('y2', 166), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 100), ('x2', 100), ('y2', 166), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 166), ('x2', 166), ('y2', 166), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 166), ('x2', 166), ('y2', 166), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 166), ('x2', 232), ('y2', 166), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 166), ('x2', 232), ('y2', 166), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 166), ('x2', 298), ('y2', 232), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 166), ('x2', 298), ('y2', 232), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 232), ('x2', 232), ('y2', 232), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 232), ('x2', 232), ('y2', 232), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 232), ('x2', 298), ('y2', 298), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 232), ('x2', 298), ('y2', 298), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 298), ('x2', 232), ('y2', 298), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 298), ('y1', 298), ('x2', 232), ('y2', 298), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 298), ('x2', 232), ('y2', 232), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 298), ('x2', 232), ('y2', 232), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 298), ('x2', 166), ('y2', 298), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 298), ('x2', 166), ('y2', 298), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 298), ('x2', 166), ('y2', 232), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 298), ('x2', 166), ('y2', 232), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 166), ('x2', 166), ('y2', 166), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 166), ('x2', 166), ('y2', 166), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 166), ('x2', 232), ('y2', 232), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 166), ('x2', 232), ('y2', 232), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 232), ('x2', 166), ('y2', 232), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 232), ('y1', 232), ('x2', 166), ('y2', 232), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 232), ('x2', 166), ('y2', 166), ('stroke', P.INK), ('stroke-width', 10), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 166), ('y1', 232), ('x2', 166), ('y2', 166), ('stroke', P.LINEN), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    return d


def gp_flame():
    d = Doc(60, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('path', [('d', 'M30,4 C40,18 50,26 48,40 C46,52 38,56 30,56 C20,56 12,50 12,40 C12,30 20,26 22,16 C26,24 28,26 30,28 C32,20 30,12 30,4 Z'), ('fill', '#e8502a'), ('stroke', '#7a1e08'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def gp_glowring():
    d = Doc(60, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 27), ('fill', P.WHITE), ('stroke', P.WHITE), ('stroke-width', 4), ('fill-opacity', 0.5)]))
    return d


def gp_leaf():
    d = Doc(60, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('path', [('d', 'M30,6 C52,20 50,44 30,54 C10,44 8,20 30,6 Z'), ('fill', '#5cb85a'), ('stroke', '#1f4d1c'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 12), ('x2', 30), ('y2', 50), ('stroke', '#1f4d1c'), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    return d


def gp_moon():
    d = Doc(60, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('path', [('d', 'M38,8 C22,10 13,20 13,31 C13,44 25,53 40,51 C29,47 23,40 23,30 C23,20 30,12 38,8 Z'), ('fill', '#cfdcee'), ('stroke', '#3a4f76'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def gp_node():
    d = Doc(60, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 27), ('fill', '#3a3834'), ('stroke', '#1e1c1a'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 20), ('fill', '#55514b')]))
    return d


def gp_ring():
    d = Doc(60, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 27), ('fill', 'none'), ('stroke', '#c8a040'), ('stroke-width', 4)]))
    return d


def gp_shine():
    d = Doc(100, 100)
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 100), ('height', 100), ('fill', '#fff8e0'), ('rx', 16)]))
    return d


def gp_sun():
    d = Doc(60, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('line', [('x1', 43), ('y1', 30), ('x2', 52), ('y2', 30), ('stroke', '#d88a12'), ('stroke-width', 5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 39.19238815542512), ('y1', 39.19238815542512), ('x2', 45.55634918610404), ('y2', 45.55634918610404), ('stroke', '#d88a12'), ('stroke-width', 5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 43), ('x2', 30), ('y2', 52), ('stroke', '#d88a12'), ('stroke-width', 5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 20.807611844574883), ('y1', 39.19238815542512), ('x2', 14.443650813895957), ('y2', 45.55634918610404), ('stroke', '#d88a12'), ('stroke-width', 5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 17), ('y1', 30), ('x2', 8), ('y2', 30.000000000000004), ('stroke', '#d88a12'), ('stroke-width', 5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 20.80761184457488), ('y1', 20.807611844574883), ('x2', 14.443650813895951), ('y2', 14.443650813895957), ('stroke', '#d88a12'), ('stroke-width', 5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 29.999999999999996), ('y1', 17), ('x2', 29.999999999999996), ('y2', 8), ('stroke', '#d88a12'), ('stroke-width', 5), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 39.192388155425114), ('y1', 20.80761184457488), ('x2', 45.55634918610404), ('y2', 14.443650813895951), ('stroke', '#d88a12'), ('stroke-width', 5), ('stroke-linecap', 'round')]))
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 11), ('fill', '#e8b52a'), ('stroke', '#b06a0a'), ('stroke-width', 2.5)]))
    return d


def gp_token():
    d = Doc(60, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('circle', [('cx', 30), ('cy', 31), ('r', 27), ('fill', '#2a2018')]))
    d.add(el('circle', [('cx', 30), ('cy', 29), ('r', 26), ('fill', '#e9dcc0'), ('stroke', '#6a5236'), ('stroke-width', 3)]))
    return d


def gp_wave():
    d = Doc(60, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('path', [('d', 'M6,24 C14,14 22,14 30,24 C38,34 46,34 54,24 M6,40 C14,30 22,30 30,40 C38,50 46,50 54,40'), ('fill', 'none'), ('stroke', '#2f64b0'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def hatch():
    d = Doc(300, 240)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 10), ('y', 10), ('width', 280), ('height', 220), ('fill', P.WOOD_LIGHT), ('rx', 10), ('stroke', P.WOOD_DARK), ('stroke-width', 6)]))
    d.add(el('line', [('x1', 14), ('y1', 60), ('x2', 286), ('y2', 60), ('stroke', P.WOOD), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 14), ('y1', 110), ('x2', 286), ('y2', 110), ('stroke', P.WOOD), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 14), ('y1', 160), ('x2', 286), ('y2', 160), ('stroke', P.WOOD), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('path', [('d', 'M10,80 C100,100 200,60 290,90 M10,160 C100,140 200,180 290,150'), ('fill', 'none'), ('stroke', '#d8c08a'), ('stroke-width', 10), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('circle', [('cx', 150), ('cy', 120), ('r', 18), ('fill', '#c8a86a'), ('stroke', '#8a6a3a'), ('stroke-width', 4)]))
    return d


def hatch_broken():
    d = Doc(300, 240)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 10), ('y', 10), ('width', 280), ('height', 220), ('fill', P.WOOD_LIGHT), ('rx', 10), ('stroke', P.WOOD_DARK), ('stroke-width', 6)]))
    d.add(el('line', [('x1', 14), ('y1', 60), ('x2', 286), ('y2', 60), ('stroke', P.WOOD), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 14), ('y1', 110), ('x2', 286), ('y2', 110), ('stroke', P.WOOD), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 14), ('y1', 160), ('x2', 286), ('y2', 160), ('stroke', P.WOOD), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('path', [('d', 'M60,40 L240,40 L250,200 L50,200 Z'), ('fill', '#e8d8b0'), ('stroke', '#8a6a3a'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M10,70 L40,60 L30,100 M290,80 L262,90 L280,130'), ('fill', 'none'), ('stroke', P.WOOD_DARK), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def lockbox():
    d = Doc(120, 140)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 4), ('y', 4), ('width', 112), ('height', 132), ('fill', '#4a5058'), ('rx', 10), ('stroke', P.IRON_DARK), ('stroke-width', 5)]))
    d.add(el('rect', [('x', 20), ('y', 20), ('width', 80), ('height', 100), ('fill', '#6e7680'), ('rx', 6), ('stroke', P.IRON_DARK), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 60), ('cy', 60), ('r', 14), ('fill', '#111')]))
    d.add(el('path', [('d', 'M54,64 L50,100 L70,100 L66,64 Z'), ('fill', '#111')]))
    d.add(el('circle', [('cx', 14), ('cy', 14), ('r', 4), ('fill', '#c0c6cc')]))
    d.add(el('circle', [('cx', 14), ('cy', 126), ('r', 4), ('fill', '#c0c6cc')]))
    d.add(el('circle', [('cx', 106), ('cy', 14), ('r', 4), ('fill', '#c0c6cc')]))
    d.add(el('circle', [('cx', 106), ('cy', 126), ('r', 4), ('fill', '#c0c6cc')]))
    return d


def lockplate():
    d = Doc(400, 140)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 3), ('y', 3), ('width', 394), ('height', 134), ('fill', '#3a2c20'), ('rx', 14), ('stroke', '#1c140c'), ('stroke-width', 6)]))
    d.add(el('rect', [('x', 14), ('y', 14), ('width', 372), ('height', 112), ('fill', '#6b5038'), ('rx', 10), ('stroke', '#9c7426'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 24), ('cy', 24), ('r', 5), ('fill', P.BRASS), ('stroke', '#9c7426'), ('stroke-width', 1.5)]))
    d.add(el('circle', [('cx', 24), ('cy', 116), ('r', 5), ('fill', P.BRASS), ('stroke', '#9c7426'), ('stroke-width', 1.5)]))
    d.add(el('circle', [('cx', 376), ('cy', 24), ('r', 5), ('fill', P.BRASS), ('stroke', '#9c7426'), ('stroke-width', 1.5)]))
    d.add(el('circle', [('cx', 376), ('cy', 116), ('r', 5), ('fill', P.BRASS), ('stroke', '#9c7426'), ('stroke-width', 1.5)]))
    return d


def lockplate_iron():
    d = Doc(400, 140)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 3), ('y', 3), ('width', 394), ('height', 134), ('fill', '#23272c'), ('rx', 14), ('stroke', '#111417'), ('stroke-width', 6)]))
    d.add(el('rect', [('x', 14), ('y', 14), ('width', 372), ('height', 112), ('fill', '#4a5058'), ('rx', 10), ('stroke', '#8a939c'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 26), ('cy', 26), ('r', 6), ('fill', '#c0c6cc'), ('stroke', P.IRON_DARK), ('stroke-width', 1.5)]))
    d.add(el('circle', [('cx', 26), ('cy', 114), ('r', 6), ('fill', '#c0c6cc'), ('stroke', P.IRON_DARK), ('stroke-width', 1.5)]))
    d.add(el('circle', [('cx', 200), ('cy', 26), ('r', 6), ('fill', '#c0c6cc'), ('stroke', P.IRON_DARK), ('stroke-width', 1.5)]))
    d.add(el('circle', [('cx', 200), ('cy', 114), ('r', 6), ('fill', '#c0c6cc'), ('stroke', P.IRON_DARK), ('stroke-width', 1.5)]))
    d.add(el('circle', [('cx', 374), ('cy', 26), ('r', 6), ('fill', '#c0c6cc'), ('stroke', P.IRON_DARK), ('stroke-width', 1.5)]))
    d.add(el('circle', [('cx', 374), ('cy', 114), ('r', 6), ('fill', '#c0c6cc'), ('stroke', P.IRON_DARK), ('stroke-width', 1.5)]))
    return d


def pot():
    d = Doc(200, 180)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('path', [('d', 'M30,40 C0,90 20,170 100,176 C180,170 200,90 170,40 Z'), ('fill', '#b4643a'), ('stroke', '#6a3418'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,90 C80,100 120,80 160,90'), ('fill', 'none'), ('stroke', '#e8c09a'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def pot_lid():
    d = Doc(200, 60)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('ellipse', [('cx', 100), ('cy', 40), ('rx', 84), ('ry', 16), ('fill', '#c87a4a'), ('stroke', '#6a3418'), ('stroke-width', 5)]))
    d.add(el('rect', [('x', 86), ('y', 6), ('width', 28), ('height', 26), ('fill', '#c87a4a'), ('rx', 8), ('stroke', '#6a3418'), ('stroke-width', 4)]))
    return d


def rope_cut():
    d = Doc(300, 240)
    d.add(el('path', [('d', 'M10,80 C60,90 110,88 140,86 M160,84 C200,76 240,80 290,90 M10,160 C60,150 110,152 138,158 M162,160 C200,170 240,160 290,150'), ('fill', 'none'), ('stroke', '#d8c08a'), ('stroke-width', 10), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def sb_door():
    d = Doc(120, 210)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 120), ('height', 210), ('fill', '#7a5230'), ('rx', 6), ('stroke', P.WOOD_DARK), ('stroke-width', 4)]))
    d.add(el('line', [('x1', 60), ('y1', 10), ('x2', 60), ('y2', 200), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('circle', [('cx', 100), ('cy', 105), ('r', 6), ('fill', P.BRASS)]))
    return d


def sb_stone():
    d = Doc(300, 370)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('path', [('d', 'M60,360 L40,80 C44,30 100,6 150,6 C200,6 256,30 260,80 L240,360 Z'), ('fill', 'url(#stn)'), ('stroke', P.STONE_DARK), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('circle', [('cx', 150), ('cy', 80), ('r', 48), ('fill', '#57534d'), ('stroke', '#35332f'), ('stroke-width', 5)]))
    d.add(el('circle', [('cx', 150), ('cy', 175), ('r', 48), ('fill', '#57534d'), ('stroke', '#35332f'), ('stroke-width', 5)]))
    d.add(el('circle', [('cx', 150), ('cy', 270), ('r', 48), ('fill', '#57534d'), ('stroke', '#35332f'), ('stroke-width', 5)]))
    d.add(el('path', [('d', 'M70,60 L90,90 M210,50 L220,70 M80,300 L96,320'), ('fill', 'none'), ('stroke', P.STONE_DARK), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def sb_stone_open():
    d = Doc(300, 370)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('path', [('d', 'M60,360 L40,80 C44,30 100,6 150,6 C200,6 256,30 260,80 L240,360 Z'), ('fill', 'url(#stn)'), ('stroke', P.STONE_DARK), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M110,360 L120,120 C130,90 170,90 180,120 L190,360 Z'), ('fill', '#1c1a18')]))
    d.add(el('path', [('d', 'M70,60 L90,90 M210,50 L220,70 M80,300 L96,320'), ('fill', 'none'), ('stroke', P.STONE_DARK), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def sb_tablet():
    d = Doc(360, 310)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 20), ('y', 10), ('width', 320), ('height', 290), ('fill', P.WOOD_LIGHT), ('rx', 16), ('stroke', P.WOOD_DARK), ('stroke-width', 6)]))
    d.add(el('rect', [('x', 40), ('y', 30), ('width', 280), ('height', 250), ('fill', '#5a3a22'), ('rx', 10)]))
    d.add(el('rect', [('x', 70), ('y', 50), ('width', 100), ('height', 100), ('fill', '#2e1e12'), ('rx', 8), ('stroke', '#1c140c'), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 190), ('y', 50), ('width', 100), ('height', 100), ('fill', '#2e1e12'), ('rx', 8), ('stroke', '#1c140c'), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 70), ('y', 160), ('width', 100), ('height', 100), ('fill', '#2e1e12'), ('rx', 8), ('stroke', '#1c140c'), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 190), ('y', 160), ('width', 100), ('height', 100), ('fill', '#2e1e12'), ('rx', 8), ('stroke', '#1c140c'), ('stroke-width', 3)]))
    return d


def sb_tablet_open():
    d = Doc(360, 310)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 20), ('y', 10), ('width', 320), ('height', 290), ('fill', P.WOOD_LIGHT), ('rx', 16), ('stroke', P.WOOD_DARK), ('stroke-width', 6)]))
    d.add(el('rect', [('x', 40), ('y', 30), ('width', 280), ('height', 250), ('fill', '#5a3a22'), ('rx', 10)]))
    d.add(el('rect', [('x', 60), ('y', 50), ('width', 240), ('height', 210), ('fill', '#1c140c'), ('rx', 8)]))
    d.add(el('path', [('d', 'M60,50 L300,50 L280,70 L80,70 Z'), ('fill', '#0c0806')]))
    return d


PICTURES = {
    'birch_lid': birch_lid,
    'birchbox': birchbox,
    'clue_arrow': clue_arrow,
    'clue_card': clue_card,
    'compartment': compartment,
    'dial': dial,
    'dial_slot': dial_slot,
    'gate_bar': gate_bar,
    'gate_leaf': gate_leaf,
    'gateway': gateway,
    'globe': globe,
    'globe_lid': globe_lid,
    'globe_open': globe_open,
    'globe_plate': globe_plate,
    'gp_badge': gp_badge,
    'gp_board_slide': gp_board_slide,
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
    'rope_cut': rope_cut,
    'sb_door': sb_door,
    'sb_stone': sb_stone,
    'sb_stone_open': sb_stone_open,
    'sb_tablet': sb_tablet,
    'sb_tablet_open': sb_tablet_open,
}
