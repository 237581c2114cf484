#!/usr/bin/env python3
# Writes every SVG of Dunwhistle into assets/dunwhistle/ (or into the folder given as the
# argument). Draws with the shared art kit in tools/artkit/ and the fort's palette in palette.py.
# Run it after changing the art; its output is committed.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import palette  # noqa: E402,F401  (importing it puts the kit on the path)
from svgkit import save  # noqa: E402
import controls  # noqa: E402
import items  # noqa: E402
import objects  # noqa: E402
import puzzles  # noqa: E402
import scenes  # noqa: E402
import symbols  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "dunwhistle"))


def main(out=OUT):
    for module in (symbols, controls, items, objects, puzzles, scenes):
        for name, draw in module.PICTURES.items():
            save(os.path.join(out, name + ".svg"), draw())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else OUT)
