"""Checks the tables of roles, attributes, texts and rewards for what the game would read as 0 or show wrongly.

The game looks members up by name and reads a missing or misspelt one as 0 or an empty text, wants its ints written as
ints, and fills a format field by field, so that one field too many or too few shows garbage.
"""

import json
import re

from ..job import Job, SourceError

TABLES = (
    "ROLE_INFO",
    "ATTRIBUTE_INFO",
    "STRING_INFO",
    "STRING_INFO_1",
    "NICKNAME_INFO",
    "ACTIVE_INFO",
    "LOTTERY_INFO",
    "SHOP_INFO",
    "SUMMON_BUDDY_INFO",
)
ATTRIBUTES = ("gold", "score", "magnet", "shield", "HP")
ROLE_LEVEL_MEMBERS = {f"{name}{part}" for name in ATTRIBUTES for part in ("Extra", "Pgb")} | {
    "upgradeType",
    "upgradeCost",
}
ROLE_INFO_MEMBERS = {
    "name",
    "introduce",
    "skill",
    "unlock",
    "levelMax",
    "buyType",
    "buyCost",
    "unlockBuyType",
    "unlockBuyCost",
}
FLOAT_MEMBERS = {"goldExtra", "scoreExtra", "magnetExtra", "shieldExtra"}
COIN, DIAMOND, RANK_POINTS = 102, 103, 105
HERO_HP = range(100, 431)  # A bar of 611 px holds 360 HP from y 226; more runs off the screen.
FRACTION = (0, 1)  # goldExtra and scoreExtra: 0.25 is 25 %.
TIPS = (*range(6000, 6009), 5202, 5204, 5212, 5227, 5233)
NICKNAME_WIDTH = range(1, 13)  # An ASCII character counts 1, any other 2.
ACTIVITIES, LAYERS, LEAST_POINTS = range(0, 13), range(1, 10), 100
LOTTERY_ENTRIES = (*range(1, 13), *range(101, 113))
RANK_SCORE_ENTRY = "10"  # The role and summon screens show its text as the help of the rank score.
FORMAT = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?[a-zA-Z%]?")  # A lone % is a field gone wrong.


def plan(content):
    paths = [content / "tables" / f"{name}.json" for name in TABLES]
    if all(path.exists() for path in paths):
        yield Job("home tables", check, tuple(path.read_text() for path in paths))


def check(*texts):
    tables = dict(zip(TABLES, map(json.loads, texts)))
    for name, table in tables.items():
        check_numbers(name, table, "")
    for name, attribute in tables["ATTRIBUTE_INFO"].items():
        fields = format_fields(attribute.get("describeStr", ""))
        _require(fields == ["%d"], "ATTRIBUTE_INFO", f"{name}: describeStr has one %d")
        levels = {str(level) for level in range(1, attribute.get("maxLevel", 0) + 1)}
        _require(levels and set(attribute.get("level", {})) == levels, "ATTRIBUTE_INFO", f"{name}: levels 1 to max")
    _check_roles(tables["ROLE_INFO"], tables["ATTRIBUTE_INFO"]["HP"])
    days_and_hours = format_fields(tables["STRING_INFO"].get("removeTime", "")) == ["%d", "%d"]
    _require(days_and_hours, "STRING_INFO", "removeTime takes two %d: the days and the hours")
    missing = [tip for tip in TIPS if not tables["STRING_INFO_1"].get(str(tip))]
    _require(not missing, "STRING_INFO_1", f"the cards ask for the tips {missing}")
    for name in _comma_text(tables["NICKNAME_INFO"].get("nickNameStr", ""), "NICKNAME_INFO"):
        width = sum(1 if ord(letter) < 128 else 2 for letter in name)
        _require(width in NICKNAME_WIDTH, "NICKNAME_INFO", f"'{name}' is not 1 to 12 wide")
    for pool in tables["SUMMON_BUDDY_INFO"].get("level", {}).values():
        _comma_text(pool, "SUMMON_BUDDY_INFO")
    _check_activities(tables["ACTIVE_INFO"])
    _check_lottery(tables["LOTTERY_INFO"])
    _require("diamond" not in tables["SHOP_INFO"], "SHOP_INFO", "nothing sells diamonds: play gives them")
    return {}


