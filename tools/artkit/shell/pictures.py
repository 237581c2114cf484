# The shell's pictures: the selection screen and its cards, the home button, the pause panel,
# the intro, the ad break and the veil.
from svgkit import Doc
from tags import circle, ellipse, g, linear, path, radial, rect, stop


def adbreak():
    d = Doc(800, 480)
    d.define('bg', radial('bg',
        stop(0, '#2d3b63'),
        stop(1, '#0d1224'),
        cx=400, cy=220, r=480, gradientUnits='userSpaceOnUse'))
    d.define('glass', linear('glass',
        stop(0, '#dfe8f5', stop_opacity=0.5),
        stop(1, '#dfe8f5', stop_opacity=0.15),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('sand', linear('sand',
        stop(0, '#f3cf7c'),
        stop(1, '#c98f33'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.add(rect(width=800, height=480, fill='url(#bg)'))
    d.add(g(
        circle(120, 90, 2),
        circle(680, 120, 2.5),
        circle(90, 380, 2),
        circle(720, 400, 2),
        circle(250, 440, 1.5),
        circle(560, 60, 1.5),
        fill='#e0ae4c', opacity=0.25))
    d.add(g(
        rect(-34, -54, 68, 10, rx=4, fill='#b27d28'),
        rect(-34, 44, 68, 10, rx=4, fill='#b27d28'),
        path('M-26 -44 C -26 -14 -6 -8 -6 0 C -6 8 -26 14 -26 44 L26 44 C 26 14 6 8 6 0 C 6 -8 26 -14 26 -44 Z', fill='url(#glass)', stroke='#e8d3a0', stroke_width=2.5),
        path('M-18 -30 L18 -30 C 14 -16 4 -10 2 -2 L-2 -2 C -4 -10 -14 -16 -18 -30 Z', fill='url(#sand)'),
        path('M-1 0 L1 0 L1 40 L-1 40 Z', fill='#f3cf7c'),
        path('M-22 44 C -18 30 -8 26 0 24 C 8 26 18 30 22 44 Z', fill='url(#sand)'),
        transform='translate(400 108)'))
    d.add(circle(400, 396, 46, fill='#000000', opacity=0.25))
    return d


def button_brass():
    d = Doc(240, 80)
    d.define('brass', linear('brass',
        stop(0, '#f8d889'),
        stop(0.5, '#e0ae4c'),
        stop(1, '#b27d28'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('shine', linear('shine',
        stop(0, '#ffffff', stop_opacity=0.55),
        stop(1, '#ffffff', stop_opacity=0),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.add(rect(2, 6, 236, 72, rx=36, fill='#000000', opacity=0.28))
    d.add(rect(2, 2, 236, 72, rx=36, fill='url(#brass)', stroke='#7a5418', stroke_width=3))
    d.add(rect(14, 7, 212, 28, rx=14, fill='url(#shine)'))
    return d


def card_dunwhistle():
    d = Doc(230, 318)
    d.define('frame', linear('frame',
        stop(0, '#f3d48a'),
        stop(1, '#a8741f'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('sky', linear('sky',
        stop(0, '#6f86a8'),
        stop(1, '#c9d6e2'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('hill', linear('hill',
        stop(0, '#7fa35a'),
        stop(1, '#46693a'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('stone', linear('stone',
        stop(0, '#b9b2a2'),
        stop(1, '#7f7868'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('plate', linear('plate',
        stop(0, '#fbf3de'),
        stop(1, '#eadcb8'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.add(rect(0, 0, 230, 318, rx=22, fill='url(#frame)'))
    d.add(rect(3, 3, 224, 312, rx=20, fill='none', stroke='#fff3cf', stroke_width=2, opacity=0.7))
    d.add(rect(12, 12, 206, 206, rx=14, fill='url(#sky)'))
    d.add(path('M24 54 q14 -14 30 -4 q12 -10 26 0 q10 2 8 8 l-66 0 q-6 -2 2 -4 z', fill='#eef2f6', opacity=0.9))
    d.add(path('M140 36 q12 -10 24 -2 q10 -6 20 2 q6 4 0 6 l-46 0 q-4 -2 2 -6 z', fill='#eef2f6', opacity=0.8))
    d.add(g(
        path('M22 80 C 60 72 90 84 120 76 C 134 72 140 62 130 58 C 122 56 118 64 124 68'),
        path('M40 96 C 80 90 130 100 170 92'),
        path('M120 108 C 150 104 180 110 206 102 C 214 98 214 90 206 90'),
        stroke='#ffffff', stroke_width=2.5, fill='none', stroke_linecap='round', opacity=0.85))
    d.add(path('M12 206 L12 178 C 50 150 80 132 118 130 C 160 130 190 150 218 170 L218 206 Q218 218 206 218 L24 218 Q12 218 12 206 Z', fill='url(#hill)'))
    d.add(path('M30 180 C 60 162 90 152 118 150 C 150 150 176 160 204 176', stroke='#3b5a30', stroke_width=3, fill='none', opacity=0.6))
    d.add(g(
        path('M0 40 L0 8 L9 8 L9 0 L19 0 L19 8 L29 8 L29 0 L39 0 L39 8 L53 8 L53 0 L63 0 L63 8 L73 8 L73 0 L83 0 L83 8 L92 8 L92 40 Z', fill='url(#stone)', stroke='#4e483c', stroke_width=2, stroke_linejoin='round'),
        path('M30 40 L30 -14 L26 -14 L26 -22 L66 -22 L66 -14 L62 -14 L62 40 Z', fill='url(#stone)', stroke='#4e483c', stroke_width=2, stroke_linejoin='round'),
        path('M26 -22 l0 -6 l8 0 l0 6 M38 -22 l0 -6 l8 0 l0 6 M50 -22 l0 -6 l8 0 l0 6 M62 -22 l0 -6 l4 0', fill='#a39c8b', stroke='#4e483c', stroke_width=2),
        path('M38 40 L38 24 C 38 16 54 16 54 24 L54 40 Z', fill='#3a2f24'),
        rect(42, -8, 8, 12, rx=4, fill='#3a2f24'),
        rect(45, -58, 3, 32, fill='#3a2f24'),
        path('M48 -58 C 60 -54 68 -60 84 -54 L82 -42 C 68 -48 60 -42 48 -46 Z', fill='#c2402f', stroke='#7d2519', stroke_width=1.5),
        transform='translate(72 96)'))
    d.add(path('M150 196 q4 -14 8 0 M164 200 q3 -10 6 0 M40 198 q4 -14 8 0', stroke='#2f4a26', stroke_width=2.5, fill='none', stroke_linecap='round'))
    d.add(rect(12, 226, 206, 80, rx=14, fill='url(#plate)', stroke='#8c6a2f', stroke_width=1.5))
    return d


def card_kelpmoor():
    d = Doc(230, 318)
    d.define('frame', linear('frame',
        stop(0, '#f3d48a'),
        stop(1, '#a8741f'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('sky', linear('sky',
        stop(0, '#8cc3d8'),
        stop(1, '#dcefe9'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('sea', linear('sea',
        stop(0, '#2f7d92'),
        stop(1, '#1b4f66'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('moor', linear('moor',
        stop(0, '#8a7a4a'),
        stop(1, '#5d5a30'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('plate', linear('plate',
        stop(0, '#fbf3de'),
        stop(1, '#eadcb8'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.add(rect(0, 0, 230, 318, rx=22, fill='url(#frame)'))
    d.add(rect(3, 3, 224, 312, rx=20, fill='none', stroke='#fff3cf', stroke_width=2, opacity=0.7))
    d.add(rect(12, 12, 206, 206, rx=14, fill='url(#sky)'))
    d.add(circle(172, 52, 16, fill='#fff6d8'))
    d.add(path('M30 44 q10 -8 22 0 q8 -6 16 0 q-4 6 -38 0 z', fill='#ffffff', opacity=0.85))
    d.add(path('M12 120 L218 116 L218 170 L12 170 Z', fill='url(#sea)'))
    d.add(path('M20 134 q8 -4 16 0 t16 0 M110 142 q8 -4 16 0 t16 0 M60 154 q8 -4 16 0 t16 0 M160 130 q8 -4 16 0 t16 0', stroke='#bfe6ee', stroke_width=2, fill='none', stroke_linecap='round'))
    d.add(path('M12 150 C 60 138 110 146 150 156 C 180 164 200 160 218 158 L218 206 Q218 218 206 218 L24 218 Q12 218 12 206 Z', fill='url(#moor)'))
    d.add(rect(62, 108, 92, 60, fill='#e9e1cf', stroke='#5b4a35', stroke_width=2))
    d.add(path('M52 112 L108 70 L164 112 Z', fill='#6b5338', stroke='#3e2f1e', stroke_width=2, stroke_linejoin='round'))
    d.add(rect(128, 74, 12, 22, fill='#7a6a5a'))
    d.add(path('M132 70 q6 -10 0 -18 q-6 -8 2 -16', stroke='#d7dde0', stroke_width=4, fill='none', stroke_linecap='round', opacity=0.8))
    d.add(rect(98, 132, 20, 36, fill='#4a6b74', stroke='#2d3f44', stroke_width=2))
    d.add(circle(113, 151, 2, fill='#e0ae4c'))
    d.add(rect(72, 122, 18, 16, fill='#ffd88a', stroke='#5b4a35', stroke_width=2))
    d.add(rect(128, 122, 18, 16, fill='#ffd88a', stroke='#5b4a35', stroke_width=2))
    d.add(g(
        path('M62 106 q-4 10 2 18 q5 8 0 16'),
        path('M76 96 q-5 10 1 18 q4 7 -1 14'),
        path('M140 96 q5 10 -1 18 q-4 7 1 14'),
        path('M154 106 q4 10 -2 18 q-5 8 0 16'),
        stroke='#2e6b3a', stroke_width=4, fill='none', stroke_linecap='round'))
    d.add(g(
        path('M63 110 q-2 8 2 14'),
        path('M153 110 q2 8 -2 14'),
        stroke='#4f9a54', stroke_width=2, fill='none', stroke_linecap='round'))
    d.add(path('M26 200 q4 -16 8 0 M40 204 q3 -12 6 0 M182 198 q4 -16 8 0 M196 204 q3 -12 6 0', stroke='#3f4a22', stroke_width=2.5, fill='none', stroke_linecap='round'))
    d.add(rect(12, 226, 206, 80, rx=14, fill='url(#plate)', stroke='#8c6a2f', stroke_width=1.5))
    return d


def card_pogwarren():
    d = Doc(230, 318)
    d.define('frame', linear('frame',
        stop(0, '#f3d48a'),
        stop(1, '#a8741f'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('sky', linear('sky',
        stop(0, '#f2b27a'),
        stop(1, '#f8dcb0'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('turf', linear('turf',
        stop(0, '#8fae5a'),
        stop(1, '#6b8a44'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('earth', linear('earth',
        stop(0, '#8a5f3a'),
        stop(1, '#5a3b22'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('glow', radial('glow',
        stop(0, '#ffd98a'),
        stop(1, '#c98a3c'),
        cx=115, cy=178, r=40, gradientUnits='userSpaceOnUse'))
    d.define('plate', linear('plate',
        stop(0, '#fbf3de'),
        stop(1, '#eadcb8'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.add(rect(0, 0, 230, 318, rx=22, fill='url(#frame)'))
    d.add(rect(3, 3, 224, 312, rx=20, fill='none', stroke='#fff3cf', stroke_width=2, opacity=0.7))
    d.add(rect(12, 12, 206, 206, rx=14, fill='url(#sky)'))
    d.add(circle(46, 46, 14, fill='#fff1cf', opacity=0.9))
    d.add(path('M12 206 L12 110 C 50 74 86 62 116 62 C 150 62 184 76 218 104 L218 206 Q218 218 206 218 L24 218 Q12 218 12 206 Z', fill='url(#earth)'))
    d.add(path('M12 110 C 50 74 86 62 116 62 C 150 62 184 76 218 104 L218 116 C 184 88 150 76 116 76 C 86 76 50 88 12 122 Z', fill='url(#turf)'))
    d.add(g(
        path('M112 52 L110 34 C 100 26 90 26 82 20 M110 38 C 118 28 128 24 138 18 M110 44 C 102 40 96 40 90 36', stroke='#4a3422', stroke_width=5, fill='none', stroke_linecap='round'),
        circle(82, 18, 10, fill='#5f8a3e'),
        circle(138, 16, 11, fill='#5f8a3e'),
        circle(110, 16, 13, fill='#6f9a48'),
        circle(92, 32, 8, fill='#5f8a3e'),
        circle(126, 28, 8, fill='#6f9a48'),
        transform='translate(0 14)'))
    d.add(path('M112 76 C 108 96 96 104 84 112 M114 76 C 120 94 134 102 150 106 M113 80 L116 104', stroke='#3b2816', stroke_width=3, fill='none', stroke_linecap='round', opacity=0.8))
    d.add(path('M40 128 C 60 140 70 160 92 172 M190 126 C 170 140 160 160 140 172', stroke='#3a2414', stroke_width=14, fill='none', stroke_linecap='round'))
    d.add(ellipse(115, 180, 38, 22, fill='url(#glow)', stroke='#3a2414', stroke_width=4))
    d.add(ellipse(40, 122, 10, 8, fill='#2a1a0e'))
    d.add(ellipse(190, 120, 10, 8, fill='#2a1a0e'))
    d.add(g(
        ellipse(12, 20, 14, 10),
        circle(24, 12, 7),
        ellipse(22, 0, 3, 9, transform='rotate(-12 22 0)'),
        ellipse(28, 1, 3, 9, transform='rotate(14 28 1)'),
        circle(0, 18, 4, fill='#ffffff'),
        transform='translate(104 164)', fill='#d9cbb4', stroke='#5a4632', stroke_width=1.5))
    d.add(circle(127, 175, 1.4, fill='#2a1a0e'))
    d.add(g(
        circle(60, 196, 3),
        circle(178, 192, 4),
        circle(160, 204, 2.5),
        circle(36, 170, 2.5),
        fill='#c2a57a', opacity=0.7))
    d.add(rect(12, 226, 206, 80, rx=14, fill='url(#plate)', stroke='#8c6a2f', stroke_width=1.5))
    return d


def home():
    d = Doc(64, 64)
    d.define('face', radial('face',
        stop(0, '#fbe4a6'),
        stop(0.6, '#e0ae4c'),
        stop(1, '#a8721f'),
        cx=26, cy=22, r=40, gradientUnits='userSpaceOnUse'))
    d.add(circle(32, 34, 29, fill='#000000', opacity=0.3))
    d.add(circle(32, 32, 29, fill='url(#face)', stroke='#6e4a14', stroke_width=3))
    d.add(circle(32, 32, 23, fill='none', stroke='#fff4d4', stroke_width=1.5, opacity=0.6))
    d.add(path('M15 32 L32 17 L49 32', fill='none', stroke='#2a2113', stroke_width=5, stroke_linecap='round', stroke_linejoin='round'))
    d.add(path('M20 30 L20 47 L28 47 L28 38 L36 38 L36 47 L44 47 L44 30', fill='#2a2113'))
    return d


def intro():
    d = Doc(800, 480)
    d.define('sky', linear('sky',
        stop(0, '#0f1630'),
        stop(0.6, '#1f2a52'),
        stop(1, '#4e4470'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('halo', radial('halo',
        stop(0, '#f5d48a', stop_opacity=0.2),
        stop(0.5, '#f5d48a', stop_opacity=0.05),
        stop(1, '#f5d48a', stop_opacity=0),
        cx=400, cy=190, r=300, gradientUnits='userSpaceOnUse'))
    d.define('hillFar', linear('hillFar',
        stop(0, '#3b3f63'),
        stop(1, '#2a2d4a'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('hillNear', linear('hillNear',
        stop(0, '#1d2138'),
        stop(1, '#11142a'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('window', linear('window',
        stop(0, '#ffe6a3'),
        stop(1, '#f0a848'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.add(rect(width=800, height=480, fill='url(#sky)'))
    d.add(rect(width=800, height=480, fill='url(#halo)'))
    d.add(g(
        circle(62, 64, 1.6, opacity=0.8),
        circle(140, 110, 1.2, opacity=0.6),
        circle(228, 58, 1.8, opacity=0.9),
        circle(310, 92, 1, opacity=0.5),
        circle(508, 70, 1.4, opacity=0.7),
        circle(590, 118, 1, opacity=0.5),
        circle(660, 56, 1.8, opacity=0.9),
        circle(742, 96, 1.3, opacity=0.7),
        circle(700, 160, 1, opacity=0.4),
        circle(96, 170, 1, opacity=0.4),
        fill='#fff8e6'))
    d.add(circle(668, 128, 26, fill='#f3e7c4', opacity=0.9))
    d.add(circle(680, 120, 24, fill='#18224a'))
    d.add(path('M0 380 C 120 330 220 350 330 372 C 430 392 520 340 640 336 C 720 334 770 352 800 360 L800 480 L0 480 Z', fill='url(#hillFar)'))
    d.add(g(
        path('M0 40 L0 14 L30 -8 L60 14 L60 40 Z', fill='#15192e'),
        rect(20, 18, 12, 12, fill='url(#window)'),
        path('M6 12 l0 10 M14 6 l0 12 M46 6 l0 12 M54 12 l0 10', stroke='#2f5b46', stroke_width=2.5, stroke_linecap='round'),
        transform='translate(92 352)'))
    d.add(g(
        path('M0 44 L0 8 L10 8 L10 0 L20 0 L20 8 L34 8 L34 0 L44 0 L44 8 L58 8 L58 0 L68 0 L68 8 L78 8 L78 44 Z'),
        rect(33, -30, 3, 30),
        path('M36 -30 C 46 -27 50 -24 60 -25 L58 -16 C 50 -15 46 -18 36 -20 Z', fill='#c9893a'),
        rect(34, 22, 10, 22, fill='url(#window)', opacity=0.9),
        transform='translate(520 300)', fill='#191d34'))
    d.add(path('M0 420 C 140 392 260 400 400 418 C 540 436 660 404 800 396 L800 480 L0 480 Z', fill='url(#hillNear)'))
    d.add(g(
        path('M-22 26 C -22 4 -12 -6 0 -6 C 12 -6 22 4 22 26 Z', fill='#0a0c19'),
        path('M-14 26 C -14 10 -8 2 0 2 C 8 2 14 10 14 26 Z', fill='url(#window)', opacity=0.75),
        path('M-40 -8 C -30 -30 -12 -40 6 -44 M6 -44 C 20 -60 26 -70 22 -84 M6 -44 C 26 -48 40 -44 52 -56', stroke='#0a0c19', stroke_width=5, fill='none', stroke_linecap='round'),
        transform='translate(690 420)'))
    d.add(g(
        path('M0 -32 C 16 -32 24 -22 24 -10 L24 14 C 24 26 14 32 0 32 C -14 32 -24 26 -24 14 L-24 -10 C -24 -22 -16 -32 0 -32 Z', fill='#b8862f', stroke='#5e4113', stroke_width=2.5),
        path('M0 -28 C 13 -28 20 -20 20 -10 L20 -4 L-20 -4 L-20 -10 C -20 -20 -13 -28 0 -28 Z', fill='#f2cd7a', opacity=0.55),
        circle(0, -6, 7, fill='#1a1208'),
        path('M-4 -2 L4 -2 L7 18 L-7 18 Z', fill='#1a1208'),
        circle(0, -23, 2.2, fill='#5e4113'),
        circle(0, 26, 2.2, fill='#5e4113'),
        transform='translate(400 86)'))
    d.add(g(
        circle(-38, -10, 9),
        circle(20, -86, 11),
        circle(8, -78, 9),
        circle(54, -58, 9),
        circle(44, -64, 7),
        transform='translate(690 420)', fill='#0a0c19'))
    return d


def pause_panel():
    d = Doc(340, 300)
    d.define('panel', linear('panel',
        stop(0, '#2a3658'),
        stop(1, '#18203a'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('brass', linear('brass',
        stop(0, '#f8d889'),
        stop(1, '#b27d28'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.add(rect(4, 10, 332, 286, rx=28, fill='#000000', opacity=0.35))
    d.add(rect(4, 4, 332, 286, rx=28, fill='url(#panel)', stroke='url(#brass)', stroke_width=4))
    d.add(rect(14, 14, 312, 266, rx=20, fill='none', stroke='#e0ae4c', stroke_width=1, opacity=0.35))
    d.add(circle(170, 62, 36, fill='url(#brass)', stroke='#6e4a14', stroke_width=3))
    d.add(rect(155, 44, 10, 36, rx=4, fill='#2a2113'))
    d.add(rect(175, 44, 10, 36, rx=4, fill='#2a2113'))
    return d


def select():
    d = Doc(800, 480)
    d.define('wall', linear('wall',
        stop(0, '#131c35'),
        stop(1, '#2a2843'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.define('lamp1', radial('lamp1',
        stop(0, '#f5d48a', stop_opacity=0.16),
        stop(1, '#f5d48a', stop_opacity=0),
        cx=140, cy=110, r=190, gradientUnits='userSpaceOnUse'))
    d.define('lamp2', radial('lamp2',
        stop(0, '#f5d48a', stop_opacity=0.16),
        stop(1, '#f5d48a', stop_opacity=0),
        cx=400, cy=110, r=190, gradientUnits='userSpaceOnUse'))
    d.define('lamp3', radial('lamp3',
        stop(0, '#f5d48a', stop_opacity=0.16),
        stop(1, '#f5d48a', stop_opacity=0),
        cx=660, cy=110, r=190, gradientUnits='userSpaceOnUse'))
    d.define('shelf', linear('shelf',
        stop(0, '#8a5a32'),
        stop(1, '#4a2e18'),
        x1='0%', y1='0%', x2='0%', y2='100%'))
    d.add(rect(0, 0, 800, 480, fill='url(#wall)'))
    d.add(g(
        path('M0 70 L800 70 M0 150 L800 150 M0 230 L800 230 M0 310 L800 310 M0 390 L800 390'),
        stroke='#e0ae4c', stroke_width=1, opacity=0.07))
    d.add(rect(0, 0, 800, 480, fill='url(#lamp1)'))
    d.add(rect(0, 0, 800, 480, fill='url(#lamp2)'))
    d.add(rect(0, 0, 800, 480, fill='url(#lamp3)'))
    d.add(path('M230 106 L300 106 M500 106 L570 106', stroke='#e0ae4c', stroke_width=2, stroke_linecap='round', opacity=0.7))
    d.add(circle(222, 106, 3, fill='#e0ae4c', opacity=0.7))
    d.add(circle(578, 106, 3, fill='#e0ae4c', opacity=0.7))
    d.add(rect(0, 440, 800, 40, fill='#0c1122', opacity=0.55))
    d.add(rect(8, 430, 784, 16, rx=4, fill='url(#shelf)'))
    d.add(rect(8, 430, 784, 3, rx=1.5, fill='#c08a55', opacity=0.8))
    d.add(rect(30, 446, 10, 30, fill='#3a2414'))
    d.add(rect(760, 446, 10, 30, fill='#3a2414'))
    return d


def slot():
    d = Doc(800, 480)
    d.define('bg', radial('bg',
        stop(0, '#2b3a5c'),
        stop(1, '#101527'),
        cx=400, cy=250, r=460, gradientUnits='userSpaceOnUse'))
    d.add(rect(width=800, height=480, fill='url(#bg)'))
    d.add(g(
        path('M-46 70 L-46 -10 C -46 -46 -24 -64 0 -64 C 24 -64 46 -46 46 -10 L46 70 Z', fill='none', stroke='#e0ae4c', stroke_width=4),
        path('M-32 70 L-32 -6 C -32 -34 -16 -48 0 -48 C 16 -48 32 -34 32 -6 L32 70', fill='#1a2240', stroke='#8c7a55', stroke_width=2),
        rect(14, 6, 22, 8, rx=4, fill='#e0ae4c'),
        circle(18, 10, 5, fill='#e0ae4c'),
        transform='translate(400 170)', opacity=0.55))
    return d


def veil():
    d = Doc(800, 480)
    d.define('edge', radial('edge',
        stop(0, '#05080f', stop_opacity=0),
        stop(1, '#05080f', stop_opacity=0.35),
        cx=400, cy=240, r=470, gradientUnits='userSpaceOnUse'))
    d.add(rect(0, 0, 800, 480, fill='#0a0f1c', fill_opacity=0.74))
    d.add(rect(0, 0, 800, 480, fill='url(#edge)'))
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
