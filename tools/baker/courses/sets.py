"""Ladder sets: reads their rows and lays the trails of pickups that show the way."""

import math
import re
from dataclasses import dataclass, replace

from .objects import FOOTHOLDS, Item
from .source import Line, add_once

WIDTH = 640
HEIGHT = 1136
USES = ("climb", "start", "finish", "gate", "arena", "wall", "flight")
MIRROR_MARK = "'"

TRAIL_SPACING = 62
TRAIL_STEPS = 60
SPRING_DROP = 20  # The hero leaves a spring from this far below its centre.


@dataclass(frozen=True)
class LadderSet:
    name: str
    use: str
    look: int
    items: tuple
    line: Line

    def with_role(self, *roles):
        return [item for item in self.items if item.kind.role in roles]

    def count(self, word):
        return sum(item.kind.word == word for item in self.items)

    def require(self, condition, reason):
        self.line.require(condition, f"set {self.name}: {reason}")

    def mirrored(self, kinds):
        items = tuple(Item(kinds[item.kind.mirror], WIDTH - item.x, item.y) for item in self.items)
        return replace(self, name=self.name + MIRROR_MARK, items=items)


def read_sets(blocks, kinds, shapes):
    sets = {}
    for block in blocks:
        _, name, use = (block.head(["set"]) + ["climb"])[:3]
        block.require(use in USES, f"'{use}' is no use of a set")
        items, trails = [], []
        for line in block.body:
            _read_row(line, kinds, shapes, items, trails)
        for line, item, pickups in trails:
            _lay(pickups[0], pickups[-1], _trail(line, item, items), items)
        (look,) = block.numbers("look", 1, (1,))
        block.require(1 <= look <= 3, "look= is 1, 2 or 3")
        add_once(sets, name, LadderSet(name, use, look, tuple(items), block), block)
    return sets


def _read_row(line, kinds, shapes, items, trails):
    height, _, rest = line.text.partition(" ")
    y = line.number(height)
    for part in rest.split(","):
        match = re.fullmatch(r"(@?)(\S+) +(\d+)(?: +~(\S+))?", part.strip())
        line.require(match, f"expected 'WORD X [~PICKUP]' or '@SHAPE X', not '{part.strip()}'")
        is_shape, word, x, pickup = match[1], match[2], int(match[3]), match[4]
        if is_shape:
            line.require(word in shapes and not pickup, f"'{word}' is no shape, or has a trail")
            items += [Item(item.kind, item.x + x, item.y + y) for item in shapes[word]]
            continue
        line.require(word in kinds, f"'{word}' is no object")
        items.append(Item(kinds[word], x, y))
        if pickup:
            pickups = [kinds.get(name) for name in pickup.split("+", 1)]
            line.require(all(kind and kind.role == "pickup" for kind in pickups), f"'{pickup}' is no pickup")
            trails.append((line, items[-1], pickups))


def spring_flight(spring, springs):
    """The points that the hero passes from `spring`, and the spring that he meets; None when he leaves the set."""
    hero_width, hero_height, step = 36, 70, 8
    x, y, points = spring.x, spring.y - SPRING_DROP, []
    while 0 <= x <= WIDTH and 0 <= y <= HEIGHT:
        points.append((x, y))
        for other in springs:
            if other != spring and other.overlaps(x, y - 10, hero_width, hero_height):
                return points, other
        x, y = x + spring.kind.aim[0] * step, y + spring.kind.aim[1] * step
    return points, None


def _trail(line, target, items):
    """A spring's flight, or the hop to `target` from the nearest ladder of the row below it."""
    if target.kind.role == "spring":
        line.require(any(target.kind.aim), "no trail leaves the exit spring")
        return spring_flight(target, [item for item in items if item.kind.role == "spring"])[0]
    below = [item for item in items if item.kind.role in FOOTHOLDS and item.y < target.y]
    line.require(below, "a trail needs a ladder below to start from")
    start = min(below, key=lambda item: (-item.y, abs(item.x - target.x)))
    corners = [(start.x, start.y + 110), (start.x, target.y + 140), (target.x, target.y + 60)]
    return [_curve(corners, step / TRAIL_STEPS) for step in range(TRAIL_STEPS + 1)]


def _curve(corners, t):
    weights = ((1 - t) ** 2, 2 * t * (1 - t), t**2)
    return tuple(sum(weight * corner[axis] for weight, corner in zip(weights, corners)) for axis in (0, 1))


def _lay(pickup, prize, points, items):
    """Spaces pickups along the points, wherever there is room. The last one is the prize."""
    last = None
    for point in points:
        x, y = map(round, point)
        if last and math.dist(last, point) < TRAIL_SPACING or y > HEIGHT - pickup.height:
            continue
        if not any(item.overlaps(x, y, pickup.width, pickup.height) for item in items):
            items.append(Item(pickup, x, y))
            last = point
    if last:
        items[-1] = replace(items[-1], kind=prize)
