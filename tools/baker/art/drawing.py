"""Turns drawing statements into SVG markup."""

import hashlib
import math
import re
from xml.etree import ElementTree
from xml.sax.saxutils import escape

from .outline import is_number

SHORT_NAMES = {"a": "opacity", "w": "stroke-width", "dash": "stroke-dasharray"}
PLACING = ("at", "rot", "scale", "mirror")
PATH_START = re.compile(r"[Mm]([-\d.]|$)")
PATH_DATA = re.compile(r"[MmLlHhVvCcSsQqTtAaZz\d\s.,e-]+")
COLOUR = re.compile(r"#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})")
GRADIENT = re.compile(r'\b(fill|stroke)="(#\w+(?:[-*>@]#\w+)+)"')
GRADIENT_FORMS = {
    "-": ("linearGradient", 'x2="0" y2="1"'),
    ">": ("linearGradient", ""),
    "*": ("radialGradient", 'cx=".38" cy=".3" r=".8"'),
    "@": ("radialGradient", ""),
}


class Painter:
    """Draws statements with a set of named styles."""

    def __init__(self, styles=None):
        self.styles = dict(styles or {})

    def add_style(self, statement):
        name, *words = statement.words
        self.styles[name] = self._attributes(words, statement)

    def markup(self, statements):
        markup = self._draw_all(statements)
        try:
            ElementTree.fromstring(f"<g>{markup}</g>")
        except ElementTree.ParseError as error:
            raise statements[0].error(f"bad SVG in this drawing: {error}") from error
        return markup

    def _draw_all(self, statements):
        return "".join(statement.read(self._draw) for statement in statements)

    def _draw(self, statement):
        if statement.text[0] == "<":
            return statement.text + self._draw_all(statement.children)
        words = statement.words
        count = next((i for i, word in enumerate(words) if is_number(word) or PATH_START.match(word)), len(words))
        attributes = self._attributes(words[:count], statement)
        placing = {name: attributes.pop(name) for name in PLACING if name in attributes}
        paint = "".join(f' {name}="{value}"' for name, value in attributes.items())
        if statement.keyword in SHAPES:
            markup = SHAPES[statement.keyword](paint, *words[count:])
        elif statement.keyword in BLOCKS:
            markup = BLOCKS[statement.keyword](paint, [child.read(self._draw) for child in statement.children])
        else:
            raise statement.error(f"'{statement.keyword}' is neither a shape nor a macro")
        return placed(markup, placing)

    def _attributes(self, words, statement):
        attributes = {}
        for word in words:
            if word in self.styles:
                attributes.update(self.styles[word])
            elif word == "mirror":
                attributes["mirror"] = "0"
            elif all(COLOUR.fullmatch(colour) for colour in re.split("[-*>@]", word)):
                attributes["fill"] = word
            else:
                raise statement.error(f"'{word}' is neither a style nor a colour")
        for name, value in statement.options.items():
            if name in ("fill", "stroke") and value in self.styles:
                value = self.styles[value].get("fill", "none")
            attributes[SHORT_NAMES.get(name, name)] = value
        return attributes


def placed(markup, placing):
    steps = {"at": "translate", "rot": "rotate", "scale": "scale"}
    transform = " ".join(f"{step}({placing[name]})" for name, step in steps.items() if name in placing)
    if transform:
        markup = f'<g transform="{transform}">{markup}</g>'
    if "mirror" in placing:
        markup += f'<g transform="translate({2 * float(placing["mirror"]):g}) scale(-1,1)">{markup}</g>'
    return markup


def rounded(markup, box, radius):
    """Cuts a drawing to a box with round corners."""
    return _clip("", [_rect(' fill="none"', *box, radius), markup])


def _path(paint, *words):
    data = " ".join(words)
    if not PATH_DATA.fullmatch(data):
        raise ValueError("bad path data")
    return f'<path{paint} d="{data}"/>'


