# Draws the engine's shared play controls (arrows, bar, menu, dial, sound) into assets/engine/.
import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")))

from svgkit import Doc, el, save  # noqa: E402


def arrow_back():
    d = Doc(64, 64)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 32), ('cy', 34), ('r', 30), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 30), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'url(#brass)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M40 42 C 50 34, 46 20, 32 20 L 22 20 M 28 13 L 21 20 L 28 27'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M40 42 C 50 34, 46 20, 32 20 L 22 20 M 28 13 L 21 20 L 28 27'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1.7), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def arrow_left():
    d = Doc(56, 88)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('rect', [('x', 3), ('y', 5), ('width', 50), ('height', 82), ('rx', 25), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('rect', [('x', 3), ('y', 3), ('width', 50), ('height', 82), ('rx', 25), ('fill', 'url(#rim)')]))
    d.add(el('rect', [('x', 7), ('y', 7), ('width', 42), ('height', 74), ('rx', 21), ('fill', 'url(#brass)')]))
    d.add(el('path', [('d', 'M34 26 L20 44 L34 62'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 7), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M34 26 L20 44 L34 62'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 2.3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def arrow_right():
    d = Doc(56, 88)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('rect', [('x', 3), ('y', 5), ('width', 50), ('height', 82), ('rx', 25), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('rect', [('x', 3), ('y', 3), ('width', 50), ('height', 82), ('rx', 25), ('fill', 'url(#rim)')]))
    d.add(el('rect', [('x', 7), ('y', 7), ('width', 42), ('height', 74), ('rx', 21), ('fill', 'url(#brass)')]))
    d.add(el('path', [('d', 'M22 26 L36 44 L22 62'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 7), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M22 26 L36 44 L22 62'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 2.3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def bar4():
    d = Doc(500, 76)
    d.define('wood', el('linearGradient', [('id', 'wood'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#9a6a3e')]) +
        el('stop', [('offset', 0.45), ('stop-color', '#7a4c29')]) +
        el('stop', [('offset', 1), ('stop-color', '#4d2d16')])))
    d.define('well', el('linearGradient', [('id', 'well'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#1f130a')]) +
        el('stop', [('offset', 0.6), ('stop-color', '#35210f')]) +
        el('stop', [('offset', 1), ('stop-color', '#4a2f18')])))
    d.define('felt', el('linearGradient', [('id', 'felt'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#24361f')]) +
        el('stop', [('offset', 1), ('stop-color', '#2f4828')])))
    d.add(el('rect', [('x', 1), ('y', 3), ('width', 498), ('height', 72), ('rx', 16), ('fill', '#1a0f07'), ('opacity', 0.45)]))
    d.add(el('rect', [('x', 1), ('y', 1), ('width', 498), ('height', 72), ('rx', 16), ('fill', 'url(#wood)'), ('stroke', '#2e1b0d'), ('stroke-width', 2)]))
    d.add(el('path', [('d', 'M12 16 C 72 13, 152 19, 212 16'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M160 70 C 220 67, 300 73, 360 70'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M300 14 C 360 11, 440 17, 500 14'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M280 71 C 340 68, 420 74, 480 71'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M300 20 C 360 17, 440 23, 500 20'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('rect', [('x', 6), ('y', 4), ('width', 488), ('height', 5), ('rx', 2.5), ('fill', '#d9a56e'), ('opacity', 0.45)]))
    d.add(el('rect', [('x', 48), ('y', 7), ('width', 404), ('height', 62), ('rx', 11), ('fill', 'url(#well)')]))
    d.add(el('rect', [('x', 52), ('y', 11), ('width', 396), ('height', 54), ('rx', 8), ('fill', 'url(#felt)')]))
    d.add(el('rect', [('x', 52), ('y', 11), ('width', 396), ('height', 5), ('rx', 2.5), ('fill', '#000000'), ('opacity', 0.35)]))
    d.add(el('rect', [('x', 50), ('y', 66), ('width', 400), ('height', 3), ('rx', 1.5), ('fill', '#e0b07a'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 26), ('cy', 38), ('r', 27), ('fill', '#3a2211'), ('opacity', 0.55)]))
    d.add(el('circle', [('cx', 474), ('cy', 38), ('r', 27), ('fill', '#3a2211'), ('opacity', 0.55)]))
    return d


def bar6():
    d = Doc(700, 76)
    d.define('wood', el('linearGradient', [('id', 'wood'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#9a6a3e')]) +
        el('stop', [('offset', 0.45), ('stop-color', '#7a4c29')]) +
        el('stop', [('offset', 1), ('stop-color', '#4d2d16')])))
    d.define('well', el('linearGradient', [('id', 'well'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#1f130a')]) +
        el('stop', [('offset', 0.6), ('stop-color', '#35210f')]) +
        el('stop', [('offset', 1), ('stop-color', '#4a2f18')])))
    d.define('felt', el('linearGradient', [('id', 'felt'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#24361f')]) +
        el('stop', [('offset', 1), ('stop-color', '#2f4828')])))
    d.add(el('rect', [('x', 1), ('y', 3), ('width', 698), ('height', 72), ('rx', 16), ('fill', '#1a0f07'), ('opacity', 0.45)]))
    d.add(el('rect', [('x', 1), ('y', 1), ('width', 698), ('height', 72), ('rx', 16), ('fill', 'url(#wood)'), ('stroke', '#2e1b0d'), ('stroke-width', 2)]))
    d.add(el('path', [('d', 'M12 16 C 72 13, 152 19, 212 16'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M160 70 C 220 67, 300 73, 360 70'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M300 14 C 360 11, 440 17, 500 14'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M480 71 C 540 68, 620 74, 680 71'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M500 20 C 560 17, 640 23, 700 20'), ('fill', 'none'), ('stroke', '#3d2312'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('rect', [('x', 6), ('y', 4), ('width', 688), ('height', 5), ('rx', 2.5), ('fill', '#d9a56e'), ('opacity', 0.45)]))
    d.add(el('rect', [('x', 48), ('y', 7), ('width', 604), ('height', 62), ('rx', 11), ('fill', 'url(#well)')]))
    d.add(el('rect', [('x', 52), ('y', 11), ('width', 596), ('height', 54), ('rx', 8), ('fill', 'url(#felt)')]))
    d.add(el('rect', [('x', 52), ('y', 11), ('width', 596), ('height', 5), ('rx', 2.5), ('fill', '#000000'), ('opacity', 0.35)]))
    d.add(el('rect', [('x', 50), ('y', 66), ('width', 600), ('height', 3), ('rx', 1.5), ('fill', '#e0b07a'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 26), ('cy', 38), ('r', 27), ('fill', '#3a2211'), ('opacity', 0.55)]))
    d.add(el('circle', [('cx', 674), ('cy', 38), ('r', 27), ('fill', '#3a2211'), ('opacity', 0.55)]))
    return d


def bar_left():
    d = Doc(48, 48)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 24), ('cy', 25), ('r', 22), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 24), ('cy', 24), ('r', 22), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 24), ('cy', 24), ('r', 19), ('fill', 'url(#brass)')]))
    d.add(el('path', [('d', 'M29 14 L17 24 L29 34'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M29 14 L17 24 L29 34'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.6)]))
    return d


def bar_right():
    d = Doc(48, 48)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 24), ('cy', 25), ('r', 22), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 24), ('cy', 24), ('r', 22), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 24), ('cy', 24), ('r', 19), ('fill', 'url(#brass)')]))
    d.add(el('path', [('d', 'M19 14 L31 24 L19 34'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M19 14 L31 24 L19 34'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.6)]))
    return d


def book():
    d = Doc(64, 64)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 32), ('cy', 34), ('r', 30), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 30), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'url(#brass)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M32 22 C 27 18, 20 18, 16 20 V44 C 20 42, 27 42, 32 46 C 37 42, 44 42, 48 44 V20 C 44 18, 37 18, 32 22 Z M32 22 V46'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 3.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M32 22 C 27 18, 20 18, 16 20 V44 C 20 42, 27 42, 32 46 C 37 42, 44 42, 48 44 V20 C 44 18, 37 18, 32 22 Z M32 22 V46'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def close():
    d = Doc(64, 64)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 32), ('cy', 34), ('r', 30), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 30), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'url(#brass)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M22 22 L42 42 M42 22 L22 42'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M22 22 L42 42 M42 22 L22 42'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def dial():
    d = Doc(56, 56)
    d.define('frame', el('linearGradient', [('id', 'frame'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#c9a15a')]) +
        el('stop', [('offset', 1), ('stop-color', '#6d4f1c')])))
    d.define('face', el('linearGradient', [('id', 'face'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#fffaf0')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#f1e6cf')]) +
        el('stop', [('offset', 1), ('stop-color', '#d8c7a4')])))
    d.add(el('rect', [('x', 1), ('y', 2), ('width', 54), ('height', 54), ('rx', 10), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('rect', [('x', 1), ('y', 1), ('width', 54), ('height', 53), ('rx', 10), ('fill', 'url(#frame)')]))
    d.add(el('rect', [('x', 5), ('y', 5), ('width', 46), ('height', 45), ('rx', 7), ('fill', 'url(#face)')]))
    d.add(el('rect', [('x', 5), ('y', 5), ('width', 46), ('height', 4), ('rx', 2), ('fill', '#ffffff'), ('opacity', 0.7)]))
    d.add(el('path', [('d', 'M22 51 L28 46 L34 51 Z'), ('fill', '#6d4f1c')]))
    return d


def menu():
    d = Doc(64, 64)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 32), ('cy', 34), ('r', 30), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 30), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'url(#brass)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M20 23 H44 M20 32 H44 M20 41 H44'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 6), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M20 23 H44 M20 32 H44 M20 41 H44'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def pause():
    d = Doc(64, 64)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 32), ('cy', 34), ('r', 30), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 30), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'url(#brass)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M26 21 V43 M38 21 V43'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 7), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M26 21 V43 M38 21 V43'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 2.3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def resume():
    d = Doc(64, 64)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 32), ('cy', 34), ('r', 30), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 30), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'url(#brass)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M25 19 L46 32 L25 45 Z'), ('fill', '#4a3209'), ('stroke', '#4a3209'), ('stroke-width', 2), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M25 19 L46 32 L25 45 Z'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.45), ('stroke-linejoin', 'round'), ('transform', 'translate(-0.6,-0.6)')]))
    return d


def sound_off():
    d = Doc(64, 64)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 32), ('cy', 34), ('r', 30), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 30), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'url(#brass)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M17 27 H24 L33 19 V45 L24 37 H17 Z'), ('fill', '#4a3209'), ('stroke', '#4a3209'), ('stroke-width', 2), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M17 27 H24 L33 19 V45 L24 37 H17 Z'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.45), ('stroke-linejoin', 'round'), ('transform', 'translate(-0.6,-0.6)')]))
    d.add(el('path', [('d', 'M38 26 L48 38 M48 26 L38 38'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M38 26 L48 38 M48 26 L38 38'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def sound_on():
    d = Doc(64, 64)
    d.define('brass', el('radialGradient', [('id', 'brass'), ('cx', 0.38), ('cy', 0.32), ('r', 0.75)],
        el('stop', [('offset', 0), ('stop-color', '#fbe7a6')]) +
        el('stop', [('offset', 0.5), ('stop-color', '#d4a545')]) +
        el('stop', [('offset', 1), ('stop-color', '#8a6420')])))
    d.define('rim', el('linearGradient', [('id', 'rim'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', '#6b4a15')]) +
        el('stop', [('offset', 1), ('stop-color', '#3b2808')])))
    d.add(el('circle', [('cx', 32), ('cy', 34), ('r', 30), ('fill', '#1a0f07'), ('opacity', 0.4)]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 30), ('fill', 'url(#rim)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'url(#brass)')]))
    d.add(el('circle', [('cx', 32), ('cy', 32), ('r', 26), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.35)]))
    d.add(el('path', [('d', 'M17 27 H24 L33 19 V45 L24 37 H17 Z'), ('fill', '#4a3209'), ('stroke', '#4a3209'), ('stroke-width', 2), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M17 27 H24 L33 19 V45 L24 37 H17 Z'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1), ('opacity', 0.45), ('stroke-linejoin', 'round'), ('transform', 'translate(-0.6,-0.6)')]))
    d.add(el('path', [('d', 'M38 26 C 41 29, 41 35, 38 38 M42 21 C 48 27, 48 37, 42 43'), ('fill', 'none'), ('stroke', '#4a3209'), ('stroke-width', 3.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M38 26 C 41 29, 41 35, 38 38 M42 21 C 48 27, 48 37, 42 43'), ('fill', 'none'), ('stroke', '#fff4cf'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def tap():
    d = Doc(60, 60)
    d.define('glow', el('radialGradient', [('id', 'glow'), ('cx', 0.5), ('cy', 0.5), ('r', 0.5)],
        el('stop', [('offset', 0), ('stop-color', '#ffffff'), ('stop-opacity', 0)]) +
        el('stop', [('offset', 0.62), ('stop-color', '#fff6d8'), ('stop-opacity', 0.15)]) +
        el('stop', [('offset', 0.82), ('stop-color', '#ffe9a8'), ('stop-opacity', 0.85)]) +
        el('stop', [('offset', 1), ('stop-color', '#ffd56a'), ('stop-opacity', 0)])))
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 29), ('fill', 'url(#glow)')]))
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 22), ('fill', 'none'), ('stroke', '#ffffff'), ('stroke-width', 2.5), ('opacity', 0.9)]))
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
    'menu': menu,
    'pause': pause,
    'resume': resume,
    'sound_off': sound_off,
    'sound_on': sound_on,
    'tap': tap,
}


OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "engine"))


def main(out=OUT):
    for name, draw in PICTURES.items():
        save(os.path.join(out, name + ".svg"), draw())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else OUT)
