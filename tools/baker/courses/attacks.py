"""What falls on the hero: missile rains (missiles.txt) and the bosses' scripts (bosses.txt)."""

import re
from dataclasses import dataclass, field

from .book import expand, keys_of
from .source import add_once, counted

LANES = 5
LANE_MARKS = r"[.x]{5}"
SIDE_MARKS = r"[.x]{3}\|[.x]{3}"
MIN_WAVE_ROWS = 4  # A missile has passed, and a swipe has ended, before the next wave arrives.
FRENZY_KEY = "104011"
TURNS = 64  # More than the sets of any fight.

# A boss's attacks in the order of their tens digit, from 1.
ATTACKS = {
    "fiend": ("rocks", "wind-left", "wind-right", "laser"),
    "deer": ("charge", "fog", "thorns"),
    "mecha": ("reverse", "missiles", "bombs"),
}
# The attacks that play volleys: the suffix of their file and the form of their marks.
VOLLEYS = {"rocks": ("_ROCK", LANE_MARKS), "bombs": ("_PORTRAITE", LANE_MARKS), "missiles": ("_LANSCAP", SIDE_MARKS)}
# The game looks for volley files by the script's key.
KEYS = {
    "fiend": ("108011", "108041", "108071"),
    "deer": ("108021", "108051", "108081"),
    "mecha": ("108031", "108061", "108091"),
}


@dataclass
class Rain:
    rows: list
    waves: int


@dataclass
class Boss:
    kind: str
    turns: dict = field(default_factory=dict)  # File suffix -> a list of numbers for each turn.

    def files(self, key):
        return {
            f"BOSS_{key}{suffix}.json": {str(turn + 1): counted(turns[turn % len(turns)]) for turn in range(TURNS)}
            for suffix, turns in self.turns.items()
        }


def _mask(marks):
    return sum(1 << bit for bit, mark in enumerate(marks.replace("|", "")) if mark == "x")


def read_rains(blocks):
    """Gives the missile mode's rains and the frenzy's, each by key."""
    rains, frenzy = {}, {}
    for block in blocks:
        table = frenzy if block.head(["list", "deal", "frenzy"])[0] == "frenzy" else rains
        for key in keys_of(block):
            add_once(table, key, _read_rain(block, expand(block, key)), block)
    return rains, frenzy


def _read_rain(block, waves):
    (after,), (every,) = block.numbers("after", 1), block.numbers("every", 1)
    block.require(after >= 1, "after= must be 1 or more, as the game drops the first row again at the end")
    block.require(every >= MIN_WAVE_ROWS, f"every= must be {MIN_WAVE_ROWS} or more")
    rows = [0] * after
    for wave in waves:
        block.require(re.fullmatch(LANE_MARKS, wave), f"'{wave}' is not five marks")
        block.require("xxx" not in f"x{wave}x", f"in {wave} a lane has no free lane beside it")
        rows += [_mask(wave)] + [0] * (every - 1)
    return Rain(rows, len(waves))


def read_bosses(blocks):
    bosses = {}
    for block in blocks:
        _, key, kind = block.head(["boss"], least=3)[:3]
        block.require(key in KEYS.get(kind, ()), f"{key} is no script of a boss called {kind}")
        block.require(block.body, "a boss needs a turn")
        boss = Boss(kind)
        for line in block.body:
            for suffix, numbers in _read_turn(line, ATTACKS[kind]).items():
                boss.turns.setdefault(suffix, []).append(numbers)
        add_once(bosses, key, boss, block)
    return bosses


def _read_turn(line, attacks):
    step_text, _, volley_text = line.text.partition(":")
    steps = [word.partition("@")[::2] for word in step_text.split()]
    line.require(steps, "a turn without an attack stalls the boss")
    for attack, lane in steps:
        line.require(attack in attacks, f"this boss knows {', '.join(attacks)}, not '{attack}'")
        line.require(0 <= line.number(lane) < LANES, f"there is no lane {lane}")
    names = [attack for attack, _ in steps]
    line.require("charge" not in names[:-1], "a charge ends its turn")
    turn = {"": [10 * (attacks.index(attack) + 1) + int(lane) for attack, lane in steps]}
    volleys = volley_text.split()
    for attack in (each for each in attacks if each in VOLLEYS):
        suffix, form = VOLLEYS[attack]
        own = [volley for volley in volleys if re.fullmatch(form, volley)]
        line.require(bool(own) == (attack in names), f"'{attack}' and its volleys go together")
        line.require("x" * LANES not in own, "a volley must leave a lane free")
        volleys = [volley for volley in volleys if volley not in own]
        turn[suffix] = [_mask(volley) for volley in own]
    line.require(not volleys, f"no attack of this turn plays {' '.join(volleys)}")
    return turn
