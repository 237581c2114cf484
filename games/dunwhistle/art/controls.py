# Dunwhistle's play controls: icons, the close button and the arrow picture.
from svgkit import Doc
from tags import circle, line, path, polygon, rect


def arrow_pic():
    d = Doc(120, 60)
    d.add(path('M6,30 L90,30 M70,10 L100,30 L70,50', fill='none', stroke='#6a3418', stroke_width=8, stroke_linecap='round', stroke_linejoin='round'))
    return d


def closebtn():
    d = Doc(64, 64)
    d.add(circle(32, 32, 29, fill='#7a2a1e', stroke='#f6e8c8', stroke_width=4))
    d.add(path('M20,20 L44,44 M44,20 L20,44', fill='none', stroke='#f6e8c8', stroke_width=7, stroke_linecap='round', stroke_linejoin='round'))
    return d


def icon_back():
    d = Doc(64, 64)
    d.add(path('M50,44 C50,24 36,18 16,20 M26,8 L14,20 L26,32', fill='none', stroke='#fbf8ef', stroke_width=9, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M50,44 C50,24 36,18 16,20 M26,8 L14,20 L26,32', fill='none', stroke='#2a1c10', stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    return d


def icon_book():
    d = Doc(64, 64)
    d.add(path('M8,14 C18,10 26,12 32,18 C38,12 46,10 56,14 L56,50 C46,46 38,48 32,54 C26,48 18,46 8,50 Z', fill='#f1e3bd', stroke='#2a1c10', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(line(32, 18, 32, 54, stroke='#2a1c10', stroke_width=3, stroke_linecap='round'))
    return d


def icon_close():
    d = Doc(64, 64)
    d.add(path('M18,18 L46,46 M46,18 L18,46', fill='none', stroke='#fbf8ef', stroke_width=13, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M18,18 L46,46 M46,18 L18,46', fill='none', stroke='#2a1c10', stroke_width=7, stroke_linecap='round', stroke_linejoin='round'))
    return d


def icon_left():
    d = Doc(64, 64)
    d.add(path('M40,12 L20,32 L40,52', fill='none', stroke='#fbf8ef', stroke_width=9, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M40,12 L20,32 L40,52', fill='none', stroke='#2a1c10', stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    return d


def icon_menu():
    d = Doc(64, 64)
    # A pale halo under the dark bars, as the arrows have: it reads on timber and on sky alike.
    d.add(rect(9, 13, 46, 13, fill='#fbf8ef', rx=6))
    d.add(rect(9, 26, 46, 13, fill='#fbf8ef', rx=6))
    d.add(rect(9, 39, 46, 13, fill='#fbf8ef', rx=6))
    d.add(rect(12, 16, 40, 7, fill='#2a1c10', rx=3))
    d.add(rect(12, 29, 40, 7, fill='#2a1c10', rx=3))
    d.add(rect(12, 42, 40, 7, fill='#2a1c10', rx=3))
    return d


def icon_pause():
    d = Doc(64, 64)
    d.add(rect(15, 11, 16, 42, fill='#fbf8ef', rx=5))
    d.add(rect(33, 11, 16, 42, fill='#fbf8ef', rx=5))
    d.add(rect(18, 14, 10, 36, fill='#2a1c10', rx=3))
    d.add(rect(36, 14, 10, 36, fill='#2a1c10', rx=3))
    return d


def icon_resume():
    d = Doc(64, 64)
    d.add(polygon('22,12 50,32 22,52', fill='#f1e3bd', stroke='#2a1c10', stroke_width=3, stroke_linejoin='round'))
    return d


def icon_right():
    d = Doc(64, 64)
    d.add(path('M24,12 L44,32 L24,52', fill='none', stroke='#fbf8ef', stroke_width=9, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M24,12 L44,32 L24,52', fill='none', stroke='#2a1c10', stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    return d


def icon_sound_off():
    d = Doc(64, 64)
    d.add(path('M10,24 L20,24 L32,12 L32,52 L20,40 L10,40 Z', fill='#f1e3bd', stroke='#2a1c10', stroke_width=3, stroke_linejoin='round'))
    d.add(path('M40,24 L54,40 M54,24 L40,40', fill='none', stroke='#c8402e', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    return d


def icon_sound_on():
    d = Doc(64, 64)
    d.add(path('M10,24 L20,24 L32,12 L32,52 L20,40 L10,40 Z', fill='#f1e3bd', stroke='#2a1c10', stroke_width=3, stroke_linejoin='round'))
    d.add(path('M40,22 C46,28 46,36 40,42 M46,16 C56,26 56,38 46,48', fill='none', stroke='#f1e3bd', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    return d


PICTURES = {
    'arrow_pic': arrow_pic,
    'closebtn': closebtn,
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
}
