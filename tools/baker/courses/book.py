"""The level book: lists of codes, and the sets that they name."""

import random
import re
from dataclasses import dataclass, replace

from .sets import MIRROR_MARK
from .source import Line, add_once

VARIANTS = range(1, 9)
TUTORIAL = "60001"


@dataclass
class CodeList:
    key: str
    codes: list
    line: Line

    def require(self, condition, reason):
        self.line.require(condition, f"list {self.key}: {reason}")


def keys_of(block):
    """A "deal" stands for the eight variants that the game draws from."""
    keyword, key = block.words[:2]
    return [f"{key}{variant}" for variant in VARIANTS] if keyword == "deal" else [key]


def expand(block, key):
    """The block's words, with each Nx(a b c) dealt out like cards. The key seeds the shuffle: every bake is alike."""
    chance = random.Random(key)
    words = []
    for count, bag, word in re.findall(r"(\d+)x\(([^)]+)\)|(\S+)", " ".join(line.text for line in block.body)):
        words += [word] if word else _deal(int(count), bag.split(), chance)
    return words


def _deal(count, bag, chance):
    hand = []
    while len(hand) < count:
        pack = sorted(bag, key=lambda _: chance.random())
        hand += pack[::-1] if pack[:1] == hand[-1:] else pack
    return hand[:count]


class Book:
    def __init__(self, written_sets, kinds):
        self.sets = dict(written_sets)  # Grows by the mirrored and renamed sets that the lists ask for.
        self.lists = {}
        self.used = set()
        self._kinds = kinds

    def add(self, key, block):
        codes = [self._code(word, key, block) for word in expand(block, key)]
        add_once(self.lists, key, CodeList(key, codes, block), block)

    def _code(self, word, key, line):
        code, _, source = word.partition("=")
        ladder_set = self._find(source or code)
        if source:
            line.require(ladder_set, f"there is no set '{source}'")
            name = code[:4] if key == TUTORIAL else code
            add_once(self.sets, name, replace(ladder_set, name=name), line)
        return code

    def _find(self, name):
        plain = name.removesuffix(MIRROR_MARK)
        if plain not in self.sets:
            return None
        self.used.add(plain)
        if name not in self.sets:
            self.sets[name] = self.sets[plain].mirrored(self._kinds)
        return self.sets[name]
