"""Checks that the hero can get through a set, and from any set into any other, with room for human error."""

import math

from .objects import FOOTHOLDS
from .sets import HEIGHT, WIDTH, spring_flight

GRAVITY = 2000
JUMP = 342
STICKY_JUMP = 168
TRAMPOLINE_JUMP = 1156
MAX_GAP = 280
MAX_STICKY_GAP = 135
STEERING = 420  # px/s; a full tilt gives about 600.

HERO_START = (320, 300)
FIRST_JUMP = 493
SCROLL_LINE = 480  # The hero never gets higher on the screen, and the next set is chosen when he is this far into one.
TALL_SCROLL_LINE = 720  # The same in a very tall window.
BOUNCE_HEIGHT = 425  # From a ladder to the hero's head at the top of his jump.
BOUNCE_WIDTH = 76  # The hero with a margin on each side.
DANGER_FLOOR = BOUNCE_HEIGHT - 100  # No danger stands lower in a set, as a bounce from the set below reaches there.
PATROL_START = range(60, 501)
WALLS = (110, 530)
WALL_CROSSING = 420  # What scrolls by while the hero changes walls.

CLIMBED = ("climb", "start", "arena")
ENTERED = ("climb", "arena", "gate", "finish")


def check_set(ladder_set):
    _check_places(ladder_set)
    _check_springs(ladder_set)
    _check_holes(ladder_set)
    for trampoline in (item for item in ladder_set.items if item.kind.word == "trampoline"):
        reach = trampoline.y + TRAMPOLINE_JUMP + BOUNCE_HEIGHT - JUMP - HEIGHT  # his head, in the set above
        ladder_set.require(reach < DANGER_FLOOR, f"the {trampoline} throws the hero into the dangers of the set above")
    if ladder_set.use == "wall":
        _check_wall_run(ladder_set)
    elif ladder_set.use != "flight":
        _check_way_up(ladder_set)
        _check_safe_bounces(ladder_set)


def check_joins(sets):
    """Random runs and flights bring sets together in any order, so every pair has to join."""
    entries = [(upper, _entry_ladders(upper)) for upper in sets if upper.use in ENTERED]
    for lower in (each for each in sets if each.use in CLIMBED):
        for top in _top_ladders(lower):
            for upper, ladders in entries:
                if not any(can_hop(top, ladder, HEIGHT) for ladder in ladders):
                    lower.require(False, f"the {top} does not reach set {upper.name}")


def check_start(ladder_set):
    x, y = HERO_START
    in_view = range(y + FIRST_JUMP - SCROLL_LINE + 50, y + FIRST_JUMP - 120)
    caught = any(
        item.y in in_view and abs(item.x - x) <= item.kind.width / 2 + 30 for item in ladder_set.with_role("ground")
    )
    ladder_set.require(caught, "no ladder catches the first jump of a run")


def can_hop(start, target, target_offset=0):
    sticky = start.kind.role == "sticky"
    rise = target.y + target_offset - start.y
    if not 0 < rise <= (MAX_STICKY_GAP if sticky else MAX_GAP):
        return False
    if start.kind.across or target.kind.across:
        return True
    jump = STICKY_JUMP if sticky else JUMP
    seconds = math.sqrt(2 * jump / GRAVITY) + math.sqrt(2 * (jump - rise) / GRAVITY)
    return abs(target.x - start.x) - target.kind.width / 2 <= STEERING * seconds


def _entry_ladders(ladder_set):
    return [item for item in ladder_set.with_role(*FOOTHOLDS) if item.y < MAX_GAP]


def _top_ladders(ladder_set):
    ladders = ladder_set.with_role(*FOOTHOLDS)
    return [item for item in ladders if not any(can_hop(item, other) for other in ladders)]


