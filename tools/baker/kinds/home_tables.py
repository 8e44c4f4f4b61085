"""Checks the tables of roles, attributes, texts and rewards for what the game would read as 0 or show wrongly.

The game looks members up by name and reads a missing or misspelt one as 0 or an empty text, wants its ints written as
ints, and fills a format field by field, so that one field too many or too few shows garbage.
"""

from . import table_rules
from .table_rules import check_numbers, format_fields, load, require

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


def plan(content):
    return table_rules.plan(content, "home tables", TABLES, check)


def check(*texts):
    tables = load(TABLES, texts)
    for name, table in tables.items():
        check_numbers(name, table, "", FLOAT_MEMBERS)
    for name, attribute in tables["ATTRIBUTE_INFO"].items():
        fields = format_fields(attribute.get("describeStr", ""))
        require(fields == ["%d"], "ATTRIBUTE_INFO", f"{name}: describeStr has one %d")
        levels = {str(level) for level in range(1, attribute.get("maxLevel", 0) + 1)}
        require(levels and set(attribute.get("level", {})) == levels, "ATTRIBUTE_INFO", f"{name}: levels 1 to max")
    _check_roles(tables["ROLE_INFO"], tables["ATTRIBUTE_INFO"]["HP"])
    days_and_hours = format_fields(tables["STRING_INFO"].get("removeTime", "")) == ["%d", "%d"]
    require(days_and_hours, "STRING_INFO", "removeTime takes two %d: the days and the hours")
    missing = [tip for tip in TIPS if not tables["STRING_INFO_1"].get(str(tip))]
    require(not missing, "STRING_INFO_1", f"the cards ask for the tips {missing}")
    for name in _comma_text(tables["NICKNAME_INFO"].get("nickNameStr", ""), "NICKNAME_INFO"):
        width = sum(1 if ord(letter) < 128 else 2 for letter in name)
        require(width in NICKNAME_WIDTH, "NICKNAME_INFO", f"'{name}' is not 1 to 12 wide")
    for pool in tables["SUMMON_BUDDY_INFO"].get("level", {}).values():
        _comma_text(pool, "SUMMON_BUDDY_INFO")
    _check_activities(tables["ACTIVE_INFO"])
    _check_lottery(tables["LOTTERY_INFO"])
    require("diamond" not in tables["SHOP_INFO"], "SHOP_INFO", "nothing sells diamonds: play gives them")
    return {}


def _comma_text(text, table):
    names = text.split(",")
    require(all(names), table, f"'{text[:40]}' needs names between its commas, and none after the last")
    return names


def _check_roles(roles, health):
    texts = roles.get("string", {})
    for name in ATTRIBUTES:
        for member, count in ((f"{name}Str", 1), (f"{name}UpgradeStr", 2)):
            fields = format_fields(texts.get(member, ""))
            floats = len(fields) == count and all(field[-1] == "f" for field in fields)
            require(floats, "ROLE_INFO", f"{member} takes {count} float(s), such as %.1f, and writes % as %%")
    for number, role in roles.items():
        if number == "string":
            continue

        def need(condition, reason):
            require(condition, "ROLE_INFO", f"role {number}: {reason}")

        info = role.get("info", {})
        need(set(info) == ROLE_INFO_MEMBERS, f"info needs exactly {sorted(ROLE_INFO_MEMBERS)}")
        prices = (info["buyType"], info["unlockBuyType"])
        need(set(prices) <= {COIN, DIAMOND, RANK_POINTS}, "it is bought with coin, diamonds or rank points")
        levels = [str(level) for level in range(1, info["levelMax"] + 1)]
        need(levels and list(role.get("level", {})) == levels, "it has the levels 1 to levelMax and no more")
        for level in levels:
            values = role["level"][level]
            need(set(values) == ROLE_LEVEL_MEMBERS, f"level {level} needs exactly {sorted(ROLE_LEVEL_MEMBERS)}")
            need(values["upgradeType"] in (COIN, DIAMOND), f"level {level} is upgraded with coin or diamonds")
            need(values["magnetExtra"] > 0 and values["shieldExtra"] > 0, f"level {level} needs magnet and shield")
            need(all(FRACTION[0] <= values[f"{name}Extra"] < FRACTION[1] for name in ("gold", "score")), "fractions")
        lowest = role["level"]["1"]["HPExtra"] + health["level"]["1"]["describeNum"]
        highest = role["level"][levels[-1]]["HPExtra"] + health["level"][str(health["maxLevel"])]["describeNum"]
        need(lowest in HERO_HP and highest in HERO_HP, f"its HP runs from {lowest} to {highest}, outside {HERO_HP}")


def _check_activities(activities):
    require(set(activities) == {str(number) for number in ACTIVITIES}, "ACTIVE_INFO", "the activities are 0 to 12")
    for number, activity in activities.items():
        require(activity.get("layer") in LAYERS, "ACTIVE_INFO", f"activity {number}: layer is 1 to 9")
        require(activity.get("times", 0) > 0 and activity.get("condition"), "ACTIVE_INFO", f"activity {number}: times")
    points = sum(activity.get("reward", 0) for activity in activities.values())
    require(points >= LEAST_POINTS, "ACTIVE_INFO", f"the points add up to {points}, and the last chest needs 100")


def _check_lottery(lottery):
    for entry in map(str, LOTTERY_ENTRIES):
        prize = lottery.get(entry, {})
        require(prize.get("itemId") and prize.get("name"), "LOTTERY_INFO", f"entry {entry} needs an itemId and a name")
    rank_score = lottery.get(RANK_SCORE_ENTRY, {}).get("itemId")
    require(rank_score == RANK_POINTS, "LOTTERY_INFO", f"entry {RANK_SCORE_ENTRY} is the rank score, item 105")
