"""The art kit: everything the games' art generators share.

Every picture the app shows is a plain SVG file drawn by the app's rasteriser, which reads a small
part of SVG: basic shapes, paths, strokes, transforms, opacity and linear/radial gradients that
are defined in <defs> before anything refers to them. It draws no <text>, reads no CSS (<style> or
style="..."), and ignores filters, clipping, masks and <use>. The kit writes only what it draws, and `save` refuses a file
that steps outside those limits (see limits.py), so a generator cannot ship art that renders wrong.

What is here:
  numbers       `num` writes a number the shortest way that reads back exactly
  palette       `Palette`, `mix`, `lighter`, `darker` for one named set of colours per game
  shapes        rect, circle, ellipse, path, poly, line, group, star, ngon, el (any element);
                tags.py writes any element as a call, plain.py the shapes with numbers as given
  gradients     `Doc.lin`, `Doc.rad` (defs first), `linear_gradient`, `radial_gradient` strings
  light         `highlight`, `soft_shadow`, `rim_light`: depth from layered translucent shapes
  texture       `strokes`: seeded hatching / grain strokes, the same on every run
  digits        `DIGITS` / `digit`: stroked digits; `text` / `text_width`: words as outlines
  symbols       `arrow`: a block arrow at any heading (wind, directions)
  writer        `Doc` (one file), `save` (checked write)

Used only to regenerate the art; the build never runs it.
"""
import math
import os
import random

from glyphs import BOLD, UNITS_PER_EM
import limits


# --- Numbers --------------------------------------------------------------------------------------

def num(v):
    """A number as SVG text: integers bare, other values the shortest form that reads back exactly."""
    if isinstance(v, str):
        return v
    if isinstance(v, bool):
        raise TypeError("a number is expected")
    if isinstance(v, int) or float(v).is_integer():
        return str(int(v))
    return repr(float(v))


# --- Palette --------------------------------------------------------------------------------------

def _rgb(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def lighter(c, t=0.25):
    return mix(c, "#ffffff", t)


def darker(c, t=0.25):
    return mix(c, "#000000", t)


class Palette:
    """A game's named colours. Reading a name it does not hold is an error, so a typo in a
    generator fails loudly instead of drawing black."""

    def __init__(self, **colours):
        for name, c in colours.items():
            _rgb(c)  # every colour must be #rgb or #rrggbb
        self._c = dict(colours)

    def __getattr__(self, name):
        try:
            return self.__dict__["_c"][name]
        except KeyError:
            raise AttributeError(f"the palette has no colour {name!r}") from None

    def __getitem__(self, name):
        return getattr(self, name)

    def names(self):
        return list(self._c)


# --- Words as outlines ----------------------------------------------------------------------------

def text_width(s, size, bold=True):
    return sum(_glyph(c, bold)[0] for c in s) * size / UNITS_PER_EM


def _glyph(c, bold):
    if not bold:
        raise ValueError("only the bold face is kept")
    if c not in BOLD:
        raise ValueError(f"no outline for {c!r}: add it to glyphs.py")
    return BOLD[c]


def text(s, x, y, size, fill, anchor="middle", bold=True, stroke=None, sw=0):
    """Words as filled glyph outlines; y is the baseline."""
    k = size / UNITS_PER_EM
    w = text_width(s, size, bold)
    if anchor == "middle":
        x -= w / 2
    elif anchor == "end":
        x -= w
    out = []
    pen_x = 0.0
    for c in s:
        adv, d = _glyph(c, bold)
        if d:
            out.append(
                f'<path transform="translate({x + pen_x * k:.2f},{y:.2f}) scale({k:.5f},{-k:.5f})" '
                f'd="{d}" fill="{fill}"'
                + (f' stroke="{stroke}" stroke-width="{sw / k:.1f}" stroke-linejoin="round"' if stroke else "")
                + "/>"
            )
        pen_x += adv
    return "".join(out)


# --- Shapes ---------------------------------------------------------------------------------------

def el(tag, attrs=(), body=None):
    """Any element, its attributes written in the order given; numbers go through `num`."""
    if tag not in limits.DRAWN_ELEMENTS:
        raise ValueError(f"the rasteriser cannot draw <{tag}>")
    items = attrs.items() if isinstance(attrs, dict) else attrs
    a = "".join(f' {k}="{num(v)}"' for k, v in items if v is not None)
    if body is None:
        return f"<{tag}{a}/>"
    return f"<{tag}{a}>{body}</{tag}>"


def g(body, transform=None, op=None):
    """A group with any transform (rotate, matrix, ...) and group opacity."""
    return el("g", [("transform", transform), ("opacity", op)], body)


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


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1, extra=""):
    """A <linearGradient> element; stops are (offset, colour) or (offset, colour, opacity)."""
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{extra}>{_stop_list(stops)}</linearGradient>'


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5, extra=""):
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{extra}>{_stop_list(stops)}</radialGradient>'


def _stop_list(stops):
    return "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                   for o, c, a in _stops(stops))


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], None
        else:
            yield s


class Doc:
    """One SVG file: gradients go into <defs> ahead of the drawing."""

    def __init__(self, w, h, viewbox=None):
        self.w, self.h = w, h
        self.viewbox = viewbox or f"0 0 {w} {h}"
        self.defs = []
        self.body = []
        self._ids = set()

    def define(self, gid, element):
        """Any definition (a gradient written by hand); its id is given once."""
        if gid not in self._ids:
            self._ids.add(gid)
            self.defs.append(element)
        return f"url(#{gid})"

    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1, extra=""):
        return self.define(gid, linear_gradient(gid, stops, x1, y1, x2, y2, extra))

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5, extra=""):
        return self.define(gid, radial_gradient(gid, stops, cx, cy, r, extra))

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
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="{self.viewbox}">'
            f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>\n'
        )


