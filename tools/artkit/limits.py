"""What the app's SVG rasteriser can draw, as a check over a file's text.

The rasteriser reads basic shapes, paths, groups, transforms, opacity and linear/radial
gradients, and skips every other element with what is inside it. It reads a file once, front to
back, so a gradient must be defined before the first element that refers to it, or that element
is drawn without it. It has no text layout (<text> draws nothing), no style sheets (<style> and
style="..." are ignored), no filters, and no references to other elements (<use>), clipping,
masks, patterns or embedded images. A picture that leans on any of those looks right in a
browser and wrong in the app, which is what this check is for.
"""
import re
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"

# The elements the rasteriser reads (title and desc carry no drawing and are harmless).
DRAWN_ELEMENTS = {
    "svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
    "linearGradient", "radialGradient", "stop", "title", "desc",
}
# Attributes that ask for something the rasteriser does not do.
FORBIDDEN_ATTRIBUTES = {"style", "class", "filter", "clip-path", "mask", "marker-start", "marker-mid",
                        "marker-end"}

_URL = re.compile(r"url\(\s*#([^)\s]+)\s*\)")


def _local(tag):
    return tag[len(SVG_NS):] if tag.startswith(SVG_NS) else tag


def check(svg_text):
    """Every way the text breaks the rasteriser's limits, as readable lines; empty when none."""
    try:
        root = ET.fromstring(svg_text)
    except ET.ParseError as e:
        return [f"not well-formed XML ({e})"]
    problems = []
    if _local(root.tag) != "svg":
        problems.append(f"the root element is <{_local(root.tag)}>, not <svg>")
    for a in ("width", "height", "viewBox"):
        if a not in root.attrib:
            problems.append(f"the <svg> element has no {a}")
    defined = set()
    for node in root.iter():
        tag = _local(node.tag)
        if tag not in DRAWN_ELEMENTS:
            problems.append(f"<{tag}> is not drawn")
        for name, value in node.attrib.items():
            if name in FORBIDDEN_ATTRIBUTES:
                problems.append(f'{name}="..." on <{tag}> is ignored')
            refs = _URL.findall(value)
            if name in ("href", XLINK_HREF) and value.startswith("#"):
                refs.append(value[1:])
            for ref in refs:
                if ref not in defined:
                    problems.append(f"<{tag}> refers to #{ref} before it is defined")
        if "id" in node.attrib:
            defined.add(node.attrib["id"])
    return problems
