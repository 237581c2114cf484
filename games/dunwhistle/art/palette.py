# Dunwhistle's colours: a hill fort of grey field stone and dark timber, brass fittings, moss and
# turf outside, a pale northern sky. Generators name colours from here; one-off tints stay inline.
import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                 "..", "..", "..", "tools", "artkit")))

from svgkit import Palette  # noqa: E402

P = Palette(
    STONE_DARK="#4f4c48",
    STONE="#6e6a63",
    STONE_PALE="#a29d94",
    STONE_LIGHT="#aaa59b",
    BARK="#3f2616",
    WOOD_DARK="#4a2c18",
    WOOD_DEEP="#5e3a20",
    OAK="#6b4226",
    WOOD="#74492a",
    TIMBER="#8a5a34",
    WOOD_LIGHT="#9a6a3e",
    BRASS="#d6ab45",
    BRASS_DARK="#8a5a14",
    GOLD_LIGHT="#f0cf7a",
    IRON_DARK="#2c3036",
    MOSS_DARK="#3e5a2c",
    MOSS="#4f6e3a",
    TURF="#86a55e",
    SKY="#8fb3c9",
    SKY_PALE="#e4ecec",
    LINEN="#c8b48a",
    INK="#2a1e12",
    WHITE="#ffffff",
)
