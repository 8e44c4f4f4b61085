"""The outline that all course sources share: a head line with the lines indented below it."""

import re
from dataclasses import dataclass, field

from ..job import SourceError


@dataclass
class Line:
    where: str
    text: str

    def require(self, condition, reason):
        if not condition:
            raise SourceError(self.where, reason)

    def number(self, word):
        self.require(re.fullmatch(r"-?\d+", word), f"'{word}' is not a whole number")
        return int(word)


@dataclass
class Block(Line):
    """A head line of words and name=value options, and its body."""

    body: list = field(default_factory=list)

    @property
    def words(self):
        return [word for word in self.text.split() if "=" not in word]

    @property
    def options(self):
        return dict(word.split("=", 1) for word in self.text.split() if "=" in word)

    def head(self, keywords, least=2):
        words = self.words
        self.require(len(words) >= least and words[0] in keywords, f"expected '{' or '.join(keywords)} NAME ...'")
        return words

    def numbers(self, option, count, default=None):
        if option not in self.options and default is not None:
            return default
        values = self.options.get(option, "").split(",")
        self.require(option in self.options and len(values) == count, f"{option}= needs {count} number(s)")
        return tuple(self.number(value) for value in values)


def read_blocks(name, text):
    blocks = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = Line(f"{name}:{number}", re.sub(r"(^|\s)#.*", "", raw).strip())
        if not line.text:
            continue
        if raw[0].isspace():
            line.require(blocks, "an indented line needs a head line above it")
            blocks[-1].body.append(line)
        else:
            blocks.append(Block(line.where, line.text))
    return blocks


def add_once(table, key, value, line):
    line.require(key not in table, f"'{key}' is defined twice")
    table[key] = value


def counted(values):
    """The game's form of a list: {"total": n, "1": first, ...}."""
    return {"total": len(values)} | {str(index): value for index, value in enumerate(values, 1)}
