# The clue symbols the dial locks are read with.
from palette import P
from svgkit import Doc, el


def sym_digit1():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'translate(14,5) scale(1)')],
        el('path', [('d', 'M9,11 L17,4 L17,46 M9,46 L25,46'), ('fill', 'none'), ('stroke', '#2b2118'), ('stroke-width', 6.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_digit2():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'translate(14,5) scale(1)')],
        el('path', [('d', 'M5,14 C5,1 27,1 27,14 C27,25 5,33 5,46 L27,46'), ('fill', 'none'), ('stroke', '#2b2118'), ('stroke-width', 6.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_digit3():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'translate(14,5) scale(1)')],
        el('path', [('d', 'M5,9 C9,2 27,1 27,13 C27,21 19,24 13,24 C20,24 28,27 28,36 C28,49 8,50 4,42'), ('fill', 'none'), ('stroke', '#2b2118'), ('stroke-width', 6.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_digit4():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'translate(14,5) scale(1)')],
        el('path', [('d', 'M21,46 L21,4 L3,32 L29,32'), ('fill', 'none'), ('stroke', '#2b2118'), ('stroke-width', 6.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_digit5():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'translate(14,5) scale(1)')],
        el('path', [('d', 'M26,4 L8,4 L6,22 C12,18 28,18 28,33 C28,47 9,50 4,42'), ('fill', 'none'), ('stroke', '#2b2118'), ('stroke-width', 6.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_digit6():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'translate(14,5) scale(1)')],
        el('path', [('d', 'M24,5 C10,6 4,20 4,32 C4,44 11,47 16,47 C25,47 28,40 28,34 C28,26 22,21 16,21 C10,21 6,25 4,30'), ('fill', 'none'), ('stroke', '#2b2118'), ('stroke-width', 6.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_digit7():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'translate(14,5) scale(1)')],
        el('path', [('d', 'M4,4 L28,4 L12,46'), ('fill', 'none'), ('stroke', '#2b2118'), ('stroke-width', 6.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_digit8():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'translate(14,5) scale(1)')],
        el('path', [('d', 'M16,24 C6,24 6,4 16,4 C26,4 26,24 16,24 C4,24 4,46 16,46 C28,46 28,24 16,24 Z'), ('fill', 'none'), ('stroke', '#2b2118'), ('stroke-width', 6.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_digit9():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'translate(14,5) scale(1)')],
        el('path', [('d', 'M28,18 C27,24 22,27 16,27 C9,27 4,22 4,15 C4,8 9,4 16,4 C24,4 28,10 28,18 C28,32 22,45 8,46'), ('fill', 'none'), ('stroke', '#2b2118'), ('stroke-width', 6.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_pennant1():
    d = Doc(50, 90)
    d.add(el('rect', [('x', 21), ('y', 4), ('width', 8), ('height', 84), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('circle', [('cx', 25), ('cy', 5), ('r', 5), ('fill', P.BRASS), ('stroke', '#9c7426'), ('stroke-width', 1.5)]))
    d.add(el('path', [('d', 'M29,50 C33,58 31,70 36,84 L29,84 Z'), ('fill', '#9a948a'), ('stroke', '#4a4640'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M21,50 C17,58 19,70 14,84 L21,84 Z'), ('fill', '#9a948a'), ('stroke', '#4a4640'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def sym_pennant2():
    d = Doc(50, 90)
    d.add(el('rect', [('x', 21), ('y', 4), ('width', 8), ('height', 84), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('circle', [('cx', 25), ('cy', 5), ('r', 5), ('fill', P.BRASS), ('stroke', '#9c7426'), ('stroke-width', 1.5)]))
    d.add(el('path', [('d', 'M29,8 C38,4 42,14 48,10 L43,24 L48,38 C42,34 36,42 29,38 Z'), ('fill', '#c8402e'), ('stroke', '#6e1d12'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def sym_shape1():
    d = Doc(60, 60)
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 20), ('fill', '#c8402e'), ('stroke', '#6e1d12'), ('stroke-width', 3)]))
    return d


def sym_shape2():
    d = Doc(60, 60)
    d.add(el('rect', [('x', 11), ('y', 11), ('width', 38), ('height', 38), ('fill', '#2f64b0'), ('rx', 3), ('stroke', '#15305a'), ('stroke-width', 3)]))
    return d


def sym_shape3():
    d = Doc(60, 60)
    d.add(el('polygon', [('points', '30,7 53,50 7,50'), ('fill', '#3c9a48'), ('stroke', '#1d4d24'), ('stroke-width', 3), ('stroke-linejoin', 'round')]))
    return d


def sym_shape4():
    d = Doc(60, 60)
    d.add(el('polygon', [('points', '30.0,8.0 35.88,23.91 52.83,24.58 39.51,35.09 44.11,51.42 30.0,42.0 15.89,51.42 20.49,35.09 7.17,24.58 24.12,23.91'), ('fill', '#e8b52a'), ('stroke', '#7a5a0c'), ('stroke-width', 2.5), ('stroke-linejoin', 'round')]))
    return d


def sym_sky1():
    d = Doc(60, 60)
    d.add(el('line', [('x1', 45), ('y1', 30), ('x2', 56), ('y2', 30), ('stroke', '#d88a12'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 40.60660171779821), ('y1', 40.60660171779821), ('x2', 48.38477631085024), ('y2', 48.384776310850235), ('stroke', '#d88a12'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 45), ('x2', 30), ('y2', 56), ('stroke', '#d88a12'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 19.393398282201787), ('y1', 40.60660171779821), ('x2', 11.615223689149765), ('y2', 48.38477631085024), ('stroke', '#d88a12'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 15), ('y1', 30.000000000000004), ('x2', 4), ('y2', 30.000000000000004), ('stroke', '#d88a12'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 19.393398282201787), ('y1', 19.393398282201787), ('x2', 11.615223689149762), ('y2', 11.615223689149765), ('stroke', '#d88a12'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 29.999999999999996), ('y1', 15), ('x2', 29.999999999999996), ('y2', 4), ('stroke', '#d88a12'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 40.60660171779821), ('y1', 19.393398282201787), ('x2', 48.38477631085023), ('y2', 11.615223689149762), ('stroke', '#d88a12'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('circle', [('cx', 30), ('cy', 30), ('r', 13), ('fill', '#e8b52a'), ('stroke', '#b06a0a'), ('stroke-width', 2.5)]))
    return d


def sym_sky2():
    d = Doc(60, 60)
    d.add(el('path', [('d', 'M38,6 C22,8 12,20 12,32 C12,46 25,56 40,54 C28,50 22,41 22,30 C22,19 29,10 38,6 Z'), ('fill', '#cfdcee'), ('stroke', '#4a5f86'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def sym_sky3():
    d = Doc(60, 60)
    d.add(el('path', [('d', 'M14,44 C5,44 5,31 14,31 C13,22 24,18 29,25 C32,15 48,16 48,28 C57,28 57,44 48,44 Z'), ('fill', P.WHITE), ('stroke', '#6a7a8a'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    return d


def sym_sky4():
    d = Doc(60, 60)
    d.add(el('polygon', [('points', '34,4 14,34 27,34 21,56 46,24 32,24 40,4'), ('fill', '#f07a1a'), ('stroke', '#8a3a06'), ('stroke-width', 2.5), ('stroke-linejoin', 'round')]))
    return d


def sym_tally1():
    d = Doc(60, 60)
    d.add(el('line', [('x1', 30), ('y1', 10), ('x2', 30), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    return d


def sym_tally2():
    d = Doc(60, 60)
    d.add(el('line', [('x1', 23), ('y1', 10), ('x2', 23), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 37), ('y1', 10), ('x2', 37), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    return d


def sym_tally3():
    d = Doc(60, 60)
    d.add(el('line', [('x1', 16), ('y1', 10), ('x2', 16), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 30), ('y1', 10), ('x2', 30), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 44), ('y1', 10), ('x2', 44), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    return d


def sym_tally4():
    d = Doc(60, 60)
    d.add(el('line', [('x1', 11), ('y1', 10), ('x2', 11), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 23), ('y1', 10), ('x2', 23), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 37), ('y1', 10), ('x2', 37), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 49), ('y1', 10), ('x2', 49), ('y2', 50), ('stroke', '#3a2414'), ('stroke-width', 6), ('stroke-linecap', 'round')]))
    return d


def sym_wind1():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'rotate(0 30 30)')],
        el('path', [('d', 'M30,6 L50,30 L38,30 L38,54 L22,54 L22,30 L10,30 Z'), ('fill', '#3b4450'), ('stroke', '#fbf8ef'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_wind2():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'rotate(90 30 30)')],
        el('path', [('d', 'M30,6 L50,30 L38,30 L38,54 L22,54 L22,30 L10,30 Z'), ('fill', '#3b4450'), ('stroke', '#fbf8ef'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_wind3():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'rotate(180 30 30)')],
        el('path', [('d', 'M30,6 L50,30 L38,30 L38,54 L22,54 L22,30 L10,30 Z'), ('fill', '#3b4450'), ('stroke', '#fbf8ef'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def sym_wind4():
    d = Doc(60, 60)
    d.add(el('g', [('transform', 'rotate(270 30 30)')],
        el('path', [('d', 'M30,6 L50,30 L38,30 L38,54 L22,54 L22,30 L10,30 Z'), ('fill', '#3b4450'), ('stroke', '#fbf8ef'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


PICTURES = {
    'sym_digit1': sym_digit1,
    'sym_digit2': sym_digit2,
    'sym_digit3': sym_digit3,
    'sym_digit4': sym_digit4,
    'sym_digit5': sym_digit5,
    'sym_digit6': sym_digit6,
    'sym_digit7': sym_digit7,
    'sym_digit8': sym_digit8,
    'sym_digit9': sym_digit9,
    'sym_pennant1': sym_pennant1,
    'sym_pennant2': sym_pennant2,
    'sym_shape1': sym_shape1,
    'sym_shape2': sym_shape2,
    'sym_shape3': sym_shape3,
    'sym_shape4': sym_shape4,
    'sym_sky1': sym_sky1,
    'sym_sky2': sym_sky2,
    'sym_sky3': sym_sky3,
    'sym_sky4': sym_sky4,
    'sym_tally1': sym_tally1,
    'sym_tally2': sym_tally2,
    'sym_tally3': sym_tally3,
    'sym_tally4': sym_tally4,
    'sym_wind1': sym_wind1,
    'sym_wind2': sym_wind2,
    'sym_wind3': sym_wind3,
    'sym_wind4': sym_wind4,
}