def _check_places(ladder_set):
    for index, item in enumerate(ladder_set.items):
        kind = item.kind
        inside = kind.width / 2 <= item.x <= WIDTH - kind.width / 2 and 0 <= item.y <= HEIGHT
        ladder_set.require(inside, f"the {item} is outside the set")
        ladder_set.require(not kind.across or item.x in PATROL_START, f"the {item} must start between x 60 and 500")
        for other in ladder_set.items[:index] if kind.role != "hint" else ():
            if other.kind.role != "hint" and other.overlaps(item.x, item.y, kind.width, kind.height):
                ladder_set.require(False, f"the {item} overlaps the {other}")


def _check_way_up(ladder_set):
    """A flight may end on any ladder, so none may be a dead end."""
    ladder_set.require(ladder_set.with_role(*FOOTHOLDS), "there is no ladder")
    if ladder_set.use == "finish":
        goal = TALL_SCROLL_LINE - MAX_GAP
    elif ladder_set.use == "gate":
        hole = ladder_set.with_role("hole")[0]
        goal = hole.y - hole.kind.height / 2 - MAX_GAP
    else:
        goal = HEIGHT - MAX_GAP
    for top in _top_ladders(ladder_set):
        ladder_set.require(top.y >= goal, f"the {top} is a dead end")


def _swept(item):
    left, right, down, up = item.kind.wander
    half_width, half_height = item.kind.width / 2, item.kind.height / 2
    return (
        item.x - half_width - left,
        item.x + half_width + right,
        item.y - half_height - down,
        item.y + half_height + up,
    )


def _check_safe_bounces(ladder_set):
    ladders = [item for item in ladder_set.with_role(*FOOTHOLDS) if not item.kind.across]
    for danger in ladder_set.with_role("monster", "hazard", "block"):
        left, right, bottom, top = _swept(danger)
        ladder_set.require(bottom >= DANGER_FLOOR, f"the {danger} hangs over the ladders of the set below")
        for ladder in ladders if not danger.kind.across else ():
            above = left - BOUNCE_WIDTH / 2 < ladder.x < right + BOUNCE_WIDTH / 2
            in_reach = top > ladder.y and bottom < ladder.y + BOUNCE_HEIGHT
            ladder_set.require(not (above and in_reach), f"the {danger} hangs over the {ladder}")
        ladder_set.require(not ladder_set.count("trampoline"), f"a trampoline throws the hero at the {danger}")


def _check_springs(ladder_set):
    springs = ladder_set.with_role("spring")
    ladder_set.require(not springs or ladder_set.use == "climb", "springs would end this set's game mode")
    ladder_set.require(not springs or not ladder_set.with_role("block"), "a block would stop the hero between springs")
    for spring in springs:
        unused = list(springs)
        while any(spring.kind.aim):
            unused.remove(spring)
            following = spring_flight(spring, unused)[1]
            ladder_set.require(following, f"the {spring} throws the hero at no other spring")
            spring = following
        if not any(can_hop(spring, ladder, 70) for ladder in ladder_set.with_role("ground")):
            ladder_set.require(False, f"no ladder is in reach of the {spring}")


def _check_holes(ladder_set):
    holes = ladder_set.with_role("hole")
    ladder_set.require(len(holes) == (ladder_set.use == "gate"), "a gate has one black hole, and no other set has any")
    for hole in holes:
        ladder_set.require(hole.x == WIDTH / 2 and hole.y <= 400, "a black hole belongs at x 320, no higher than 400")


def _check_wall_run(ladder_set):
    """One wall is always free, with time to cross to it, also from the neighbouring sets."""
    ladder_set.require(not ladder_set.with_role("block"), "a block would knock the hero off the wall")
    dangers = sorted((_swept(item)[2:], item.x) for item in ladder_set.with_role("monster", "hazard"))
    free_from = -WALL_CROSSING / 2
    for (bottom, top), x in dangers + [((HEIGHT + WALL_CROSSING / 2, 0), WALLS[0])]:
        ladder_set.require(x in WALLS, "dangers belong on the walls, at x 110 or 530")
        ladder_set.require(bottom - free_from >= WALL_CROSSING, "there is no time to change walls between two dangers")
        free_from = top
