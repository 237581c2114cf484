# The engine's shared play controls: arrows, the bar and its ends, the menu, the dial, pause and
# resume, sound on and off, the book, the outline button, the tap mark, the sign of a bar item
# with a view of its own; and the three pictures of the title's lesson in how to play.
from svgkit import Doc
from tags import circle, line, linear, path, radial, rect, stop


def brass_gradients(d):
    # The brass face and the darker rim that every control is cast in.
    d.define('brass', radial('brass',
        stop(0, '#fbe7a6'),
        stop(0.5, '#d4a545'),
        stop(1, '#8a6420'),
        cx=0.38, cy=0.32, r=0.75))
    d.define('rim', linear('rim',
        stop(0, '#6b4a15'),
        stop(1, '#3b2808'),
        x1=0, y1=0, x2=0, y2=1))


def round_button():
    # A 64 px brass disc on its shadow, with a soft gloss ring, for the icon to be drawn on.
    d = Doc(64, 64)
    brass_gradients(d)
    d.add(circle(32, 34, 30, fill='#1a0f07', opacity=0.4))
    d.add(circle(32, 32, 30, fill='url(#rim)'))
    d.add(circle(32, 32, 26, fill='url(#brass)'))
    d.add(circle(32, 32, 26, fill='none', stroke='#fff4cf', stroke_width=1, opacity=0.35))
    return d


def bar_button():
    # The bar's smaller 48 px brass disc on its shadow.
    d = Doc(48, 48)
    brass_gradients(d)
    d.add(circle(24, 25, 22, fill='#1a0f07', opacity=0.4))
    d.add(circle(24, 24, 22, fill='url(#rim)'))
    d.add(circle(24, 24, 19, fill='url(#brass)'))
    return d