# --- Light and depth ------------------------------------------------------------------------------

def soft_shadow(cx, cy, rx, ry, colour="#000000", strength=0.35, layers=4):
    """A shadow on the ground as stacked translucent ellipses, widest and faintest first: the
    rasteriser has no blur, and this reads as a soft edge."""
    out = []
    for i in range(layers):
        t = 1 - i / layers
        out.append(ellipse(cx, cy, rx * t, ry * t, colour, op=round(strength / layers, 3)))
    return "".join(out)


def highlight(doc, gid, x, y, w, h, colour="#ffffff", strength=0.45, rx=0):
    """A sheen over the top of a face: a rectangle fading from `colour` to clear."""
    fill = doc.lin(gid, [(0, colour, strength), (1, colour, 0)])
    return rect(x, y, w, h, fill, rx=rx)


def rim_light(cx, cy, r, colour="#ffffff", sw=2, op=0.5, start=200, end=290):
    """A lit arc along the upper left of a round body (angles in degrees, 0 = east, y down)."""
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if (end - start) % 360 > 180 else 0
    return path(f"M{x0:.2f},{y0:.2f} A{r:.2f},{r:.2f} 0 {large} 1 {x1:.2f},{y1:.2f}", None, colour, sw, op)


# --- Texture --------------------------------------------------------------------------------------

def strokes(seed, x, y, w, h, count, colour, sw=1.2, length=(6, 14), angle=(-8, 8), op=0.35):
    """Short strokes scattered over a box (wood grain, thatch, stone tooling). Seeded, so the
    same call draws the same strokes on every run and the files stay byte for byte the same."""
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        px, py = x + rnd.random() * w, y + rnd.random() * h
        ln = length[0] + rnd.random() * (length[1] - length[0])
        a = math.radians(angle[0] + rnd.random() * (angle[1] - angle[0]))
        out.append(line(px, py, px + ln * math.cos(a), py + ln * math.sin(a), colour, sw, op))
    return "".join(out)


# --- Stroked digits and symbol sets ---------------------------------------------------------------

# Digits as strokes on a 10 x 16 grid; they need no font and stay legible small.
DIGITS = {
    0: "M5 1 C0 1 0 15 5 15 C10 15 10 1 5 1 Z",
    1: "M2.5 4 L5.5 1 L5.5 15 M2.5 15 L8.5 15",
    2: "M1.2 4.5 C1.2 0 8.8 0 8.8 4.5 C8.8 8 1.2 11 1.2 15 L8.8 15",
    3: "M1.2 2.6 C3 0.2 8.8 0.4 8.8 4.2 C8.8 7 6 7.8 4 7.8 C6.5 7.8 9 8.8 9 11.6 "
       "C9 16 2.4 16.2 1 13.4",
    4: "M7 15 L7 1 L1 11 L9.2 11",
    5: "M8.6 1 L2.2 1 L1.4 7.4 C3 6.2 9 5.4 9 10.6 C9 16 2.4 16 1 13",
    6: "M8 1.6 C3.4 0.6 1 4.6 1 9.6 C1 16 9 16 9 11 C9 6.8 3 6.6 1.2 10",
    7: "M1 1 L9 1 L4 15",
    8: "M5 7.6 C1.6 7.6 1.6 1 5 1 C8.4 1 8.4 7.6 5 7.6 C1 7.6 1 15 5 15 C9 15 9 7.6 5 7.6 Z",
    9: "M8.8 6 C7 9.6 1 9.4 1 5.2 C1 0.4 9 0.2 9 6.4 C9 11.4 6.4 15.4 1.8 15",
}


def digit(n, x, y, size, colour, sw=2.0):
    """Digit n whose 10 x 16 cell is scaled to height `size`, top-left at (x, y)."""
    s = size / 16.0
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="{DIGITS[n]}" fill="none" stroke="{colour}" stroke-width="{sw}" '
            f'stroke-linecap="round" stroke-linejoin="round"/></g>')


def arrow(heading, cx, cy, size, fill, stroke, sw=2.5):
    """A block arrow pointing at `heading` degrees (0 = up, clockwise), in a size x size box."""
    k = size / 60.0
    d = (f"M{num(cx)},{num(cy - 24 * k)} L{num(cx + 20 * k)},{num(cy)} L{num(cx + 8 * k)},{num(cy)} "
         f"L{num(cx + 8 * k)},{num(cy + 24 * k)} L{num(cx - 8 * k)},{num(cy + 24 * k)} "
         f"L{num(cx - 8 * k)},{num(cy)} L{num(cx - 20 * k)},{num(cy)} Z")
    return g(el("path", [("d", d), ("fill", fill), ("stroke", stroke), ("stroke-width", sw),
                         ("stroke-linecap", "round"), ("stroke-linejoin", "round")]),
             f"rotate({num(heading)} {num(cx)} {num(cy)})")


# --- Writing --------------------------------------------------------------------------------------

def save(path, svg):
    """Writes one picture after checking it against the rasteriser's limits. `svg` is a Doc or
    the file's text. A picture that breaks a limit is not written, and the error names it."""
    text_ = svg.svg() if isinstance(svg, Doc) else svg
    problems = limits.check(text_)
    if problems:
        raise ValueError(f"{path}: " + "; ".join(problems))
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w") as f:
        f.write(text_)
