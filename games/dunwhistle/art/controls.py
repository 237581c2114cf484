# Dunwhistle's play controls: icons, the close button and the arrow picture.
from palette import P
from svgkit import Doc, el


def icon_back():
    d = Doc(64, 64)
    d.add(el('path', [('d', 'M50,44 C50,24 36,18 16,20 M26,8 L14,20 L26,32'), ('fill', 'none'), ('stroke', '#fbf8ef'), ('stroke-width', 9), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M50,44 C50,24 36,18 16,20 M26,8 L14,20 L26,32'), ('fill', 'none'), ('stroke', '#2a1c10'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def icon_book():
    d = Doc(64, 64)
    d.add(el('path', [('d', 'M8,14 C18,10 26,12 32,18 C38,12 46,10 56,14 L56,50 C46,46 38,48 32,54 C26,48 18,46 8,50 Z'), ('fill', '#f1e3bd'), ('stroke', '#2a1c10'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('line', [('x1', 32), ('y1', 18), ('x2', 32), ('y2', 54), ('stroke', '#2a1c10'), ('stroke-width', 3), ('stroke-linecap', 'round')]))
    return d


def icon_close():
    d = Doc(64, 64)
    d.add(el('path', [('d', 'M18,18 L46,46 M46,18 L18,46'), ('fill', 'none'), ('stroke', '#2a1c10'), ('stroke-width', 7), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def icon_left():
    d = Doc(64, 64)
    d.add(el('path', [('d', 'M40,12 L20,32 L40,52'), ('fill', 'none'), ('stroke', '#fbf8ef'), ('stroke-width', 9), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40,12 L20,32 L40,52'), ('fill', 'none'), ('stroke', '#2a1c10'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def icon_menu():
    d = Doc(64, 64)
    d.add(el('rect', [('x', 12), ('y', 16), ('width', 40), ('height', 7), ('fill', '#2a1c10'), ('rx', 3)]))
    d.add(el('rect', [('x', 12), ('y', 29), ('width', 40), ('height', 7), ('fill', '#2a1c10'), ('rx', 3)]))
    d.add(el('rect', [('x', 12), ('y', 42), ('width', 40), ('height', 7), ('fill', '#2a1c10'), ('rx', 3)]))
    return d


def icon_pause():
    d = Doc(64, 64)
    d.add(el('rect', [('x', 18), ('y', 14), ('width', 10), ('height', 36), ('fill', '#2a1c10'), ('rx', 3)]))
    d.add(el('rect', [('x', 36), ('y', 14), ('width', 10), ('height', 36), ('fill', '#2a1c10'), ('rx', 3)]))
    return d


def icon_resume():
    d = Doc(64, 64)
    d.add(el('polygon', [('points', '22,12 50,32 22,52'), ('fill', '#2a1c10')]))
    return d


def icon_right():
    d = Doc(64, 64)
    d.add(el('path', [('d', 'M24,12 L44,32 L24,52'), ('fill', 'none'), ('stroke', '#fbf8ef'), ('stroke-width', 9), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M24,12 L44,32 L24,52'), ('fill', 'none'), ('stroke', '#2a1c10'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def icon_sound_off():
    d = Doc(64, 64)
    d.add(el('path', [('d', 'M10,24 L20,24 L32,12 L32,52 L20,40 L10,40 Z'), ('fill', '#2a1c10')]))
    d.add(el('path', [('d', 'M40,24 L54,40 M54,24 L40,40'), ('fill', 'none'), ('stroke', '#c8402e'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def icon_sound_on():
    d = Doc(64, 64)
    d.add(el('path', [('d', 'M10,24 L20,24 L32,12 L32,52 L20,40 L10,40 Z'), ('fill', '#2a1c10')]))
    d.add(el('path', [('d', 'M40,22 C46,28 46,36 40,42 M46,16 C56,26 56,38 46,48'), ('fill', 'none'), ('stroke', '#2a1c10'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def closebtn():
    d = Doc(64, 64)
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
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 29), ('fill', '#7a2a1e'), ('stroke', '#f6e8c8'), ('stroke-width', 4)]))
    d.add(el('path', [('d', 'M20,20 L44,44 M44,20 L20,44'), ('fill', 'none'), ('stroke', '#f6e8c8'), ('stroke-width', 7), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def arrow_pic():
    d = Doc(120, 60)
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
    d.add(el('path', [('d', 'M6,30 L90,30 M70,10 L100,30 L70,50'), ('fill', 'none'), ('stroke', '#6a3418'), ('stroke-width', 8), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


PICTURES = {
    'icon_back': icon_back,
    'icon_book': icon_book,
    'icon_close': icon_close,
    'icon_left': icon_left,
    'icon_menu': icon_menu,
    'icon_pause': icon_pause,
    'icon_resume': icon_resume,
    'icon_right': icon_right,
    'icon_sound_off': icon_sound_off,
    'icon_sound_on': icon_sound_on,
    'closebtn': closebtn,
    'arrow_pic': arrow_pic,
}
