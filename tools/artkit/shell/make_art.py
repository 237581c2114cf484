# Draws the shell's pictures (selection screen, cards, pause panel, ad break) into assets/shell/.
import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")))

from svgkit import Doc, el, save  # noqa: E402


def adbreak():
    d = Doc(800, 480)
    d.define('bg', el('radialGradient', [('id', 'bg'), ('cx', 400), ('cy', 220), ('r', 480), ('gradientUnits', 'userSpaceOnUse')],
        el('stop', [('offset', 0), ('stop-color', '#2d3b63')]) +
        el('stop', [('offset', 1), ('stop-color', '#0d1224')])))
    d.define('glass', el('linearGradient', [('id', 'glass'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#dfe8f5'), ('stop-opacity', 0.5)]) +
        el('stop', [('offset', 1), ('stop-color', '#dfe8f5'), ('stop-opacity', 0.15)])))
    d.define('sand', el('linearGradient', [('id', 'sand'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#f3cf7c')]) +
        el('stop', [('offset', 1), ('stop-color', '#c98f33')])))
    d.add(el('rect', [('width', 800), ('height', 480), ('fill', 'url(#bg)')]))
    d.add(el('g', [('fill', '#e0ae4c'), ('opacity', 0.25)],
        el('circle', [('cx', 120), ('cy', 90), ('r', 2)]) +
        el('circle', [('cx', 680), ('cy', 120), ('r', 2.5)]) +
        el('circle', [('cx', 90), ('cy', 380), ('r', 2)]) +
        el('circle', [('cx', 720), ('cy', 400), ('r', 2)]) +
        el('circle', [('cx', 250), ('cy', 440), ('r', 1.5)]) +
        el('circle', [('cx', 560), ('cy', 60), ('r', 1.5)])))
    d.add(el('g', [('transform', 'translate(400 108)')],
        el('rect', [('x', -34), ('y', -54), ('width', 68), ('height', 10), ('rx', 4), ('fill', '#b27d28')]) +
        el('rect', [('x', -34), ('y', 44), ('width', 68), ('height', 10), ('rx', 4), ('fill', '#b27d28')]) +
        el('path', [('d', 'M-26 -44 C -26 -14 -6 -8 -6 0 C -6 8 -26 14 -26 44 L26 44 C 26 14 6 8 6 0 C 6 -8 26 -14 26 -44 Z'), ('fill', 'url(#glass)'), ('stroke', '#e8d3a0'), ('stroke-width', 2.5)]) +
        el('path', [('d', 'M-18 -30 L18 -30 C 14 -16 4 -10 2 -2 L-2 -2 C -4 -10 -14 -16 -18 -30 Z'), ('fill', 'url(#sand)')]) +
        el('path', [('d', 'M-1 0 L1 0 L1 40 L-1 40 Z'), ('fill', '#f3cf7c')]) +
        el('path', [('d', 'M-22 44 C -18 30 -8 26 0 24 C 8 26 18 30 22 44 Z'), ('fill', 'url(#sand)')])))
    d.add(el('circle', [('cx', 400), ('cy', 396), ('r', 46), ('fill', '#000000'), ('opacity', 0.25)]))
    return d


def button_brass():
    d = Doc(240, 80)
    d.define('brass', el('linearGradient', [('id', 'brass'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#f8d889')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#e0ae4c')]) +
        el('stop', [('offset', 1), ('stop-color', '#b27d28')])))
    d.define('shine', el('linearGradient', [('id', 'shine'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#ffffff'), ('stop-opacity', 0.55)]) +
        el('stop', [('offset', 1), ('stop-color', '#ffffff'), ('stop-opacity', 0)])))
    d.add(el('rect', [('x', 2), ('y', 6), ('width', 236), ('height', 72), ('rx', 36), ('fill', '#000000'), ('opacity', 0.28)]))
    d.add(el('rect', [('x', 2), ('y', 2), ('width', 236), ('height', 72), ('rx', 36), ('fill', 'url(#brass)'), ('stroke', '#7a5418'), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 14), ('y', 7), ('width', 212), ('height', 28), ('rx', 14), ('fill', 'url(#shine)')]))
    return d


def card_dunwhistle():
    d = Doc(230, 318)
    d.define('frame', el('linearGradient', [('id', 'frame'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#f3d48a')]) +
        el('stop', [('offset', 1), ('stop-color', '#a8741f')])))
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#6f86a8')]) +
        el('stop', [('offset', 1), ('stop-color', '#c9d6e2')])))
    d.define('hill', el('linearGradient', [('id', 'hill'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#7fa35a')]) +
        el('stop', [('offset', 1), ('stop-color', '#46693a')])))
    d.define('stone', el('linearGradient', [('id', 'stone'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#b9b2a2')]) +
        el('stop', [('offset', 1), ('stop-color', '#7f7868')])))
    d.define('plate', el('linearGradient', [('id', 'plate'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#fbf3de')]) +
        el('stop', [('offset', 1), ('stop-color', '#eadcb8')])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 230), ('height', 318), ('rx', 22), ('fill', 'url(#frame)')]))
    d.add(el('rect', [('x', 3), ('y', 3), ('width', 224), ('height', 312), ('rx', 20), ('fill', 'none'), ('stroke', '#fff3cf'), ('stroke-width', 2), ('opacity', 0.7)]))
    d.add(el('rect', [('x', 12), ('y', 12), ('width', 206), ('height', 206), ('rx', 14), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M24 54 q14 -14 30 -4 q12 -10 26 0 q10 2 8 8 l-66 0 q-6 -2 2 -4 z'), ('fill', '#eef2f6'), ('opacity', 0.9)]))
    d.add(el('path', [('d', 'M140 36 q12 -10 24 -2 q10 -6 20 2 q6 4 0 6 l-46 0 q-4 -2 2 -6 z'), ('fill', '#eef2f6'), ('opacity', 0.8)]))
    d.add(el('g', [('stroke', '#ffffff'), ('stroke-width', 2.5), ('fill', 'none'), ('stroke-linecap', 'round'), ('opacity', 0.85)],
        el('path', [('d', 'M22 80 C 60 72 90 84 120 76 C 134 72 140 62 130 58 C 122 56 118 64 124 68')]) +
        el('path', [('d', 'M40 96 C 80 90 130 100 170 92')]) +
        el('path', [('d', 'M120 108 C 150 104 180 110 206 102 C 214 98 214 90 206 90')])))
    d.add(el('path', [('d', 'M12 206 L12 178 C 50 150 80 132 118 130 C 160 130 190 150 218 170 L218 206 Q218 218 206 218 L24 218 Q12 218 12 206 Z'), ('fill', 'url(#hill)')]))
    d.add(el('path', [('d', 'M30 180 C 60 162 90 152 118 150 C 150 150 176 160 204 176'), ('stroke', '#3b5a30'), ('stroke-width', 3), ('fill', 'none'), ('opacity', 0.6)]))
    d.add(el('g', [('transform', 'translate(72 96)')],
        el('path', [('d', 'M0 40 L0 8 L9 8 L9 0 L19 0 L19 8 L29 8 L29 0 L39 0 L39 8 L53 8 L53 0 L63 0 L63 8 L73 8 L73 0 L83 0 L83 8 L92 8 L92 40 Z'), ('fill', 'url(#stone)'), ('stroke', '#4e483c'), ('stroke-width', 2), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M30 40 L30 -14 L26 -14 L26 -22 L66 -22 L66 -14 L62 -14 L62 40 Z'), ('fill', 'url(#stone)'), ('stroke', '#4e483c'), ('stroke-width', 2), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M26 -22 l0 -6 l8 0 l0 6 M38 -22 l0 -6 l8 0 l0 6 M50 -22 l0 -6 l8 0 l0 6 M62 -22 l0 -6 l4 0'), ('fill', '#a39c8b'), ('stroke', '#4e483c'), ('stroke-width', 2)]) +
        el('path', [('d', 'M38 40 L38 24 C 38 16 54 16 54 24 L54 40 Z'), ('fill', '#3a2f24')]) +
        el('rect', [('x', 42), ('y', -8), ('width', 8), ('height', 12), ('rx', 4), ('fill', '#3a2f24')]) +
        el('rect', [('x', 45), ('y', -58), ('width', 3), ('height', 32), ('fill', '#3a2f24')]) +
        el('path', [('d', 'M48 -58 C 60 -54 68 -60 84 -54 L82 -42 C 68 -48 60 -42 48 -46 Z'), ('fill', '#c2402f'), ('stroke', '#7d2519'), ('stroke-width', 1.5)])))
    d.add(el('path', [('d', 'M150 196 q4 -14 8 0 M164 200 q3 -10 6 0 M40 198 q4 -14 8 0'), ('stroke', '#2f4a26'), ('stroke-width', 2.5), ('fill', 'none'), ('stroke-linecap', 'round')]))
    d.add(el('rect', [('x', 12), ('y', 226), ('width', 206), ('height', 80), ('rx', 14), ('fill', 'url(#plate)'), ('stroke', '#8c6a2f'), ('stroke-width', 1.5)]))
    return d


def card_kelpmoor():
    d = Doc(230, 318)
    d.define('frame', el('linearGradient', [('id', 'frame'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#f3d48a')]) +
        el('stop', [('offset', 1), ('stop-color', '#a8741f')])))
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#8cc3d8')]) +
        el('stop', [('offset', 1), ('stop-color', '#dcefe9')])))
    d.define('sea', el('linearGradient', [('id', 'sea'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#2f7d92')]) +
        el('stop', [('offset', 1), ('stop-color', '#1b4f66')])))
    d.define('moor', el('linearGradient', [('id', 'moor'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#8a7a4a')]) +
        el('stop', [('offset', 1), ('stop-color', '#5d5a30')])))
    d.define('plate', el('linearGradient', [('id', 'plate'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#fbf3de')]) +
        el('stop', [('offset', 1), ('stop-color', '#eadcb8')])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 230), ('height', 318), ('rx', 22), ('fill', 'url(#frame)')]))
    d.add(el('rect', [('x', 3), ('y', 3), ('width', 224), ('height', 312), ('rx', 20), ('fill', 'none'), ('stroke', '#fff3cf'), ('stroke-width', 2), ('opacity', 0.7)]))
    d.add(el('rect', [('x', 12), ('y', 12), ('width', 206), ('height', 206), ('rx', 14), ('fill', 'url(#sky)')]))
    d.add(el('circle', [('cx', 172), ('cy', 52), ('r', 16), ('fill', '#fff6d8')]))
    d.add(el('path', [('d', 'M30 44 q10 -8 22 0 q8 -6 16 0 q-4 6 -38 0 z'), ('fill', '#ffffff'), ('opacity', 0.85)]))
    d.add(el('path', [('d', 'M12 120 L218 116 L218 170 L12 170 Z'), ('fill', 'url(#sea)')]))
    d.add(el('path', [('d', 'M20 134 q8 -4 16 0 t16 0 M110 142 q8 -4 16 0 t16 0 M60 154 q8 -4 16 0 t16 0 M160 130 q8 -4 16 0 t16 0'), ('stroke', '#bfe6ee'), ('stroke-width', 2), ('fill', 'none'), ('stroke-linecap', 'round')]))
    d.add(el('path', [('d', 'M12 150 C 60 138 110 146 150 156 C 180 164 200 160 218 158 L218 206 Q218 218 206 218 L24 218 Q12 218 12 206 Z'), ('fill', 'url(#moor)')]))
    d.add(el('rect', [('x', 62), ('y', 108), ('width', 92), ('height', 60), ('fill', '#e9e1cf'), ('stroke', '#5b4a35'), ('stroke-width', 2)]))
    d.add(el('path', [('d', 'M52 112 L108 70 L164 112 Z'), ('fill', '#6b5338'), ('stroke', '#3e2f1e'), ('stroke-width', 2), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 128), ('y', 74), ('width', 12), ('height', 22), ('fill', '#7a6a5a')]))
    d.add(el('path', [('d', 'M132 70 q6 -10 0 -18 q-6 -8 2 -16'), ('stroke', '#d7dde0'), ('stroke-width', 4), ('fill', 'none'), ('stroke-linecap', 'round'), ('opacity', 0.8)]))
    d.add(el('rect', [('x', 98), ('y', 132), ('width', 20), ('height', 36), ('fill', '#4a6b74'), ('stroke', '#2d3f44'), ('stroke-width', 2)]))
    d.add(el('circle', [('cx', 113), ('cy', 151), ('r', 2), ('fill', '#e0ae4c')]))
    d.add(el('rect', [('x', 72), ('y', 122), ('width', 18), ('height', 16), ('fill', '#ffd88a'), ('stroke', '#5b4a35'), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 128), ('y', 122), ('width', 18), ('height', 16), ('fill', '#ffd88a'), ('stroke', '#5b4a35'), ('stroke-width', 2)]))
    d.add(el('g', [('stroke', '#2e6b3a'), ('stroke-width', 4), ('fill', 'none'), ('stroke-linecap', 'round')],
        el('path', [('d', 'M62 106 q-4 10 2 18 q5 8 0 16')]) +
        el('path', [('d', 'M76 96 q-5 10 1 18 q4 7 -1 14')]) +
        el('path', [('d', 'M140 96 q5 10 -1 18 q-4 7 1 14')]) +
        el('path', [('d', 'M154 106 q4 10 -2 18 q-5 8 0 16')])))
    d.add(el('g', [('stroke', '#4f9a54'), ('stroke-width', 2), ('fill', 'none'), ('stroke-linecap', 'round')],
        el('path', [('d', 'M63 110 q-2 8 2 14')]) +
        el('path', [('d', 'M153 110 q2 8 -2 14')])))
    d.add(el('path', [('d', 'M26 200 q4 -16 8 0 M40 204 q3 -12 6 0 M182 198 q4 -16 8 0 M196 204 q3 -12 6 0'), ('stroke', '#3f4a22'), ('stroke-width', 2.5), ('fill', 'none'), ('stroke-linecap', 'round')]))
    d.add(el('rect', [('x', 12), ('y', 226), ('width', 206), ('height', 80), ('rx', 14), ('fill', 'url(#plate)'), ('stroke', '#8c6a2f'), ('stroke-width', 1.5)]))
    return d


def card_pogwarren():
    d = Doc(230, 318)
    d.define('frame', el('linearGradient', [('id', 'frame'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#f3d48a')]) +
        el('stop', [('offset', 1), ('stop-color', '#a8741f')])))
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#f2b27a')]) +
        el('stop', [('offset', 1), ('stop-color', '#f8dcb0')])))
    d.define('turf', el('linearGradient', [('id', 'turf'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#8fae5a')]) +
        el('stop', [('offset', 1), ('stop-color', '#6b8a44')])))
    d.define('earth', el('linearGradient', [('id', 'earth'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#8a5f3a')]) +
        el('stop', [('offset', 1), ('stop-color', '#5a3b22')])))
    d.define('glow', el('radialGradient', [('id', 'glow'), ('cx', 115), ('cy', 178), ('r', 40), ('gradientUnits', 'userSpaceOnUse')],
        el('stop', [('offset', 0), ('stop-color', '#ffd98a')]) +
        el('stop', [('offset', 1), ('stop-color', '#c98a3c')])))
    d.define('plate', el('linearGradient', [('id', 'plate'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#fbf3de')]) +
        el('stop', [('offset', 1), ('stop-color', '#eadcb8')])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 230), ('height', 318), ('rx', 22), ('fill', 'url(#frame)')]))
    d.add(el('rect', [('x', 3), ('y', 3), ('width', 224), ('height', 312), ('rx', 20), ('fill', 'none'), ('stroke', '#fff3cf'), ('stroke-width', 2), ('opacity', 0.7)]))
    d.add(el('rect', [('x', 12), ('y', 12), ('width', 206), ('height', 206), ('rx', 14), ('fill', 'url(#sky)')]))
    d.add(el('circle', [('cx', 46), ('cy', 46), ('r', 14), ('fill', '#fff1cf'), ('opacity', 0.9)]))
    d.add(el('path', [('d', 'M12 206 L12 110 C 50 74 86 62 116 62 C 150 62 184 76 218 104 L218 206 Q218 218 206 218 L24 218 Q12 218 12 206 Z'), ('fill', 'url(#earth)')]))
    d.add(el('path', [('d', 'M12 110 C 50 74 86 62 116 62 C 150 62 184 76 218 104 L218 116 C 184 88 150 76 116 76 C 86 76 50 88 12 122 Z'), ('fill', 'url(#turf)')]))
    d.add(el('g', [('transform', 'translate(0 14)')],
        el('path', [('d', 'M112 52 L110 34 C 100 26 90 26 82 20 M110 38 C 118 28 128 24 138 18 M110 44 C 102 40 96 40 90 36'), ('stroke', '#4a3422'), ('stroke-width', 5), ('fill', 'none'), ('stroke-linecap', 'round')]) +
        el('circle', [('cx', 82), ('cy', 18), ('r', 10), ('fill', '#5f8a3e')]) +
        el('circle', [('cx', 138), ('cy', 16), ('r', 11), ('fill', '#5f8a3e')]) +
        el('circle', [('cx', 110), ('cy', 16), ('r', 13), ('fill', '#6f9a48')]) +
        el('circle', [('cx', 92), ('cy', 32), ('r', 8), ('fill', '#5f8a3e')]) +
        el('circle', [('cx', 126), ('cy', 28), ('r', 8), ('fill', '#6f9a48')])))
    d.add(el('path', [('d', 'M112 76 C 108 96 96 104 84 112 M114 76 C 120 94 134 102 150 106 M113 80 L116 104'), ('stroke', '#3b2816'), ('stroke-width', 3), ('fill', 'none'), ('stroke-linecap', 'round'), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M40 128 C 60 140 70 160 92 172 M190 126 C 170 140 160 160 140 172'), ('stroke', '#3a2414'), ('stroke-width', 14), ('fill', 'none'), ('stroke-linecap', 'round')]))
    d.add(el('ellipse', [('cx', 115), ('cy', 180), ('rx', 38), ('ry', 22), ('fill', 'url(#glow)'), ('stroke', '#3a2414'), ('stroke-width', 4)]))
    d.add(el('ellipse', [('cx', 40), ('cy', 122), ('rx', 10), ('ry', 8), ('fill', '#2a1a0e')]))
    d.add(el('ellipse', [('cx', 190), ('cy', 120), ('rx', 10), ('ry', 8), ('fill', '#2a1a0e')]))
    d.add(el('g', [('transform', 'translate(104 164)'), ('fill', '#d9cbb4'), ('stroke', '#5a4632'), ('stroke-width', 1.5)],
        el('ellipse', [('cx', 12), ('cy', 20), ('rx', 14), ('ry', 10)]) +
        el('circle', [('cx', 24), ('cy', 12), ('r', 7)]) +
        el('ellipse', [('cx', 22), ('cy', 0), ('rx', 3), ('ry', 9), ('transform', 'rotate(-12 22 0)')]) +
        el('ellipse', [('cx', 28), ('cy', 1), ('rx', 3), ('ry', 9), ('transform', 'rotate(14 28 1)')]) +
        el('circle', [('cx', 0), ('cy', 18), ('r', 4), ('fill', '#ffffff')])))
    d.add(el('circle', [('cx', 127), ('cy', 175), ('r', 1.4), ('fill', '#2a1a0e')]))
    d.add(el('g', [('fill', '#c2a57a'), ('opacity', 0.7)],
        el('circle', [('cx', 60), ('cy', 196), ('r', 3)]) +
        el('circle', [('cx', 178), ('cy', 192), ('r', 4)]) +
        el('circle', [('cx', 160), ('cy', 204), ('r', 2.5)]) +
        el('circle', [('cx', 36), ('cy', 170), ('r', 2.5)])))
    d.add(el('rect', [('x', 12), ('y', 226), ('width', 206), ('height', 80), ('rx', 14), ('fill', 'url(#plate)'), ('stroke', '#8c6a2f'), ('stroke-width', 1.5)]))
    return d


def home():
    d = Doc(64, 64)
    d.define('face', el('radialGradient', [('id', 'face'), ('cx', 26), ('cy', 22), ('r', 40), ('gradientUnits', 'userSpaceOnUse')],
        el('stop', [('offset', 0), ('stop-color', '#fbe4a6')]) +
        el('stop', [('offset', 0.6), ('stop-color', '#e0ae4c')]) +
        el('stop', [('offset', 1), ('stop-color', '#a8721f')])))
    d.add(el('circle', [('cx', 32), ('cy', 34), ('r', 29), ('fill', '#000000'), ('opacity', 0.3)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 29), ('fill', 'url(#face)'), ('stroke', '#6e4a14'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 23), ('fill', 'none'), ('stroke', '#fff4d4'), ('stroke-width', 1.5), ('opacity', 0.6)]))
    d.add(el('path', [('d', 'M15 32 L32 17 L49 32'), ('fill', 'none'), ('stroke', '#2a2113'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M20 30 L20 47 L28 47 L28 38 L36 38 L36 47 L44 47 L44 30'), ('fill', '#2a2113')]))
    return d


def intro():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#0f1630')]) +
        el('stop', [('offset', 0.6), ('stop-color', '#1f2a52')]) +
        el('stop', [('offset', 1), ('stop-color', '#4e4470')])))
    d.define('halo', el('radialGradient', [('id', 'halo'), ('cx', 400), ('cy', 190), ('r', 300), ('gradientUnits', 'userSpaceOnUse')],
        el('stop', [('offset', 0), ('stop-color', '#f5d48a'), ('stop-opacity', 0.2)]) +
        el('stop', [('offset', 0.5), ('stop-color', '#f5d48a'), ('stop-opacity', 0.05)]) +
        el('stop', [('offset', 1), ('stop-color', '#f5d48a'), ('stop-opacity', 0)])))
    d.define('hillFar', el('linearGradient', [('id', 'hillFar'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#3b3f63')]) +
        el('stop', [('offset', 1), ('stop-color', '#2a2d4a')])))
    d.define('hillNear', el('linearGradient', [('id', 'hillNear'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#1d2138')]) +
        el('stop', [('offset', 1), ('stop-color', '#11142a')])))
    d.define('window', el('linearGradient', [('id', 'window'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#ffe6a3')]) +
        el('stop', [('offset', 1), ('stop-color', '#f0a848')])))
    d.add(el('rect', [('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('rect', [('width', 800), ('height', 480), ('fill', 'url(#halo)')]))
    d.add(el('g', [('fill', '#fff8e6')],
        el('circle', [('cx', 62), ('cy', 64), ('r', 1.6), ('opacity', 0.8)]) +
        el('circle', [('cx', 140), ('cy', 110), ('r', 1.2), ('opacity', 0.6)]) +
        el('circle', [('cx', 228), ('cy', 58), ('r', 1.8), ('opacity', 0.9)]) +
        el('circle', [('cx', 310), ('cy', 92), ('r', 1), ('opacity', 0.5)]) +
        el('circle', [('cx', 508), ('cy', 70), ('r', 1.4), ('opacity', 0.7)]) +
        el('circle', [('cx', 590), ('cy', 118), ('r', 1), ('opacity', 0.5)]) +
        el('circle', [('cx', 660), ('cy', 56), ('r', 1.8), ('opacity', 0.9)]) +
        el('circle', [('cx', 742), ('cy', 96), ('r', 1.3), ('opacity', 0.7)]) +
        el('circle', [('cx', 700), ('cy', 160), ('r', 1), ('opacity', 0.4)]) +
        el('circle', [('cx', 96), ('cy', 170), ('r', 1), ('opacity', 0.4)])))
    d.add(el('circle', [('cx', 668), ('cy', 128), ('r', 26), ('fill', '#f3e7c4'), ('opacity', 0.9)]))
    d.add(el('circle', [('cx', 680), ('cy', 120), ('r', 24), ('fill', '#18224a')]))
    d.add(el('path', [('d', 'M0 380 C 120 330 220 350 330 372 C 430 392 520 340 640 336 C 720 334 770 352 800 360 L800 480 L0 480 Z'), ('fill', 'url(#hillFar)')]))
    d.add(el('g', [('transform', 'translate(92 352)')],
        el('path', [('d', 'M0 40 L0 14 L30 -8 L60 14 L60 40 Z'), ('fill', '#15192e')]) +
        el('rect', [('x', 20), ('y', 18), ('width', 12), ('height', 12), ('fill', 'url(#window)')]) +
        el('path', [('d', 'M6 12 l0 10 M14 6 l0 12 M46 6 l0 12 M54 12 l0 10'), ('stroke', '#2f5b46'), ('stroke-width', 2.5), ('stroke-linecap', 'round')])))
    d.add(el('g', [('transform', 'translate(520 300)'), ('fill', '#191d34')],
        el('path', [('d', 'M0 44 L0 8 L10 8 L10 0 L20 0 L20 8 L34 8 L34 0 L44 0 L44 8 L58 8 L58 0 L68 0 L68 8 L78 8 L78 44 Z')]) +
        el('rect', [('x', 33), ('y', -30), ('width', 3), ('height', 30)]) +
        el('path', [('d', 'M36 -30 C 46 -27 50 -24 60 -25 L58 -16 C 50 -15 46 -18 36 -20 Z'), ('fill', '#c9893a')]) +
        el('rect', [('x', 34), ('y', 22), ('width', 10), ('height', 22), ('fill', 'url(#window)'), ('opacity', 0.9)])))
    d.add(el('path', [('d', 'M0 420 C 140 392 260 400 400 418 C 540 436 660 404 800 396 L800 480 L0 480 Z'), ('fill', 'url(#hillNear)')]))
    d.add(el('g', [('transform', 'translate(690 420)')],
        el('path', [('d', 'M-22 26 C -22 4 -12 -6 0 -6 C 12 -6 22 4 22 26 Z'), ('fill', '#0a0c19')]) +
        el('path', [('d', 'M-14 26 C -14 10 -8 2 0 2 C 8 2 14 10 14 26 Z'), ('fill', 'url(#window)'), ('opacity', 0.75)]) +
        el('path', [('d', 'M-40 -8 C -30 -30 -12 -40 6 -44 M6 -44 C 20 -60 26 -70 22 -84 M6 -44 C 26 -48 40 -44 52 -56'), ('stroke', '#0a0c19'), ('stroke-width', 5), ('fill', 'none'), ('stroke-linecap', 'round')])))
    d.add(el('g', [('transform', 'translate(400 86)')],
        el('path', [('d', 'M0 -32 C 16 -32 24 -22 24 -10 L24 14 C 24 26 14 32 0 32 C -14 32 -24 26 -24 14 L-24 -10 C -24 -22 -16 -32 0 -32 Z'), ('fill', '#b8862f'), ('stroke', '#5e4113'), ('stroke-width', 2.5)]) +
        el('path', [('d', 'M0 -28 C 13 -28 20 -20 20 -10 L20 -4 L-20 -4 L-20 -10 C -20 -20 -13 -28 0 -28 Z'), ('fill', '#f2cd7a'), ('opacity', 0.55)]) +
        el('circle', [('cx', 0), ('cy', -6), ('r', 7), ('fill', '#1a1208')]) +
        el('path', [('d', 'M-4 -2 L4 -2 L7 18 L-7 18 Z'), ('fill', '#1a1208')]) +
        el('circle', [('cx', 0), ('cy', -23), ('r', 2.2), ('fill', '#5e4113')]) +
        el('circle', [('cx', 0), ('cy', 26), ('r', 2.2), ('fill', '#5e4113')])))
    d.add(el('g', [('transform', 'translate(690 420)'), ('fill', '#0a0c19')],
        el('circle', [('cx', -38), ('cy', -10), ('r', 9)]) +
        el('circle', [('cx', 20), ('cy', -86), ('r', 11)]) +
        el('circle', [('cx', 8), ('cy', -78), ('r', 9)]) +
        el('circle', [('cx', 54), ('cy', -58), ('r', 9)]) +
        el('circle', [('cx', 44), ('cy', -64), ('r', 7)])))
    return d


def pause_panel():
    d = Doc(340, 300)
    d.define('panel', el('linearGradient', [('id', 'panel'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#2a3658')]) +
        el('stop', [('offset', 1), ('stop-color', '#18203a')])))
    d.define('brass', el('linearGradient', [('id', 'brass'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#f8d889')]) +
        el('stop', [('offset', 1), ('stop-color', '#b27d28')])))
    d.add(el('rect', [('x', 4), ('y', 10), ('width', 332), ('height', 286), ('rx', 28), ('fill', '#000000'), ('opacity', 0.35)]))
    d.add(el('rect', [('x', 4), ('y', 4), ('width', 332), ('height', 286), ('rx', 28), ('fill', 'url(#panel)'), ('stroke', 'url(#brass)'), ('stroke-width', 4)]))
    d.add(el('rect', [('x', 14), ('y', 14), ('width', 312), ('height', 266), ('rx', 20), ('fill', 'none'), ('stroke', '#e0ae4c'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('circle', [('cx', 170), ('cy', 62), ('r', 36), ('fill', 'url(#brass)'), ('stroke', '#6e4a14'), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 155), ('y', 44), ('width', 10), ('height', 36), ('rx', 4), ('fill', '#2a2113')]))
    d.add(el('rect', [('x', 175), ('y', 44), ('width', 10), ('height', 36), ('rx', 4), ('fill', '#2a2113')]))
    return d


def select():
    d = Doc(800, 480)
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#131c35')]) +
        el('stop', [('offset', 1), ('stop-color', '#2a2843')])))
    d.define('lamp1', el('radialGradient', [('id', 'lamp1'), ('cx', 140), ('cy', 110), ('r', 190), ('gradientUnits', 'userSpaceOnUse')],
        el('stop', [('offset', 0), ('stop-color', '#f5d48a'), ('stop-opacity', 0.16)]) +
        el('stop', [('offset', 1), ('stop-color', '#f5d48a'), ('stop-opacity', 0)])))
    d.define('lamp2', el('radialGradient', [('id', 'lamp2'), ('cx', 400), ('cy', 110), ('r', 190), ('gradientUnits', 'userSpaceOnUse')],
        el('stop', [('offset', 0), ('stop-color', '#f5d48a'), ('stop-opacity', 0.16)]) +
        el('stop', [('offset', 1), ('stop-color', '#f5d48a'), ('stop-opacity', 0)])))
    d.define('lamp3', el('radialGradient', [('id', 'lamp3'), ('cx', 660), ('cy', 110), ('r', 190), ('gradientUnits', 'userSpaceOnUse')],
        el('stop', [('offset', 0), ('stop-color', '#f5d48a'), ('stop-opacity', 0.16)]) +
        el('stop', [('offset', 1), ('stop-color', '#f5d48a'), ('stop-opacity', 0)])))
    d.define('shelf', el('linearGradient', [('id', 'shelf'), ('x1', '0%'), ('y1', '0%'), ('x2', '0%'), ('y2', '100%')],
        el('stop', [('offset', 0), ('stop-color', '#8a5a32')]) +
        el('stop', [('offset', 1), ('stop-color', '#4a2e18')])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('g', [('stroke', '#e0ae4c'), ('stroke-width', 1), ('opacity', 0.07)],
        el('path', [('d', 'M0 70 L800 70 M0 150 L800 150 M0 230 L800 230 M0 310 L800 310 M0 390 L800 390')])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#lamp1)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#lamp2)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#lamp3)')]))
    d.add(el('path', [('d', 'M230 106 L300 106 M500 106 L570 106'), ('stroke', '#e0ae4c'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.7)]))
    d.add(el('circle', [('cx', 222), ('cy', 106), ('r', 3), ('fill', '#e0ae4c'), ('opacity', 0.7)]))
    d.add(el('circle', [('cx', 578), ('cy', 106), ('r', 3), ('fill', '#e0ae4c'), ('opacity', 0.7)]))
    d.add(el('rect', [('x', 0), ('y', 440), ('width', 800), ('height', 40), ('fill', '#0c1122'), ('opacity', 0.55)]))
    d.add(el('rect', [('x', 8), ('y', 430), ('width', 784), ('height', 16), ('rx', 4), ('fill', 'url(#shelf)')]))
    d.add(el('rect', [('x', 8), ('y', 430), ('width', 784), ('height', 3), ('rx', 1.5), ('fill', '#c08a55'), ('opacity', 0.8)]))
    d.add(el('rect', [('x', 30), ('y', 446), ('width', 10), ('height', 30), ('fill', '#3a2414')]))
    d.add(el('rect', [('x', 760), ('y', 446), ('width', 10), ('height', 30), ('fill', '#3a2414')]))
    return d


def slot():
    d = Doc(800, 480)
    d.define('bg', el('radialGradient', [('id', 'bg'), ('cx', 400), ('cy', 250), ('r', 460), ('gradientUnits', 'userSpaceOnUse')],
        el('stop', [('offset', 0), ('stop-color', '#2b3a5c')]) +
        el('stop', [('offset', 1), ('stop-color', '#101527')])))
    d.add(el('rect', [('width', 800), ('height', 480), ('fill', 'url(#bg)')]))
    d.add(el('g', [('transform', 'translate(400 170)'), ('opacity', 0.55)],
        el('path', [('d', 'M-46 70 L-46 -10 C -46 -46 -24 -64 0 -64 C 24 -64 46 -46 46 -10 L46 70 Z'), ('fill', 'none'), ('stroke', '#e0ae4c'), ('stroke-width', 4)]) +
        el('path', [('d', 'M-32 70 L-32 -6 C -32 -34 -16 -48 0 -48 C 16 -48 32 -34 32 -6 L32 70'), ('fill', '#1a2240'), ('stroke', '#8c7a55'), ('stroke-width', 2)]) +
        el('rect', [('x', 14), ('y', 6), ('width', 22), ('height', 8), ('rx', 4), ('fill', '#e0ae4c')]) +
        el('circle', [('cx', 18), ('cy', 10), ('r', 5), ('fill', '#e0ae4c')])))
    return d


def veil():
    d = Doc(800, 480)
    d.define('edge', el('radialGradient', [('id', 'edge'), ('cx', 400), ('cy', 240), ('r', 470), ('gradientUnits', 'userSpaceOnUse')],
        el('stop', [('offset', 0), ('stop-color', '#05080f'), ('stop-opacity', 0)]) +
        el('stop', [('offset', 1), ('stop-color', '#05080f'), ('stop-opacity', 0.35)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', '#0a0f1c'), ('fill-opacity', 0.74)]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#edge)')]))
    return d


PICTURES = {
    'adbreak': adbreak,
    'button_brass': button_brass,
    'card_dunwhistle': card_dunwhistle,
    'card_kelpmoor': card_kelpmoor,
    'card_pogwarren': card_pogwarren,
    'home': home,
    'intro': intro,
    'pause_panel': pause_panel,
    'select': select,
    'slot': slot,
    'veil': veil,
}


OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "shell"))


def main(out=OUT):
    for name, draw in PICTURES.items():
        save(os.path.join(out, name + ".svg"), draw())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else OUT)
