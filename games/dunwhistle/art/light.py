# Light and texture that many of Dunwhistle's pictures share, each drawn as few shapes as it can
# be: the rasteriser fills every shape of a picture in turn, so a texture is one path of many
# strokes, and light is one translucent gradient over a whole face.
import math
import random

from palette import P
from tags import ellipse, path, rect


def grain(seed, x, y, w, h, count, colour, sw=1.2, length=(6, 14), angle=(-8, 8), op=0.35):
    """Short strokes scattered over a box (wood grain, stone tooling, turf blades), all in one
    path. Seeded, so every run draws the same strokes and the files stay the same."""
    rnd = random.Random(seed)
    parts = []
    for _ in range(count):
        px, py = x + rnd.random() * w, y + rnd.random() * h
        ln = length[0] + rnd.random() * (length[1] - length[0])
        a = math.radians(angle[0] + rnd.random() * (angle[1] - angle[0]))
        parts.append(f'M{px:.1f},{py:.1f} L{px + ln * math.cos(a):.1f},{py + ln * math.sin(a):.1f}')
    return path(d=' '.join(parts), fill='none', stroke=colour, stroke_width=sw, stroke_linecap='round',
                opacity=op)


def vignette(d, strength=0.38, cy=0.42):
    """The stage darkening towards its edges and corners, as a room lit from the middle."""
    return rect(0, 0, 800, 480, fill=d.rad('vignette', [(0, P.INK, 0), (0.6, P.INK, 0), (1, P.INK, strength)],
                                         cx=0.5, cy=cy, r=0.78))


def pool(d, gid, cx, cy, rx, ry, colour, strength):
    """A pool of light (or of shade) fading out from its middle."""
    return ellipse(cx, cy, rx, ry, fill=d.rad(gid, [(0, colour, strength), (1, colour, 0)]))


def shade(d, gid, x, y, w, h, strength=0.35, colour=None):
    """Shade gathering downwards over a box: clear at its top, `strength` at its foot."""
    c = colour or P.INK
    return rect(x, y, w, h, fill=d.lin(gid, [(0, c, 0), (1, c, strength)]))


def round_light(d):
    """The fill that rounds a body lit from the upper left: a sheen down its left side, shade
    down its right. Drawn over the body again in the body's own outline."""
    return d.lin('round_light', [(0, P.WHITE, 0.3), (0.38, P.WHITE, 0), (0.62, P.INK, 0), (1, P.INK, 0.42)],
                 x2=1, y2=0)