def arrow_back():
    d = round_button()
    d.add(path('M40 42 C 50 34, 46 20, 32 20 L 22 20 M 28 13 L 21 20 L 28 27', fill='none', stroke='#4a3209', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M40 42 C 50 34, 46 20, 32 20 L 22 20 M 28 13 L 21 20 L 28 27', fill='none', stroke='#fff4cf', stroke_width=1.7, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def arrow_left():
    d = Doc(56, 88)
    brass_gradients(d)
    d.add(rect(3, 5, 50, 82, rx=25, fill='#1a0f07', opacity=0.4))
    d.add(rect(3, 3, 50, 82, rx=25, fill='url(#rim)'))
    d.add(rect(7, 7, 42, 74, rx=21, fill='url(#brass)'))
    d.add(path('M34 26 L20 44 L34 62', fill='none', stroke='#4a3209', stroke_width=7, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M34 26 L20 44 L34 62', fill='none', stroke='#fff4cf', stroke_width=2.3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def arrow_right():
    d = Doc(56, 88)
    brass_gradients(d)
    d.add(rect(3, 5, 50, 82, rx=25, fill='#1a0f07', opacity=0.4))
    d.add(rect(3, 3, 50, 82, rx=25, fill='url(#rim)'))
    d.add(rect(7, 7, 42, 74, rx=21, fill='url(#brass)'))
    d.add(path('M22 26 L36 44 L22 62', fill='none', stroke='#4a3209', stroke_width=7, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M22 26 L36 44 L22 62', fill='none', stroke='#fff4cf', stroke_width=2.3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def bar4():
    d = Doc(500, 76)
    d.define('wood', linear('wood',
        stop(0, '#9a6a3e'),
        stop(0.45, '#7a4c29'),
        stop(1, '#4d2d16'),
        x1=0, y1=0, x2=0, y2=1))
    d.define('well', linear('well',
        stop(0, '#1f130a'),
        stop(0.6, '#35210f'),
        stop(1, '#4a2f18'),
        x1=0, y1=0, x2=0, y2=1))
    d.define('felt', linear('felt',
        stop(0, '#24361f'),
        stop(1, '#2f4828'),
        x1=0, y1=0, x2=0, y2=1))
    d.add(rect(1, 3, 498, 72, rx=16, fill='#1a0f07', opacity=0.45))
    d.add(rect(1, 1, 498, 72, rx=16, fill='url(#wood)', stroke='#2e1b0d', stroke_width=2))
    d.add(path('M12 16 C 72 13, 152 19, 212 16', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(path('M160 70 C 220 67, 300 73, 360 70', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(path('M300 14 C 360 11, 440 17, 500 14', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(path('M280 71 C 340 68, 420 74, 480 71', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(path('M300 20 C 360 17, 440 23, 500 20', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(rect(6, 4, 488, 5, rx=2.5, fill='#d9a56e', opacity=0.45))
    d.add(rect(48, 7, 404, 62, rx=11, fill='url(#well)'))
    d.add(rect(52, 11, 396, 54, rx=8, fill='url(#felt)'))
    d.add(rect(52, 11, 396, 5, rx=2.5, fill='#000000', opacity=0.35))
    d.add(rect(50, 66, 400, 3, rx=1.5, fill='#e0b07a', opacity=0.4))
    d.add(circle(26, 38, 27, fill='#3a2211', opacity=0.55))
    d.add(circle(474, 38, 27, fill='#3a2211', opacity=0.55))
    return d


def bar6():
    d = Doc(700, 76)
    d.define('wood', linear('wood',
        stop(0, '#9a6a3e'),
        stop(0.45, '#7a4c29'),
        stop(1, '#4d2d16'),
        x1=0, y1=0, x2=0, y2=1))
    d.define('well', linear('well',
        stop(0, '#1f130a'),
        stop(0.6, '#35210f'),
        stop(1, '#4a2f18'),
        x1=0, y1=0, x2=0, y2=1))
    d.define('felt', linear('felt',
        stop(0, '#24361f'),
        stop(1, '#2f4828'),
        x1=0, y1=0, x2=0, y2=1))
    d.add(rect(1, 3, 698, 72, rx=16, fill='#1a0f07', opacity=0.45))
    d.add(rect(1, 1, 698, 72, rx=16, fill='url(#wood)', stroke='#2e1b0d', stroke_width=2))
    d.add(path('M12 16 C 72 13, 152 19, 212 16', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(path('M160 70 C 220 67, 300 73, 360 70', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(path('M300 14 C 360 11, 440 17, 500 14', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(path('M480 71 C 540 68, 620 74, 680 71', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(path('M500 20 C 560 17, 640 23, 700 20', fill='none', stroke='#3d2312', stroke_width=1, opacity=0.35))
    d.add(rect(6, 4, 688, 5, rx=2.5, fill='#d9a56e', opacity=0.45))
    d.add(rect(48, 7, 604, 62, rx=11, fill='url(#well)'))
    d.add(rect(52, 11, 596, 54, rx=8, fill='url(#felt)'))
    d.add(rect(52, 11, 596, 5, rx=2.5, fill='#000000', opacity=0.35))
    d.add(rect(50, 66, 600, 3, rx=1.5, fill='#e0b07a', opacity=0.4))
    d.add(circle(26, 38, 27, fill='#3a2211', opacity=0.55))
    d.add(circle(674, 38, 27, fill='#3a2211', opacity=0.55))
    return d


def bar_left():
    d = bar_button()
    # The row of items is pushed this way: a chevron ahead of two item tiles, since holding the
    # arrow slides the bar's items towards it and brings in those beyond the other end.
    d.add(path('M20 15 L12 24 L20 33', fill='none', stroke='#4a3209', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M20 15 L12 24 L20 33', fill='none', stroke='#fff4cf', stroke_width=1.6, stroke_linecap='round', stroke_linejoin='round', opacity=0.6))
    for x in (23, 32):
        d.add(rect(x, 19, 7, 10, rx=1.5, fill='#4a3209'))
        d.add(rect(x + 1.5, 20.5, 4, 3, rx=1, fill='#fff4cf', opacity=0.5))
    return d


def bar_right():
    d = bar_button()
    d.add(path('M28 15 L36 24 L28 33', fill='none', stroke='#4a3209', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M28 15 L36 24 L28 33', fill='none', stroke='#fff4cf', stroke_width=1.6, stroke_linecap='round', stroke_linejoin='round', opacity=0.6))
    for x in (9, 18):
        d.add(rect(x, 19, 7, 10, rx=1.5, fill='#4a3209'))
        d.add(rect(x + 1.5, 20.5, 4, 3, rx=1, fill='#fff4cf', opacity=0.5))
    return d


def book():
    d = round_button()
    d.add(path('M32 22 C 27 18, 20 18, 16 20 V44 C 20 42, 27 42, 32 46 C 37 42, 44 42, 48 44 V20 C 44 18, 37 18, 32 22 Z M32 22 V46', fill='none', stroke='#4a3209', stroke_width=3.5, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M32 22 C 27 18, 20 18, 16 20 V44 C 20 42, 27 42, 32 46 C 37 42, 44 42, 48 44 V20 C 44 18, 37 18, 32 22 Z M32 22 V46', fill='none', stroke='#fff4cf', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def close():
    d = round_button()
    d.add(path('M22 22 L42 42 M42 22 L22 42', fill='none', stroke='#4a3209', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M22 22 L42 42 M42 22 L22 42', fill='none', stroke='#fff4cf', stroke_width=2, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def dial():
    d = Doc(56, 56)
    d.define('frame', linear('frame',
        stop(0, '#c9a15a'),
        stop(1, '#6d4f1c'),
        x1=0, y1=0, x2=0, y2=1))
    d.define('face', linear('face',
        stop(0, '#fffaf0'),
        stop(0.5, '#f1e6cf'),
        stop(1, '#d8c7a4'),
        x1=0, y1=0, x2=0, y2=1))
    d.add(rect(1, 2, 54, 54, rx=10, fill='#1a0f07', opacity=0.4))
    d.add(rect(1, 1, 54, 53, rx=10, fill='url(#frame)'))
    d.add(rect(5, 5, 46, 45, rx=7, fill='url(#face)'))
    d.add(rect(5, 5, 46, 4, rx=2, fill='#ffffff', opacity=0.7))
    d.add(path('M22 51 L28 46 L34 51 Z', fill='#6d4f1c'))
    return d


def menu():
    d = round_button()
    d.add(path('M20 23 H44 M20 32 H44 M20 41 H44', fill='none', stroke='#4a3209', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M20 23 H44 M20 32 H44 M20 41 H44', fill='none', stroke='#fff4cf', stroke_width=2, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def pause():
    d = round_button()
    d.add(path('M26 21 V43 M38 21 V43', fill='none', stroke='#4a3209', stroke_width=7, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M26 21 V43 M38 21 V43', fill='none', stroke='#fff4cf', stroke_width=2.3, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def resume():
    d = round_button()
    d.add(path('M25 19 L46 32 L25 45 Z', fill='#4a3209', stroke='#4a3209', stroke_width=2, stroke_linejoin='round'))
    d.add(path('M25 19 L46 32 L25 45 Z', fill='none', stroke='#fff4cf', stroke_width=1, opacity=0.45, stroke_linejoin='round', transform='translate(-0.6,-0.6)'))
    return d


def sound_off():
    d = round_button()
    d.add(path('M17 27 H24 L33 19 V45 L24 37 H17 Z', fill='#4a3209', stroke='#4a3209', stroke_width=2, stroke_linejoin='round'))
    d.add(path('M17 27 H24 L33 19 V45 L24 37 H17 Z', fill='none', stroke='#fff4cf', stroke_width=1, opacity=0.45, stroke_linejoin='round', transform='translate(-0.6,-0.6)'))
    d.add(path('M38 26 L48 38 M48 26 L38 38', fill='none', stroke='#4a3209', stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M38 26 L48 38 M48 26 L38 38', fill='none', stroke='#fff4cf', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def sound_on():
    d = round_button()
    d.add(path('M17 27 H24 L33 19 V45 L24 37 H17 Z', fill='#4a3209', stroke='#4a3209', stroke_width=2, stroke_linejoin='round'))
    d.add(path('M17 27 H24 L33 19 V45 L24 37 H17 Z', fill='none', stroke='#fff4cf', stroke_width=1, opacity=0.45, stroke_linejoin='round', transform='translate(-0.6,-0.6)'))
    d.add(path('M38 26 C 41 29, 41 35, 38 38 M42 21 C 48 27, 48 37, 42 43', fill='none', stroke='#4a3209', stroke_width=3.5, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M38 26 C 41 29, 41 35, 38 38 M42 21 C 48 27, 48 37, 42 43', fill='none', stroke='#fff4cf', stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round', opacity=0.55))
    return d


def glow_disc(name, *stops):
    # A tap mark's soft disc of light, 60 x 60, its gradient's stops given from the centre out.
    d = Doc(60, 60)
    d.define(name, radial(name, *stops, cx=0.5, cy=0.5, r=0.5))
    d.add(circle(30, 30, 29, fill='url(#%s)' % name))
    return d


def tap():
    d = glow_disc('glow',
        stop(0, '#ffffff', stop_opacity=0),
        stop(0.62, '#fff6d8', stop_opacity=0.15),
        stop(0.82, '#ffe9a8', stop_opacity=0.85),
        stop(1, '#ffd56a', stop_opacity=0))
    d.add(circle(30, 30, 22, fill='none', stroke='#ffffff', stroke_width=2.5, opacity=0.9))
    return d


def tap_wait():
    # The mark of a press that comes while the game is busy (an item in flight, a puzzle opening):
    # a cool ring round an hourglass, so the press reads as "wait", not as a tap that was heard.
    d = glow_disc('wait_glow',
        stop(0, '#ffffff', stop_opacity=0),
        stop(0.6, '#dfe8f2', stop_opacity=0.2),
        stop(0.82, '#b9cadb', stop_opacity=0.8),
        stop(1, '#9fb3c8', stop_opacity=0))
    d.add(circle(30, 30, 14, fill='#2b3440', fill_opacity=0.78, stroke='#f4f7fa', stroke_width=2))
    glass = 'M23.5 20.5 H36.5 L31 30 L36.5 39.5 H23.5 L29 30 Z'
    d.add(path(glass, fill='none', stroke='#f4f7fa', stroke_width=2, stroke_linejoin='round'))
    d.add(path('M26 22.5 H34 L30 28.5 Z M26.5 38 L30 33 L33.5 38 Z', fill='#f4f7fa'))
    return d


def outline():
    # The button that outlines what can be tapped: two dashed boxes with a dot in each.
    d = round_button()
    d.add(rect(15, 17, 22, 18, rx=4, fill='none', stroke='#4a3209', stroke_width=3, stroke_dasharray='5 3'))
    d.add(rect(31, 31, 18, 16, rx=4, fill='none', stroke='#4a3209', stroke_width=3, stroke_dasharray='5 3'))
    d.add(circle(26, 26, 3, fill='#4a3209'))
    d.add(circle(40, 39, 3, fill='#4a3209'))
    return d


def howto_look():
    # Tap things to look closer: a chest of drawers under a tap, and a magnifier.
    d = Doc(200, 110)
    d.add(rect(34, 30, 84, 62, rx=6, fill='#7a5230', stroke='#3b2808', stroke_width=3))
    d.add(rect(44, 42, 64, 18, rx=3, fill='#a5743f', stroke='#3b2808', stroke_width=2))
    d.add(rect(44, 66, 64, 18, rx=3, fill='#a5743f', stroke='#3b2808', stroke_width=2))
    d.add(circle(76, 51, 3, fill='#3b2808'))
    d.add(circle(76, 75, 3, fill='#3b2808'))
    d.add(circle(84, 52, 14, fill='none', stroke='#fff4cf', stroke_width=3, opacity=0.9))
    d.add(circle(84, 52, 24, fill='none', stroke='#fff4cf', stroke_width=2, opacity=0.45))
    d.add(circle(148, 50, 20, fill='#cfe8f0', fill_opacity=0.35, stroke='#f2c45a', stroke_width=5))
    d.add(line(162, 65, 182, 88, stroke='#f2c45a', stroke_width=8, stroke_linecap='round'))
    return d


def howto_take():
    # Tap an item to take it: a key under a tap, flying into the first slot of the bar.
    d = Doc(200, 110)
    d.add(circle(52, 30, 11, fill='none', stroke='#f2c45a', stroke_width=5))
    d.add(rect(60, 27, 34, 6, rx=2, fill='#f2c45a'))
    d.add(rect(84, 33, 5, 9, fill='#f2c45a'))
    d.add(rect(76, 33, 5, 7, fill='#f2c45a'))
    d.add(circle(52, 30, 22, fill='none', stroke='#fff4cf', stroke_width=2, opacity=0.6))
    d.add(path('M70 52 Q 110 40 134 74', fill='none', stroke='#fff4cf', stroke_width=3, stroke_dasharray='6 5'))
    d.add(path('M124 70 L136 80 L140 64 Z', fill='#fff4cf'))
    d.add(rect(20, 84, 166, 22, rx=8, fill='#2b1d10', stroke='#8a6420', stroke_width=2))
    d.add(rect(124, 86, 26, 18, rx=4, fill='#f2c45a', opacity=0.85))
    d.add(rect(88, 86, 26, 18, rx=4, fill='none', stroke='#8a6420', stroke_width=2))
    d.add(rect(52, 86, 26, 18, rx=4, fill='none', stroke='#8a6420', stroke_width=2))
    return d


def howto_use():
    # Drag an item, or tap it and then tap its place: the chosen item in the bar, ringed, and its
    # way to a padlock.
    d = Doc(200, 110)
    d.add(rect(136, 20, 46, 58, rx=6, fill='#5b6b78', stroke='#23303a', stroke_width=3))
    d.add(path('M146 22 V12 a13 13 0 0 1 26 0 V22', fill='none', stroke='#23303a', stroke_width=5))
    d.add(circle(159, 44, 6, fill='#23303a'))
    d.add(rect(156, 46, 6, 16, fill='#23303a'))
    d.add(rect(10, 84, 110, 22, rx=8, fill='#2b1d10', stroke='#8a6420', stroke_width=2))
    d.add(rect(22, 86, 26, 18, rx=4, fill='#f2c45a', opacity=0.9))
    d.add(rect(18, 82, 34, 26, rx=6, fill='none', stroke='#f2c45a', stroke_width=3))
    d.add(path('M44 78 Q 80 20 128 40', fill='none', stroke='#fff4cf', stroke_width=3, stroke_dasharray='6 5'))
    d.add(path('M120 32 L134 42 L118 48 Z', fill='#fff4cf'))
    d.add(circle(159, 44, 22, fill='none', stroke='#fff4cf', stroke_width=2, opacity=0.6))
    return d


def look():
    # The sign on a bar item that opens a view of its own: a dark magnifier on a small brass disc
    # in a light ring, to be read on the bar's dark well and on the item's picture alike.
    d = Doc(24, 24)
    brass_gradients(d)
    d.add(circle(12, 12.8, 11.2, fill='#1a0f07', opacity=0.45))
    d.add(circle(12, 12, 11, fill='#fff4cf'))
    d.add(circle(12, 12, 9.4, fill='url(#brass)', stroke='#3b2808', stroke_width=1.2))
    d.add(circle(10.4, 10.4, 4.3, fill='#cfe8f0', fill_opacity=0.55, stroke='#3b2808', stroke_width=2))
    d.add(line(13.6, 13.6, 17.4, 17.4, stroke='#3b2808', stroke_width=2.8, stroke_linecap='round'))
    return d


PICTURES = {
    'arrow_back': arrow_back,
    'arrow_left': arrow_left,
    'arrow_right': arrow_right,
    'bar4': bar4,
    'bar6': bar6,
    'bar_left': bar_left,
    'bar_right': bar_right,
    'book': book,
    'close': close,
    'dial': dial,
    'howto_look': howto_look,
    'howto_take': howto_take,
    'howto_use': howto_use,
    'look': look,
    'menu': menu,
    'outline': outline,
    'pause': pause,
    'resume': resume,
    'sound_off': sound_off,
    'sound_on': sound_on,
    'tap': tap,
    'tap_wait': tap_wait,
}