def _ellipse(paint, x, y, rx, ry, turn=None):
    transform = f' transform="rotate({turn} {x} {y})"' if turn else ""
    return f'<ellipse{paint} cx="{float(x):g}" cy="{float(y):g}" rx="{float(rx):g}" ry="{float(ry):g}"{transform}/>'


def _rect(paint, x, y, width, height, radius="0"):
    x, y, width, height, radius = map(float, (x, y, width, height, radius))
    return f'<rect{paint} x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}"/>'


def _text(paint, x, y, size, *words):
    return f'<text{paint} x="{x}" y="{y}" font-size="{size}">{escape(" ".join(words))}</text>'


def _around(x, y, rx, ry, turn):
    angle = turn * math.tau
    return f"{float(x) + float(rx) * math.sin(angle):.1f} {float(y) - float(ry) * math.cos(angle):.1f}"


def _star(paint, x, y, outer, inner, points="5"):
    corners = int(points) * 2
    radii = (outer, inner)
    outline = [_around(x, y, radii[i % 2], radii[i % 2], i / corners) for i in range(corners)]
    return _path(paint, "M" + "L".join(outline), "z")


def _puff(paint, x, y, rx, ry, bumps="8", bulge="1.35"):
    """An oval with a scalloped edge: clouds, bushes, fur. A bulge below 1 makes it spiky."""
    count, far_x, far_y = int(bumps), float(rx) * float(bulge), float(ry) * float(bulge)
    curves = [
        f"C{_around(x, y, far_x, far_y, (i + 0.1) / count)} {_around(x, y, far_x, far_y, (i + 0.9) / count)} "
        + _around(x, y, rx, ry, (i + 1) / count)
        for i in range(count)
    ]
    return _path(paint, "M" + _around(x, y, rx, ry, 0), *curves, "z")


def _spokes(paint, x, y, radius, count="12"):
    """Wedges from the centre, with gaps as wide as they are."""
    ends = [_around(x, y, radius, radius, (i - 0.5) / (2 * int(count))) for i in range(2 * int(count))]
    return _path(paint, *(f"M{x} {y}L{left}L{right}z" for left, right in zip(ends[::2], ends[1::2])))


def _clip(paint, children):
    """Draws the first child and the others inside it, then its outline again on top."""
    shape, *inside = children
    name = "clip" + hashlib.sha1(shape.encode()).hexdigest()[:10]
    outline = re.sub(r' fill="[^"]*"', "", shape)
    return (
        f'<g{paint}><clipPath id="{name}">{shape}</clipPath>{shape}'
        f'<g clip-path="url(#{name})">{"".join(inside)}</g><g fill="none">{outline}</g></g>'
    )


def _merge(paint, children):
    """One outline round all the children. Only its outer half shows."""
    shapes = "".join(children)
    return f'<g{paint}>{shapes}<g stroke="none">{shapes}</g></g>'


SHAPES = {
    "path": _path,
    "circle": lambda paint, x, y, radius: _ellipse(paint, x, y, radius, radius),
    "ellipse": _ellipse,
    "rect": _rect,
    "text": _text,
    "star": _star,
    "puff": _puff,
    "spokes": _spokes,
}
BLOCKS = {"group": lambda paint, children: f"<g{paint}>{''.join(children)}</g>", "clip": _clip, "merge": _merge}


def document(body, width, height):
    """A whole SVG file, with a definition for every gradient that `body` spells as colours."""
    gradients = {}

    def refer(match):
        return f'{match[1]}="url(#gradient{gradients.setdefault(match[2], len(gradients))})"'

    body = GRADIENT.sub(refer, body)
    definitions = "".join(_gradient(spelling, number) for spelling, number in gradients.items())
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="Quicksand" '
        'font-weight="700" text-anchor="middle" stroke-linejoin="round" stroke-linecap="round">'
        f"<defs>{definitions}</defs>{body}</svg>"
    )


def _gradient(spelling, number):
    element, geometry = GRADIENT_FORMS[re.search("[-*>@]", spelling)[0]]
    colours = re.split("[-*>@]", spelling)
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):g}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<{element} id="gradient{number}" {geometry}>{stops}</{element}>'
