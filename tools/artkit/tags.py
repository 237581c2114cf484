"""SVG elements as calls that read like the file they write: geometry as positional arguments in
the element's usual order, paint and the rest as keywords written in the order given, with `_`
standing for `-` (stroke_width="2" writes stroke-width="2"). Numbers go through svgkit.num, so a
value is written the shortest way that reads back exactly.

    rect(21, 4, 8, 84, fill=P.WOOD, rx=3)
    g(circle(5, 5, 4, fill="#000"), path("M0,0 L4,4", stroke="#fff"), transform="rotate(90 5 5)")
"""
from svgkit import el

_GEOMETRY = {
    "rect": ("x", "y", "width", "height"),
    "circle": ("cx", "cy", "r"),
    "ellipse": ("cx", "cy", "rx", "ry"),
    "line": ("x1", "y1", "x2", "y2"),
    "path": ("d",),
    "polygon": ("points",),
    "polyline": ("points",),
    "stop": ("offset", "stop_color"),
    "linearGradient": ("id",),
    "radialGradient": ("id",),
}


def _attrs(tag, args, kw):
    names = _GEOMETRY.get(tag, ())
    if len(args) > len(names):
        raise TypeError(f"<{tag}> takes {len(names)} positional values")
    pairs = list(zip(names, args)) + list(kw.items())
    return [(k.replace("_", "-"), v) for k, v in pairs]


def _leaf(tag):
    def make(*args, **kw):
        return el(tag, _attrs(tag, args, kw))
    make.__name__ = tag
    return make


rect = _leaf("rect")
circle = _leaf("circle")
ellipse = _leaf("ellipse")
line = _leaf("line")
path = _leaf("path")
polygon = _leaf("polygon")
polyline = _leaf("polyline")
stop = _leaf("stop")


def g(*children, **kw):
    """A group of the children, its attributes (transform, opacity) as keywords."""
    return el("g", _attrs("g", (), kw), "".join(children))


def linear(gid, *stops, **kw):
    """A <linearGradient> with its stops, for Doc.define."""
    return el("linearGradient", _attrs("linearGradient", (gid,), kw), "".join(stops))


def radial(gid, *stops, **kw):
    return el("radialGradient", _attrs("radialGradient", (gid,), kw), "".join(stops))
