# Gradients that several of Dunwhistle's pictures share: the sky, turf, walls and floors of
# the fort, its stone, timber and brass.
from palette import P
from tags import linear, radial, stop

STN = linear('stn',
    stop(0, P.STONE_LIGHT),
    stop(1, P.STONE),
    x1=0, y1=0, x2=1, y2=1)

SKY = linear('sky',
    stop(0, P.SKY),
    stop(1, P.SKY_PALE),
    x1=0, y1=0, x2=0, y2=1)

GRASS = linear('grass',
    stop(0, P.TURF),
    stop(1, P.MOSS),
    x1=0, y1=0, x2=0, y2=1)

WALL = linear('wall',
    stop(0, P.TIMBER),
    stop(1, P.WOOD_DEEP),
    x1=0, y1=0, x2=0, y2=1)

FLOOR = linear('floor',
    stop(0, P.OAK),
    stop(1, P.BARK),
    x1=0, y1=0, x2=0, y2=1)

BAT = linear('bat',
    stop(0, P.STONE_PALE),
    stop(1, P.STONE),
    x1=0, y1=0, x2=0, y2=1)

GLB = radial('glb',
    stop(0, P.GOLD_LIGHT),
    stop(1, P.BRASS_DARK),
    cx=0.4, cy=0.35, r=0.65)
