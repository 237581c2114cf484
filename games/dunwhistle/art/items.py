# What the player carries (item_*) and the close views of items (zoom_*).
from palette import P
from svgkit import Doc, soft_shadow
from tags import circle, ellipse, line, linear, path, polygon, radial, rect, stop


def item_axe1():
    d = Doc(100, 100)
    d.add(line(30, 88, 66, 22, stroke=P.WOOD, stroke_width=9, stroke_linecap='round'))
    d.add(path('M52,12 C72,6 88,18 90,36 C78,34 68,40 64,46 Z', fill='#c9ced4', stroke='#3c4248', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(line(30, 88, 66, 22, stroke=P.WOOD_LIGHT, stroke_width=4, stroke_linecap='round'))
    return d


def item_ball1():
    d = Doc(100, 100)
    d.define('bg', radial('bg',
        stop(0, P.GOLD_LIGHT),
        stop(1, '#a8741e'),
        cx=0.4, cy=0.35, r=0.6))
    d.add(circle(50, 52, 40, fill='url(#bg)', stroke='#5a3e10', stroke_width=3))
    d.add(path('M12,52 C30,64 70,64 88,52', fill='none', stroke='#5a3e10', stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M50,12 C36,30 36,74 50,92', fill='none', stroke='#5a3e10', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(circle(36, 38, 7, fill='#fff4c8', fill_opacity=0.7))
    # Its two vents, as the close-up shows them: the globe opens into a view of its own.
    d.add(circle(36, 70, 8, fill='#2a1a06', stroke='#4a2e08', stroke_width=2))
    d.add(circle(64, 70, 8, fill='#2a1a06', stroke='#4a2e08', stroke_width=2))
    # A glint on its shoulder: something to look at closely.
    d.add(path('M74,14 L77,24 L87,27 L77,30 L74,40 L71,30 L61,27 L71,24 Z', fill='#fffbe6', stroke='#a8741e', stroke_width=1.5, stroke_linejoin='round'))
    return d


def item_cap1():
    d = Doc(100, 100)
    d.define('c1', linear('c1',
        stop(0, '#f6e08a'),
        stop(1, '#b08a28'),
        x1=0, y1=0, x2=0, y2=1))
    d.add(path('M18,70 C18,30 82,30 82,70 Z', fill='url(#c1)', stroke='#6e5008', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(rect(14, 68, 72, 14, fill='#b08a28', rx=4, stroke='#6e5008', stroke_width=3))
    d.add(circle(50, 30, 6, fill='#f6e08a', stroke='#6e5008', stroke_width=2))
    return d


def item_cap2():
    d = Doc(100, 100)
    d.define('c2', linear('c2',
        stop(0, '#f0a070'),
        stop(1, '#9a4620'),
        x1=0, y1=0, x2=0, y2=1))
    d.add(polygon('50,10 80,72 20,72', fill='url(#c2)', stroke='#5a2a10', stroke_width=3, stroke_linejoin='round'))
    d.add(rect(14, 70, 72, 14, fill='#a4532a', rx=4, stroke='#5a2a10', stroke_width=3))
    d.add(ellipse(50, 50, 18, 5, fill='none', stroke='#f2c2a0', stroke_width=3))
    return d


# The great gate's key, in bright steel with a brass bow, so it stands out in the dark of the
# strongbox and in the bar.
def item_key1():
    d = Doc(100, 100)
    d.add(circle(28, 50, 18, fill='none', stroke=P.IRON_DARK, stroke_width=11))
    d.add(circle(28, 50, 18, fill='none', stroke=P.BRASS, stroke_width=6))
    d.add(path('M16,40 C20,34 28,32 34,34', fill='none', stroke='#fff2c0', stroke_width=2.5, stroke_linecap='round'))
    d.add(rect(44, 45, 46, 10, fill='#c9ced4', rx=3, stroke=P.IRON_DARK, stroke_width=2))
    d.add(rect(70, 55, 8, 16, fill='#c9ced4', rx=2, stroke=P.IRON_DARK, stroke_width=2))
    d.add(rect(82, 55, 8, 12, fill='#c9ced4', rx=2, stroke=P.IRON_DARK, stroke_width=2))
    d.add(line(47, 47.5, 86, 47.5, stroke=P.WHITE, stroke_width=2, stroke_linecap='round', opacity=0.6))
    return d


def item_paper1():
    d = Doc(100, 100)
    d.add(rect(22, 14, 56, 72, fill='#f1e3bd', rx=4, stroke='#cdb886', stroke_width=3))
    d.add(ellipse(50, 14, 30, 8, fill='#e2cf9c', stroke='#cdb886', stroke_width=3))
    d.add(ellipse(50, 86, 30, 8, fill='#e2cf9c', stroke='#cdb886', stroke_width=3))
    d.add(line(32, 30, 68, 30, stroke='#8a7650', stroke_width=3, stroke_linecap='round'))
    d.add(line(32, 40, 68, 40, stroke='#8a7650', stroke_width=3, stroke_linecap='round'))
    d.add(line(32, 50, 68, 50, stroke='#8a7650', stroke_width=3, stroke_linecap='round'))
    d.add(circle(50, 66, 10, fill='#b52a1e', stroke='#6e1208', stroke_width=2))
    return d


def item_paper2():
    d = Doc(100, 100)
    d.add(polygon('14,22 50,12 86,22 86,84 50,92 14,84', fill='#dfe6ea', stroke='#5a6e7e', stroke_width=3, stroke_linejoin='round'))
    d.add(line(50, 12, 50, 92, stroke='#8a9eae', stroke_width=2, stroke_linecap='round'))
    d.add(path('M22,40 L40,34 M22,52 L40,48 M60,36 L78,40 M60,50 L78,54', fill='none', stroke='#5a6e7e', stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    d.add(circle(50, 70, 10, fill='#2f64b0', stroke='#16345e', stroke_width=2))
    return d


def item_rect1():
    d = Doc(100, 100)
    d.add(rect(14, 8, 72, 84, fill='#6e2314', rx=8))
    d.add(rect(18, 10, 64, 76, fill='#d2553d', rx=6, stroke='#6e2314', stroke_width=3))
    d.add(circle(50, 48, 15, fill='#fbf8ef'))
    d.add(line(70, 48, 78, 48, stroke='#fbf8ef', stroke_width=4, stroke_linecap='round'))
    d.add(line(64.14213562373095, 62.14213562373095, 69.79898987322333, 67.79898987322332, stroke='#fbf8ef', stroke_width=4, stroke_linecap='round'))
    d.add(line(50, 68, 50, 76, stroke='#fbf8ef', stroke_width=4, stroke_linecap='round'))
    d.add(line(35.85786437626905, 62.14213562373095, 30.201010126776673, 67.79898987322333, stroke='#fbf8ef', stroke_width=4, stroke_linecap='round'))
    d.add(line(30, 48, 22, 48, stroke='#fbf8ef', stroke_width=4, stroke_linecap='round'))
    d.add(line(35.85786437626905, 33.85786437626905, 30.201010126776666, 28.201010126776673, stroke='#fbf8ef', stroke_width=4, stroke_linecap='round'))
    d.add(line(49.99999999999999, 28, 49.99999999999999, 20, stroke='#fbf8ef', stroke_width=4, stroke_linecap='round'))
    d.add(line(64.14213562373095, 33.85786437626905, 69.79898987322332, 28.201010126776666, stroke='#fbf8ef', stroke_width=4, stroke_linecap='round'))
    return d


def item_rect2():
    d = Doc(100, 100)
    d.add(rect(14, 8, 72, 84, fill='#1f4d1c', rx=8))
    d.add(rect(18, 10, 64, 76, fill='#4f9e4a', rx=6, stroke='#1f4d1c', stroke_width=3))
    d.add(path('M50,20 C72,34 70,62 50,76 C30,62 28,34 50,20 Z', fill='#dff2c8', stroke='#1f4d1c', stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
    d.add(line(50, 26, 50, 74, stroke='#1f4d1c', stroke_width=3, stroke_linecap='round'))
    return d


def item_rect3():
    d = Doc(100, 100)
    d.add(rect(14, 8, 72, 84, fill='#142f5c', rx=8))
    d.add(rect(18, 10, 64, 76, fill='#3a6fb8', rx=6, stroke='#142f5c', stroke_width=3))
    d.add(path('M24,40 C32,30 40,30 48,40 C56,50 64,50 76,40 M24,60 C32,50 40,50 48,60 C56,70 64,70 76,60', fill='none', stroke='#e6f0ff', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'))
    return d


def item_rect4():
    d = Doc(100, 100)
    d.add(rect(14, 8, 72, 84, fill='#6e5008', rx=8))
    d.add(rect(18, 10, 64, 76, fill='#e0b030', rx=6, stroke='#6e5008', stroke_width=3))
    d.add(polygon('50.0,24.0 56.47,41.1 74.73,41.97 60.46,53.4 65.28,71.03 50.0,61.0 34.72,71.03 39.54,53.4 25.27,41.97 43.53,41.1', fill='#fff6d0', stroke='#6e5008', stroke_width=2, stroke_linejoin='round'))
    return d


def item_round1():
    d = Doc(100, 100)
    d.add(circle(50, 52, 42, fill='#243c52'))
    d.add(circle(50, 48, 40, fill='#6a8fb0', stroke='#243c52', stroke_width=3))
    d.add(path('M50,48 C50,42 58,42 58,49 C58,58 44,60 42,49 C40,36 62,32 66,48 C70,66 40,72 34,52', fill='none', stroke='#eaf2fa', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    return d


def item_round2():
    d = Doc(100, 100)
    d.add(circle(50, 52, 42, fill='#6a3a08'))
    d.add(circle(50, 48, 40, fill='#d48a2c', stroke='#6a3a08', stroke_width=3))
    d.add(circle(50, 32, 7, fill='#fff0d0'))
    d.add(circle(36, 58, 7, fill='#fff0d0'))
    d.add(circle(64, 58, 7, fill='#fff0d0'))
    return d


def item_round3():
    d = Doc(100, 100)
    d.add(circle(50, 52, 42, fill='#6a655a'))
    d.add(circle(50, 48, 40, fill='#eeeadf', stroke='#6a655a', stroke_width=3))
    d.add(ellipse(50, 48, 24, 14, fill='none', stroke='#3a352c', stroke_width=5))
    d.add(circle(50, 48, 7, fill='#3a352c'))
    return d


def zoom_ball1():
    d = Doc(800, 480)
    d.add(rect(0, 0, 800, 480, fill='#2c2430'))
    # A lamp's light on the cloth behind the globe, and the globe's soft shadow under it.
    d.add(ellipse(400, 230, 330, 230, fill=d.rad('cloth_light', [(0, '#f0cf7a', 0.22), (1, '#f0cf7a', 0)])))
    d.add(soft_shadow(400, 392, 200, 22, strength=0.5))
    d.add(path('M0,0 L800,0 L800,60 C600,90 200,90 0,60 Z', fill='#3a2e40'))
    return d


# A note's page, below the clock and home and left of the menu and close buttons: parchment with
# its light falling from the upper left, darker along its edges.
def _page(d):
    outline = 'M104,110 C300,98 500,118 700,106 L706,388 C500,400 300,380 98,394 Z'
    return [path('M110,118 C300,106 500,126 708,114 L714,396 C500,408 300,388 104,402 Z', fill='#000000', opacity=0.35),
            path(outline, fill='#f1e3bd', stroke='#cdb886', stroke_width=8, stroke_linecap='round', stroke_linejoin='round'),
            path(outline, fill=d.rad('page_light', [(0, '#fffaf0', 0.45), (0.7, '#fffaf0', 0), (1, '#8a6a3a', 0.3)], cx=0.35, cy=0.3, r=0.8))]


def zoom_paper1():
    d = Doc(800, 480)
    d.add(rect(0, 0, 800, 480, fill='#2a211a'))
    d.add(*_page(d))
    return d


def zoom_paper2():
    d = Doc(800, 480)
    d.add(rect(0, 0, 800, 480, fill='#2a211a'))
    d.add(*_page(d))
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
