"""Reads the animation notation into timelines."""

import fnmatch
import math
from dataclasses import dataclass, field

# A word of the notation, and the channels that it keys.
CHANNELS = {
    "x": ["x"],
    "y": ["y"],
    "rot": ["rotation"],
    "sx": ["scaleX"],
    "sy": ["scaleY"],
    "scale": ["scaleX", "scaleY"],
    "alpha": ["alpha"],
}
# The same curves as in engine/skeleton, for the contact sheets.
EASINGS = {
    "linear": lambda t: t,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "back": lambda t: 1 + (t - 1) ** 2 * (2.7 * (t - 1) + 1.7),
    "step": math.floor,
}
TIMING = {"cycles": 1, "phase": 0, "from": 0, "to": 1, "stagger": 0, "delay": 0}


@dataclass
class Timeline:
    keys: list  # (time from 0 to 1, value, easing that leads to it)
    cycles: float
    phase: float

    def value_at(self, progress):
        time = progress * self.cycles + self.phase
        time -= max(0, math.ceil(time) - 1)
        before = self.keys[0]
        for key in self.keys:
            if time < key[0]:
                share = (time - before[0]) / (key[0] - before[0]) if key is not before else 0
                return before[1] + (key[1] - before[1]) * EASINGS[key[2]](share)
            before = key
        return before[1]


@dataclass
class Animation:
    duration: float
    timelines: dict = field(default_factory=dict)  # By (bone, channel); a later line replaces an earlier one.
    events: list = field(default_factory=list)

    def to_json(self):
        timelines = []
        for (bone, channel), line in self.timelines.items():
            sign = -1 if channel == "y" else 1
            keys = [[round(time, 4), value * sign, easing] for time, value, easing in line.keys]
            timing = {"cycles": line.cycles, "phase": line.phase}
            timelines.append({"bone": bone, "channel": channel, **timing, "keys": keys})
        return {"duration": self.duration, "timelines": timelines, "events": self.events}


def read_animation(statement, bone_names):
    animation = Animation(float(statement.words[1]))
    if not animation.duration > 0:
        raise statement.error("an animation must last longer than 0 seconds")
    for child in statement.children:
        child.read(_read_line, animation, bone_names, [], TIMING)
    return animation


def _read_line(statement, animation, bone_names, bones, timing):
    if unknown := statement.options.keys() - TIMING.keys():
        raise statement.error(f"unknown timing option '{min(unknown)}'")
    timing = {**timing, **{name: float(word) for name, word in statement.options.items()}}
    keyword = statement.keyword
    if keyword == "event":
        animation.events.append({"name": statement.words[0], "time": float(statement.words[1])})
    elif keyword in CHANNELS and bones:
        keys = _read_keys(statement.words)
        for index, bone in enumerate(bones):
            for channel in CHANNELS[keyword]:
                animation.timelines[bone, channel] = _timed(keys, timing, index)
    elif keyword == "group" or keyword[0] == "@":
        if keyword[0] == "@":
            bones = _matching(statement, bone_names)
        for child in statement.children:
            child.read(_read_line, animation, bone_names, bones, timing)
    else:
        raise statement.error(f"'{keyword}' is not a motion, or stands under no @bone")


def _matching(statement, bone_names):
    bones = []
    for pattern in [statement.keyword[1:], *statement.words]:
        found = fnmatch.filter(bone_names, pattern)
        if not found:
            raise statement.error(f"no bone is called '{pattern}'")
        bones += found
    return bones


def _read_keys(words):
    """Values, spread evenly unless written TIME:VALUE. The name of an easing holds for the keys after it."""
    keys, easing = [], "smooth"
    for word in words:
        if word in EASINGS:
            easing = word
        else:
            time, _, value = word.rpartition(":")
            keys.append([float(time) if time else None, float(value), easing])
    for end, time in ((keys[0], 0), (keys[-1], 1)):
        if end[0] is None:
            end[0] = time
    timed = [index for index, key in enumerate(keys) if key[0] is not None]
    for first, last in zip(timed, timed[1:]):
        if keys[last][0] < keys[first][0]:
            raise ValueError("keys out of order")
        for index in range(first + 1, last):
            keys[index][0] = keys[first][0] + (keys[last][0] - keys[first][0]) * (index - first) / (last - first)
    return keys


def _timed(keys, timing, index):
    start, span = timing["from"] + index * timing["delay"], timing["to"] - timing["from"]
    phase = round((timing["phase"] + index * timing["stagger"]) % 1, 4)
    return Timeline([(start + time * span, value, easing) for time, value, easing in keys], timing["cycles"], phase)