def _require(condition, table, reason):
    if not condition:
        raise SourceError(f"tables/{table}.json", reason)


def format_fields(text):
    return [field for field in FORMAT.findall(text) if field != "%%"]


def check_numbers(table, value, path, floats=FLOAT_MEMBERS):
    """Objects keyed by name or number, never arrays; an int the game reads is written without a point."""
    _require(not isinstance(value, list), table, f"{path or 'the root'} is an array, which the game cannot look into")
    if isinstance(value, dict):
        for key, member in value.items():
            check_numbers(table, member, f"{path}/{key}", floats)
    elif isinstance(value, float):
        _require(path.rsplit("/", 1)[-1] in floats, table, f"{path} is read as an int: write it without a point")


def _comma_text(text, table):
    names = text.split(",")
    _require(all(names), table, f"'{text[:40]}' needs names between its commas, and none after the last")
    return names


def _check_roles(roles, health):
    texts = roles.get("string", {})
    for name in ATTRIBUTES:
        for member, count in ((f"{name}Str", 1), (f"{name}UpgradeStr", 2)):
            fields = format_fields(texts.get(member, ""))
            floats = len(fields) == count and all(field[-1] == "f" for field in fields)
            _require(floats, "ROLE_INFO", f"{member} takes {count} float(s), such as %.1f, and writes % as %%")
    for number, role in roles.items():
        if number == "string":
            continue

        def require(condition, reason):
            _require(condition, "ROLE_INFO", f"role {number}: {reason}")

        info = role.get("info", {})
        require(set(info) == ROLE_INFO_MEMBERS, f"info needs exactly {sorted(ROLE_INFO_MEMBERS)}")
        prices = (info["buyType"], info["unlockBuyType"])
        require(set(prices) <= {COIN, DIAMOND, RANK_POINTS}, "it is bought with coin, diamonds or rank points")
        levels = [str(level) for level in range(1, info["levelMax"] + 1)]
        require(levels and list(role.get("level", {})) == levels, "it has the levels 1 to levelMax and no more")
        for level in levels:
            values = role["level"][level]
            require(set(values) == ROLE_LEVEL_MEMBERS, f"level {level} needs exactly {sorted(ROLE_LEVEL_MEMBERS)}")
            require(values["upgradeType"] in (COIN, DIAMOND), f"level {level} is upgraded with coin or diamonds")
            require(values["magnetExtra"] > 0 and values["shieldExtra"] > 0, f"level {level} needs magnet and shield")
            require(all(FRACTION[0] <= values[f"{name}Extra"] < FRACTION[1] for name in ("gold", "score")), "fractions")
        lowest = role["level"]["1"]["HPExtra"] + health["level"]["1"]["describeNum"]
        highest = role["level"][levels[-1]]["HPExtra"] + health["level"][str(health["maxLevel"])]["describeNum"]
        require(lowest in HERO_HP and highest in HERO_HP, f"its HP runs from {lowest} to {highest}, outside {HERO_HP}")


def _check_activities(activities):
    _require(set(activities) == {str(number) for number in ACTIVITIES}, "ACTIVE_INFO", "the activities are 0 to 12")
    for number, activity in activities.items():
        _require(activity.get("layer") in LAYERS, "ACTIVE_INFO", f"activity {number}: layer is 1 to 9")
        _require(activity.get("times", 0) > 0 and activity.get("condition"), "ACTIVE_INFO", f"activity {number}: times")
    points = sum(activity.get("reward", 0) for activity in activities.values())
    _require(points >= LEAST_POINTS, "ACTIVE_INFO", f"the points add up to {points}, and the last chest needs 100")


def _check_lottery(lottery):
    for entry in map(str, LOTTERY_ENTRIES):
        prize = lottery.get(entry, {})
        _require(prize.get("itemId") and prize.get("name"), "LOTTERY_INFO", f"entry {entry} needs an itemId and a name")
    rank_score = lottery.get(RANK_SCORE_ENTRY, {}).get("itemId")
    _require(rank_score == RANK_POINTS, "LOTTERY_INFO", f"entry {RANK_SCORE_ENTRY} is the rank score, item 105")
