"""The kit's shapes with numbers written exactly as given (12, 12.5, 0.333...) and short names,
for generators that compute coordinates in place and want them kept as computed. Attributes at
their defaults (opacity 1, no stroke) are left out."""


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=0, op=1):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    o = f' opacity="{op}"' if op != 1 else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{s}{o}/>'


def circ(cx, cy, r, fill, stroke=None, sw=0, op=1):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    o = f' opacity="{op}"' if op != 1 else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}{o}/>'


def ell(cx, cy, rx, ry, fill, stroke=None, sw=0, op=1):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    o = f' opacity="{op}"' if op != 1 else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}{o}/>'


def path(d, fill="none", stroke=None, sw=0, op=1, cap="round"):
    s = (f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="{cap}" stroke-linejoin="round"'
         if stroke else "")
    o = f' opacity="{op}"' if op != 1 else ""
    return f'<path d="{d}" fill="{fill}"{s}{o}/>'


def g(body, tx=0, ty=0, s=1):
    return f'<g transform="translate({tx} {ty}) scale({s})">{body}</g>'
