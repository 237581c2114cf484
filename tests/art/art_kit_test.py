"""The art kit's limits check and writer: what the rasteriser cannot draw is caught before it
ships, and what the kit's drawing functions write passes it."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "artkit"))

import limits  # noqa: E402
import regenerate  # noqa: E402
import svgkit  # noqa: E402
from svgkit import Doc, Palette, circle, el, rect  # noqa: E402

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">'
GRAD = '<linearGradient id="g"><stop offset="0" stop-color="#000"/></linearGradient>'


class LimitsCheck(unittest.TestCase):
    def test_each_fault_is_named(self):
        cases = [
            ("gradient used before its definition",
             f'{HEAD}<rect width="5" height="5" fill="url(#g)"/><defs>{GRAD}</defs></svg>', "#g before"),
            ("gradient that is never defined", f'{HEAD}<rect width="5" height="5" stroke="url(#nope)"/></svg>',
             "#nope before"),
            ("gradient inheriting from a later one",
             f'{HEAD}<defs><radialGradient id="r" href="#g"/>{GRAD}</defs></svg>', "#g before"),
            ("text", f'{HEAD}<text x="1" y="5">7</text></svg>', "<text>"),
            ("style sheet", f'{HEAD}<style>rect{{fill:red}}</style></svg>', "<style>"),
            ("style attribute", f'{HEAD}<rect width="5" height="5" style="fill:red"/></svg>', 'style="..."'),
            ("filter", f'{HEAD}<defs><filter id="f"><feGaussianBlur stdDeviation="2"/></filter></defs></svg>',
             "<filter>"),
            ("filter reference", f'{HEAD}<defs><filter id="f"/></defs><rect filter="url(#f)"/></svg>', 'filter="..."'),
            ("no viewBox", '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>', "no viewBox"),
            ("not XML", f"{HEAD}<rect></svg>", "not well-formed"),
            ("reuse of another element", f'{HEAD}<defs><circle id="c" r="2"/></defs><use href="#c"/></svg>', "<use>"),
            ("clipping", f'{HEAD}<defs><clipPath id="k"><rect width="2" height="2"/></clipPath></defs>'
                         '<rect width="5" height="5" clip-path="url(#k)"/></svg>', "<clipPath>"),
            ("embedded image", f'{HEAD}<image href="a.png" width="5" height="5"/></svg>', "<image>"),
        ]
        for name, svg, expected in cases:
            with self.subTest(name):
                problems = limits.check(svg)
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_a_drawable_file_passes(self):
        svg = f'{HEAD}<defs>{GRAD}<radialGradient id="r" href="#g"/></defs>' \
              '<g transform="rotate(9 5 5)" opacity="0.5"><rect width="5" height="5" fill="url(#g)"/></g></svg>'
        self.assertEqual(limits.check(svg), [])


class Writer(unittest.TestCase):
    def test_doc_puts_gradients_first_even_when_made_after_drawing(self):
        d = Doc(20, 10)
        d.add(rect(0, 0, 20, 10, "#123456"))
        fill = d.lin("sky", [(0, "#000000"), (1, "#ffffff", 0.5)])
        d.add(circle(5, 5, 4, fill))
        self.assertEqual(d.lin("sky", [(0, "#ff0000")]), fill)  # an id is defined once
        svg = d.svg()
        self.assertEqual(limits.check(svg), [])
        self.assertEqual(svg.count("<linearGradient"), 1)
        self.assertLess(svg.index("<linearGradient"), svg.index("<rect"))

    def test_save_refuses_a_picture_the_rasteriser_cannot_draw(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "bad.svg")
            with self.assertRaisesRegex(ValueError, "bad.svg.*#late before"):
                svgkit.save(out, f'{HEAD}<rect fill="url(#late)"/><defs><linearGradient id="late"/></defs></svg>')
            self.assertFalse(os.path.exists(out))
            svgkit.save(os.path.join(tmp, "sub", "good.svg"), Doc(4, 4).add(rect(0, 0, 4, 4, "#000")))
            self.assertTrue(os.path.exists(os.path.join(tmp, "sub", "good.svg")))

    def test_el_refuses_undrawable_elements(self):
        with self.assertRaises(ValueError):
            el("text", [("x", 1)], "7")

    def test_numbers_read_back_exactly(self):
        for v, expected in [(3, "3"), (3.0, "3"), (-0.5, "-0.5"), (1 / 3, repr(1 / 3)), ("1e2", "1e2")]:
            with self.subTest(v=v):
                self.assertEqual(svgkit.num(v), expected)

    def test_text_needs_outlines_it_has(self):
        self.assertIn("<path", svgkit.text("1N", 50, 50, 20, "#000"))
        with self.assertRaisesRegex(ValueError, "no outline for 'Q'"):
            svgkit.text("Q", 0, 0, 10, "#000")


class Regeneration(unittest.TestCase):
    def test_compare_names_changed_missing_and_orphaned_files(self):
        with tempfile.TemporaryDirectory() as made, tempfile.TemporaryDirectory() as shipped:
            def put(top, name, body):
                os.makedirs(os.path.dirname(os.path.join(top, name)), exist_ok=True)
                with open(os.path.join(top, name), "w") as f:
                    f.write(body)
            put(made, "kelpmoor/same.svg", "a")
            put(shipped, "kelpmoor/same.svg", "a")
            put(made, "kelpmoor/edited.svg", "a")
            put(shipped, "kelpmoor/edited.svg", "a ")
            put(made, "pogwarren/dial/new.svg", "a")
            put(shipped, "shell/orphan.svg", "a")
            self.assertEqual(regenerate.compare(made, shipped), [
                "kelpmoor/edited.svg: differs from what its generator writes",
                "pogwarren/dial/new.svg: generated but not shipped",
                "shell/orphan.svg: shipped but no generator writes it",
            ])


class Colours(unittest.TestCase):
    def test_palette_names_and_mixing(self):
        p = Palette(STONE="#6e6a63", SKY="#8fb3c9")
        self.assertEqual(p.STONE, "#6e6a63")
        with self.assertRaisesRegex(AttributeError, "STNOE"):
            p.STNOE
        with self.assertRaises(ValueError):
            Palette(BAD="#12")
        self.assertEqual(svgkit.mix("#000000", "#ffffff", 0.5), "#808080")
        self.assertEqual(svgkit.lighter("#000", 1), "#ffffff")
        self.assertEqual(svgkit.darker("#ffffff", 1), "#000000")

    def test_texture_strokes_are_the_same_every_run(self):
        a = svgkit.strokes(7, 0, 0, 100, 50, 12, "#222222")
        self.assertEqual(a, svgkit.strokes(7, 0, 0, 100, 50, 12, "#222222"))
        self.assertNotEqual(a, svgkit.strokes(8, 0, 0, 100, 50, 12, "#222222"))


if __name__ == "__main__":
    unittest.main()
