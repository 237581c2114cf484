# Small helpers for writing SVG that the app's rasteriser draws well: shapes, paths, linear and
# radial gradients declared before use, transforms, and words drawn as glyph outlines (the
# rasteriser has no text). Used only to regenerate the art; the build never runs it.
import math
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

_FONTS = {}


def _font(bold):
    key = "Bold" if bold else "Book"
    if key not in _FONTS:
        name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
        f = TTFont(os.path.join("/usr/share/fonts/truetype/dejavu", name))
        _FONTS[key] = (f, f.getGlyphSet(), f.getBestCmap(), f["head"].unitsPerEm)
    return _FONTS[key]


def text_width(s, size, bold=True):
    f, gs, cmap, upm = _font(bold)
    return sum(gs[cmap[ord(c)]].width for c in s) * size / upm


def text(s, x, y, size, fill, anchor="middle", bold=True, stroke=None, sw=0):
    """Words as filled glyph outlines; y is the baseline."""
    f, gs, cmap, upm = _font(bold)
    k = size / upm
    w = text_width(s, size, bold)
    if anchor == "middle":
        x -= w / 2
    elif anchor == "end":
        x -= w
    out = []
    pen_x = 0.0
    for c in s:
        g = gs[cmap[ord(c)]]
        pen = SVGPathPen(gs)
        g.draw(pen)
        d = pen.getCommands()
        if d:
            out.append(
                f'<path transform="translate({x + pen_x * k:.2f},{y:.2f}) scale({k:.5f},{-k:.5f})" '
                f'd="{d}" fill="{fill}"'
                + (f' stroke="{stroke}" stroke-width="{sw / k:.1f}" stroke-linejoin="round"' if stroke else "")
                + "/>"
            )
        pen_x += g.width
    return "".join(out)


def _style(fill=None, stroke=None, sw=None, op=None, extra=""):
    s = f' fill="{fill}"' if fill is not None else ' fill="none"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw if sw is not None else 2}" stroke-linecap="round" stroke-linejoin="round"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + extra


def rect(x, y, w, h, fill=None, rx=0, stroke=None, sw=None, op=None):
    r = f' rx="{rx}" ry="{rx}"' if rx else ""
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}"{r}{_style(fill, stroke, sw, op)}/>'


def circle(cx, cy, r, fill=None, stroke=None, sw=None, op=None):
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}"{_style(fill, stroke, sw, op)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, op=None):
    return f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}"{_style(fill, stroke, sw, op)}/>'


def path(d, fill=None, stroke=None, sw=None, op=None):
    return f'<path d="{d}"{_style(fill, stroke, sw, op)}/>'


def poly(pts, fill=None, stroke=None, sw=None, op=None):
    p = " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)
    return f'<polygon points="{p}"{_style(fill, stroke, sw, op)}/>'


def line(x1, y1, x2, y2, stroke, sw=2, op=None):
    return f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}"{_style(None, stroke, sw, op)}/>'


def group(body, tx=0, ty=0, s=1, sx=None, sy=None, op=None):
    sx = s if sx is None else sx
    sy = s if sy is None else sy
    t = f' transform="translate({tx:.2f},{ty:.2f}) scale({sx:.4f},{sy:.4f})"'
    o = f' opacity="{op}"' if op is not None else ""
    return f"<g{t}{o}>{body}</g>"


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ngon(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)), cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


class Doc:
    """One SVG file: gradients go into <defs> ahead of the drawing."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = set()

    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        if gid not in self._ids:
            self._ids.add(gid)
            s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>" for o, c, a in _stops(stops))
            self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5):
        if gid not in self._ids:
            self._ids.add(gid)
            s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>" for o, c, a in _stops(stops))
            self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def embed(self, other, tx=0, ty=0, s=1, prefix=None):
        """Draws another document inside this one, bringing its gradients along."""
        prefix = prefix or f"e{len(self._ids)}_"
        body = "".join(other.body)
        for d in other.defs:
            self.defs.append(d.replace('id="', f'id="{prefix}'))
        self._ids.add(prefix)
        return group(body.replace("url(#", f"url(#{prefix}"), tx, ty, s)

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def svg(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
            f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>\n'
        )


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], None
        else:
            yield s
