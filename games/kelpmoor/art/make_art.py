#!/usr/bin/env python3
# Writes every SVG of the game into assets/kelpmoor/ (or into the folder given as the argument).
# Draws with the shared art kit in tools/artkit/. Run it after changing the art; its output is
# committed.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools", "artkit")))

from items import ITEMS  # noqa: E402
from objects import OBJECTS  # noqa: E402
from rooms import ROOMS  # noqa: E402
from symbols import SETS  # noqa: E402
import puzzles  # noqa: E402
import screens  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "kelpmoor"))


from svgkit import save  # noqa: E402


def main(out=OUT):
    def write(name, doc):
        save(os.path.join(out, name + ".svg"), doc)

    for set_name, (fn, count) in SETS.items():
        for i in range(1, count + 1):
            write(f"dial_{set_name}{i}", fn(i))
    for name, fn in ITEMS.items():
        write(f"item_{name}", fn())
    for name, fn in OBJECTS.items():
        write(f"obj_{name}", fn())
    for name, fn in ROOMS.items():
        write(name, fn())
    for name, doc in puzzles.all_docs():
        write(name, doc)
    for name, doc in screens.all_docs():
        write(name, doc)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else OUT)
