"""Checks the battle's tables for values that would break a run without a word."""

from . import table_rules
from .table_rules import check_numbers, format_fields, load, require

TABLES = ("BUDDY_INFO_T", "BATTLE_BUDDY_INFO", "BATTLE_ITEM_INFO", "HP_DISTANCE", "MONSTER_STAR_INFO", "JUMP_JUMP")
RED, YELLOW, BLUE = 1, 2, 3
CARDS_THAT_ACT = {
    RED: {5006, 5012, 5015, *range(5018, 5025)},
    YELLOW: set(range(5102, 5109)),
    BLUE: {*range(5201, 5205), *range(5208, 5213), 5233},
}
TUTORIAL_BUDDIES = {"5008": RED, "5001": YELLOW, "5009": BLUE}
# A boss has 9 HP a level, so more than 9 would end a fight at one blow.
SKILL_VALUES = {"damage": range(1, 10), "time": range(1, 60), "percent": range(1, 1000), "bursts": range(10, 11)}
ITEM_SLOTS = {
    range(6001, 6005): (2, 5, 7, 8, 9),
    range(6005, 6009): (3, 6, 10, 11, 12),
    range(6009, 6013): range(13, 17),
    range(6013, 6017): range(17, 21),
    range(6017, 6018): (4, 21),
}
FULL_METER = 99
METER_MONSTERS = range(3011, 3020)
BUDDY_LEVELS = range(1, 6)
GEM_JUMP = range(1300, 1501)  # px/s
SKILL_VARIABLES = {"var1", "var2"}  # The only numbers that the game reads as floats here.


def plan(content):
    return table_rules.plan(content, "tables", TABLES, check)


def check(*texts):
    tables = load(TABLES, texts)
    for name, table in tables.items():
        check_numbers(name, table, "", SKILL_VARIABLES)
    buddies, cards, items, distances, stars, jumps = tables.values()
    _check_buddies(buddies, cards)
    for slot, numbers in ITEM_SLOTS.items():
        for number in numbers:
            require(items.get(str(number)) in slot, "BATTLE_ITEM_INFO", f"item {number} is not in its slot's range")
    require(
        all(distances.get(str(index), 0) >= 1 for index in range(distances.get("0", 0) + 1)),
        "HP_DISTANCE",
        "the count and every distance must be 1 or more",
    )
    require(
        all(0 <= stars.get(str(tag), -1) < FULL_METER for tag in METER_MONSTERS),
        "MONSTER_STAR_INFO",
        f"3011 to 3019 each need a value below {FULL_METER}",
    )
    speeds = f"{GEM_JUMP.start} to {GEM_JUMP.stop - 1}"
    require(jumps.get("JumpCoin") in GEM_JUMP, "JUMP_JUMP", f"JumpCoin, the jump from a gem, is {speeds} px/s")
    require(jumps.get("BossCrazy", 0) > 0, "JUMP_JUMP", "BossCrazy needs the seconds before a boss's frenzy")
    return {}


def _check_buddies(buddies, cards):
    handbook = buddies.pop("handbook", "").split(",")
    require(sorted(handbook) == sorted(buddies), "BUDDY_INFO_T", "the handbook must list every buddy once")
    for number, colour in TUTORIAL_BUDDIES.items():
        require(buddies.get(number, {}).get("color") == colour, "BUDDY_INFO_T", f"{number} must have colour {colour}")
    for number, buddy in buddies.items():
        acts = cards.get(number) in CARDS_THAT_ACT.get(buddy.get("color"), ())
        require(acts, "BATTLE_BUDDY_INFO", f"buddy {number} needs a card of its colour that acts")
        _check_skill(number, buddy)
    unused = set().union(*CARDS_THAT_ACT.values()) - set(cards.values())
    require(not unused, "BATTLE_BUDDY_INFO", f"no buddy plays {sorted(unused)}")


def _check_skill(number, buddy):
    def need(condition, reason):
        require(condition, "BUDDY_INFO_T", f"buddy {number}: {reason}")

    skill = buddy.get("skillLevel", {})
    count = skill.get("num")
    fields = format_fields(buddy.get("skillName", ""))
    need(count in (1, 2) and fields == ["%d"] * count, "skillName needs a %d for each value, and %% for a %")
    types = [skill.get(f"type{index + 1}") for index in range(count)]
    needed = {RED: "damage", YELLOW: "time"}.get(buddy["color"], types[0])
    need(needed in types, f"its card reads '{needed}'")
    for index, name in enumerate(types, 1):
        values = [skill.get(str(level), {}).get(f"var{index}") for level in BUDDY_LEVELS]
        need(all(value in SKILL_VALUES.get(name, ()) for value in values), f"'{name}' is unknown or out of range")
