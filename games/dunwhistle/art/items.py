# What the player carries (item_*) and the close views of items (zoom_*).
from palette import P
from svgkit import Doc, el


def item_axe1():
    d = Doc(100, 100)
    d.add(el('line', [('x1', 30), ('y1', 88), ('x2', 66), ('y2', 22), ('stroke', P.WOOD), ('stroke-width', 9), ('stroke-linecap', 'round')]))
    d.add(el('path', [('d', 'M52,12 C72,6 88,18 90,36 C78,34 68,40 64,46 Z'), ('fill', '#c9ced4'), ('stroke', '#3c4248'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 88), ('x2', 66), ('y2', 22), ('stroke', P.WOOD_LIGHT), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    return d


def item_ball1():
    d = Doc(100, 100)
    d.define('bg', el('radialGradient', [('id', 'bg'), ('cx', 0.4), ('cy', 0.35), ('r', 0.6)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', '#a8741e')])))
    d.add(el('circle', [('cx', 50), ('cy', 52), ('r', 40), ('fill', 'url(#bg)'), ('stroke', '#5a3e10'), ('stroke-width', 3)]))
    d.add(el('path', [('d', 'M12,52 C30,64 70,64 88,52'), ('fill', 'none'), ('stroke', '#5a3e10'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M50,12 C36,30 36,74 50,92'), ('fill', 'none'), ('stroke', '#5a3e10'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('circle', [('cx', 36), ('cy', 38), ('r', 7), ('fill', '#fff4c8'), ('fill-opacity', 0.7)]))
    return d


def item_cap1():
    d = Doc(100, 100)
    d.define('c1', el('linearGradient', [('id', 'c1'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#f6e08a')]) +
        el('stop', [('offset', 1), ('stop-color', '#b08a28')])))
    d.add(el('path', [('d', 'M18,70 C18,30 82,30 82,70 Z'), ('fill', 'url(#c1)'), ('stroke', '#6e5008'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 14), ('y', 68), ('width', 72), ('height', 14), ('fill', '#b08a28'), ('rx', 4), ('stroke', '#6e5008'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 50), ('cy', 30), ('r', 6), ('fill', '#f6e08a'), ('stroke', '#6e5008'), ('stroke-width', 2)]))
    return d


def item_cap2():
    d = Doc(100, 100)
    d.define('c2', el('linearGradient', [('id', 'c2'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#f0a070')]) +
        el('stop', [('offset', 1), ('stop-color', '#9a4620')])))
    d.add(el('polygon', [('points', '50,10 80,72 20,72'), ('fill', 'url(#c2)'), ('stroke', '#5a2a10'), ('stroke-width', 3), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 14), ('y', 70), ('width', 72), ('height', 14), ('fill', '#a4532a'), ('rx', 4), ('stroke', '#5a2a10'), ('stroke-width', 3)]))
    d.add(el('ellipse', [('cx', 50), ('cy', 50), ('rx', 18), ('ry', 5), ('fill', 'none'), ('stroke', '#f2c2a0'), ('stroke-width', 3)]))
    return d


def item_key1():
    d = Doc(100, 100)
    d.add(el('circle', [('cx', 28), ('cy', 50), ('r', 18), ('fill', 'none'), ('stroke', P.IRON_DARK), ('stroke-width', 10)]))
    d.add(el('circle', [('cx', 28), ('cy', 50), ('r', 18), ('fill', 'none'), ('stroke', '#6e7680'), ('stroke-width', 5)]))
    d.add(el('rect', [('x', 44), ('y', 45), ('width', 46), ('height', 10), ('fill', '#5a626c'), ('rx', 3), ('stroke', P.IRON_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 70), ('y', 55), ('width', 8), ('height', 16), ('fill', '#5a626c'), ('rx', 2), ('stroke', P.IRON_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 82), ('y', 55), ('width', 8), ('height', 12), ('fill', '#5a626c'), ('rx', 2), ('stroke', P.IRON_DARK), ('stroke-width', 2)]))
    return d


def item_paper1():
    d = Doc(100, 100)
    d.add(el('rect', [('x', 22), ('y', 14), ('width', 56), ('height', 72), ('fill', '#f1e3bd'), ('rx', 4), ('stroke', '#cdb886'), ('stroke-width', 3)]))
    d.add(el('ellipse', [('cx', 50), ('cy', 14), ('rx', 30), ('ry', 8), ('fill', '#e2cf9c'), ('stroke', '#cdb886'), ('stroke-width', 3)]))
    d.add(el('ellipse', [('cx', 50), ('cy', 86), ('rx', 30), ('ry', 8), ('fill', '#e2cf9c'), ('stroke', '#cdb886'), ('stroke-width', 3)]))
    d.add(el('line', [('x1', 32), ('y1', 30), ('x2', 68), ('y2', 30), ('stroke', '#8a7650'), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 32), ('y1', 40), ('x2', 68), ('y2', 40), ('stroke', '#8a7650'), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 32), ('y1', 50), ('x2', 68), ('y2', 50), ('stroke', '#8a7650'), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    d.add(el('circle', [('cx', 50), ('cy', 66), ('r', 10), ('fill', '#b52a1e'), ('stroke', '#6e1208'), ('stroke-width', 2)]))
    return d


def item_paper2():
    d = Doc(100, 100)
    d.add(el('polygon', [('points', '14,22 50,12 86,22 86,84 50,92 14,84'), ('fill', '#dfe6ea'), ('stroke', '#5a6e7e'), ('stroke-width', 3), ('stroke-linejoin', 'round')]))
    d.add(el('line', [('x1', 50), ('y1', 12), ('x2', 50), ('y2', 92), ('stroke', '#8a9eae'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('path', [('d', 'M22,40 L40,34 M22,52 L40,48 M60,36 L78,40 M60,50 L78,54'), ('fill', 'none'), ('stroke', '#5a6e7e'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('circle', [('cx', 50), ('cy', 70), ('r', 10), ('fill', '#2f64b0'), ('stroke', '#16345e'), ('stroke-width', 2)]))
    return d


def item_rect1():
    d = Doc(100, 100)
    d.add(el('rect', [('x', 14), ('y', 8), ('width', 72), ('height', 84), ('fill', '#6e2314'), ('rx', 8)]))
    d.add(el('rect', [('x', 18), ('y', 10), ('width', 64), ('height', 76), ('fill', '#d2553d'), ('rx', 6), ('stroke', '#6e2314'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 50), ('cy', 48), ('r', 15), ('fill', '#fbf8ef')]))
    d.add(el('line', [('x1', 70), ('y1', 48), ('x2', 78), ('y2', 48), ('stroke', '#fbf8ef'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 64.14213562373095), ('y1', 62.14213562373095), ('x2', 69.79898987322333), ('y2', 67.79898987322332), ('stroke', '#fbf8ef'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 50), ('y1', 68), ('x2', 50), ('y2', 76), ('stroke', '#fbf8ef'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 35.85786437626905), ('y1', 62.14213562373095), ('x2', 30.201010126776673), ('y2', 67.79898987322333), ('stroke', '#fbf8ef'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 48), ('x2', 22), ('y2', 48), ('stroke', '#fbf8ef'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 35.85786437626905), ('y1', 33.85786437626905), ('x2', 30.201010126776666), ('y2', 28.201010126776673), ('stroke', '#fbf8ef'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 49.99999999999999), ('y1', 28), ('x2', 49.99999999999999), ('y2', 20), ('stroke', '#fbf8ef'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 64.14213562373095), ('y1', 33.85786437626905), ('x2', 69.79898987322332), ('y2', 28.201010126776666), ('stroke', '#fbf8ef'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    return d


def item_rect2():
    d = Doc(100, 100)
    d.add(el('rect', [('x', 14), ('y', 8), ('width', 72), ('height', 84), ('fill', '#1f4d1c'), ('rx', 8)]))
    d.add(el('rect', [('x', 18), ('y', 10), ('width', 64), ('height', 76), ('fill', '#4f9e4a'), ('rx', 6), ('stroke', '#1f4d1c'), ('stroke-width', 3)]))
    d.add(el('path', [('d', 'M50,20 C72,34 70,62 50,76 C30,62 28,34 50,20 Z'), ('fill', '#dff2c8'), ('stroke', '#1f4d1c'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('line', [('x1', 50), ('y1', 26), ('x2', 50), ('y2', 74), ('stroke', '#1f4d1c'), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    return d


def item_rect3():
    d = Doc(100, 100)
    d.add(el('rect', [('x', 14), ('y', 8), ('width', 72), ('height', 84), ('fill', '#142f5c'), ('rx', 8)]))
    d.add(el('rect', [('x', 18), ('y', 10), ('width', 64), ('height', 76), ('fill', '#3a6fb8'), ('rx', 6), ('stroke', '#142f5c'), ('stroke-width', 3)]))
    d.add(el('path', [('d', 'M24,40 C32,30 40,30 48,40 C56,50 64,50 76,40 M24,60 C32,50 40,50 48,60 C56,70 64,70 76,60'), ('fill', 'none'), ('stroke', '#e6f0ff'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def item_rect4():
    d = Doc(100, 100)
    d.add(el('rect', [('x', 14), ('y', 8), ('width', 72), ('height', 84), ('fill', '#6e5008'), ('rx', 8)]))
    d.add(el('rect', [('x', 18), ('y', 10), ('width', 64), ('height', 76), ('fill', '#e0b030'), ('rx', 6), ('stroke', '#6e5008'), ('stroke-width', 3)]))
    d.add(el('polygon', [('points', '50.0,24.0 56.47,41.1 74.73,41.97 60.46,53.4 65.28,71.03 50.0,61.0 34.72,71.03 39.54,53.4 25.27,41.97 43.53,41.1'), ('fill', '#fff6d0'), ('stroke', '#6e5008'), ('stroke-width', 2), ('stroke-linejoin', 'round')]))
    return d


def item_round1():
    d = Doc(100, 100)
    d.add(el('circle', [('cx', 50), ('cy', 52), ('r', 42), ('fill', '#243c52')]))
    d.add(el('circle', [('cx', 50), ('cy', 48), ('r', 40), ('fill', '#6a8fb0'), ('stroke', '#243c52'), ('stroke-width', 3)]))
    d.add(el('path', [('d', 'M50,48 C50,42 58,42 58,49 C58,58 44,60 42,49 C40,36 62,32 66,48 C70,66 40,72 34,52'), ('fill', 'none'), ('stroke', '#eaf2fa'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def item_round2():
    d = Doc(100, 100)
    d.add(el('circle', [('cx', 50), ('cy', 52), ('r', 42), ('fill', '#6a3a08')]))
    d.add(el('circle', [('cx', 50), ('cy', 48), ('r', 40), ('fill', '#d48a2c'), ('stroke', '#6a3a08'), ('stroke-width', 3)]))
    d.add(el('circle', [('cx', 50), ('cy', 32), ('r', 7), ('fill', '#fff0d0')]))
    d.add(el('circle', [('cx', 36), ('cy', 58), ('r', 7), ('fill', '#fff0d0')]))
    d.add(el('circle', [('cx', 64), ('cy', 58), ('r', 7), ('fill', '#fff0d0')]))
    return d


def item_round3():
    d = Doc(100, 100)
    d.add(el('circle', [('cx', 50), ('cy', 52), ('r', 42), ('fill', '#6a655a')]))
    d.add(el('circle', [('cx', 50), ('cy', 48), ('r', 40), ('fill', '#eeeadf'), ('stroke', '#6a655a'), ('stroke-width', 3)]))
    d.add(el('ellipse', [('cx', 50), ('cy', 48), ('rx', 24), ('ry', 14), ('fill', 'none'), ('stroke', '#3a352c'), ('stroke-width', 5)]))
    d.add(el('circle', [('cx', 50), ('cy', 48), ('r', 7), ('fill', '#3a352c')]))
    return d


def zoom_ball1():
    d = Doc(800, 480)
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
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', '#2c2430')]))
    d.add(el('ellipse', [('cx', 400), ('cy', 400), ('rx', 260), ('ry', 40), ('fill', '#000'), ('fill-opacity', 0.35)]))
    d.add(el('path', [('d', 'M0,0 L800,0 L800,60 C600,90 200,90 0,60 Z'), ('fill', '#3a2e40')]))
    return d


def zoom_paper1():
    d = Doc(800, 480)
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
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', '#2a211a')]))
    d.add(el('path', [('d', 'M110,50 C300,36 500,60 690,46 L700,380 C500,396 300,372 100,386 Z'), ('fill', '#f1e3bd'), ('stroke', '#cdb886'), ('stroke-width', 8), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def zoom_paper2():
    d = Doc(800, 480)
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
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', '#2a211a')]))
    d.add(el('path', [('d', 'M110,50 C300,36 500,60 690,46 L700,380 C500,396 300,372 100,386 Z'), ('fill', '#f1e3bd'), ('stroke', '#cdb886'), ('stroke-width', 8), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


PICTURES = {
    'item_axe1': item_axe1,
    'item_ball1': item_ball1,
    'item_cap1': item_cap1,
    'item_cap2': item_cap2,
    'item_key1': item_key1,
    'item_paper1': item_paper1,
    'item_paper2': item_paper2,
    'item_rect1': item_rect1,
    'item_rect2': item_rect2,
    'item_rect3': item_rect3,
    'item_rect4': item_rect4,
    'item_round1': item_round1,
    'item_round2': item_round2,
    'item_round3': item_round3,
    'zoom_ball1': zoom_ball1,
    'zoom_paper1': zoom_paper1,
    'zoom_paper2': zoom_paper2,
}
