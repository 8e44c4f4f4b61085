"""A box that surely holds a drawing. It may be generous: what is rendered in it is trimmed afterwards."""

import functools
import math
import re
from xml.etree import ElementTree

NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"
OPERANDS = {"m": 2, "l": 2, "t": 2, "h": 1, "v": 1, "q": 4, "s": 4, "c": 6, "a": 7}
TEXT_ADVANCE = 0.8  # Of the font size; wider than any run of letters.


@functools.cache
def bounds_of(markup):
    """(left, top, width, height) in whole design pixels."""
    points = _points(ElementTree.fromstring(f"<g>{markup}</g>"), 0) or [(0, 0)]
    xs, ys = zip(*points)
    left, top = math.floor(min(xs)) - 2, math.floor(min(ys)) - 2
    return left, top, math.ceil(max(xs)) + 2 - left, math.ceil(max(ys)) + 2 - top


def _numbers(text):
    return [float(number) for number in re.findall(NUMBER, text)]


def _points(element, stroke):
    stroke = float(element.get("stroke-width", stroke))
    if element.tag == "clipPath" or element.get("clip-path"):
        return []
    points = [point for child in element for point in _points(child, stroke)]
    if own := _own_points(element):
        xs, ys = zip(*own)
        points += [(x, y) for x in (min(xs) - stroke, max(xs) + stroke) for y in (min(ys) - stroke, max(ys) + stroke)]
    for name, operands in reversed(re.findall(r"(\w+)\(([^)]*)\)", element.get("transform", ""))):
        points = [_transformed(point, name, _numbers(operands)) for point in points]
    return points


def _own_points(element):
    def get(name):
        return float(element.get(name, 0))

    if element.tag in ("ellipse", "circle"):
        rx, ry = get("rx") + get("r"), get("ry") + get("r")
        return [(get("cx") - rx, get("cy") - ry), (get("cx") + rx, get("cy") + ry)]
    if element.tag == "rect":
        return [(get("x"), get("y")), (get("x") + get("width"), get("y") + get("height"))]
    if element.tag == "text":
        size = get("font-size")
        reach = size * TEXT_ADVANCE * len(element.text or "") / (1 if element.get("text-anchor") else 2) + size / 4
        return [(get("x") - reach, get("y") - size), (get("x") + reach, get("y") + size / 3)]
    return list(_path_points(element.get("d", "")))


def _path_points(data):
    x = y = 0
    start = (0, 0)
    for letter, text in re.findall(r"([a-df-zA-DF-Z])([^a-df-zA-DF-Z]*)", data):
        command, numbers = letter.lower(), _numbers(text)
        if command == "z":
            x, y = start
            continue
        count = OPERANDS[command]
        if len(numbers) % count:
            raise ValueError(f"'{letter}{text}' needs {count} numbers in the path {data[:60]}")
        for at in range(0, len(numbers), count):
            operands = numbers[at : at + count]
            base_x, base_y = (x, y) if letter.islower() else (0, 0)
            if command in "hv":
                points = [(base_x + operands[0], y) if command == "h" else (x, base_y + operands[0])]
            else:
                pairs = operands[-2:] if command == "a" else operands
                points = [(base_x + dx, base_y + dy) for dx, dy in zip(pairs[::2], pairs[1::2])]
            if command in "ast":
                # Arcs and mirrored control points stray from the points that are written.
                reach = max(math.dist((x, y), points[-1]), 2 * max(operands[:2]) if command == "a" else 0)
                yield from ((x - reach, y - reach), (x + reach, y + reach))
            yield from points
            x, y = points[-1]
            if command == "m" and at == 0:
                start = (x, y)


def _transformed(point, name, operands):
    x, y = point
    if name == "translate":
        return x + operands[0], y + (operands[1] if len(operands) > 1 else 0)
    if name == "scale":
        return x * operands[0], y * operands[-1]
    if name == "rotate":
        cx, cy = operands[1:] or (0, 0)
        sin, cos = math.sin(math.radians(operands[0])), math.cos(math.radians(operands[0]))
        return cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos
    raise ValueError(f"a part cannot use the transform '{name}'")
