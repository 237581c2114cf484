#!/usr/bin/env python3
# Writes the engine's pictures into assets/engine/ (or into the folder given as the argument). Run it
# after changing one; its output is committed.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.normpath(os.path.join(HERE, "..")))

from pictures import PICTURES  # noqa: E402
from svgkit import save  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "engine"))


def main(out=OUT):
    for name, draw in PICTURES.items():
        save(os.path.join(out, name + ".svg"), draw())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else OUT)
