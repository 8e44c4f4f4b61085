"""Reads the outline of an .art file and expands its variables, loops and macros."""

import functools
import math
import random
import re
from dataclasses import dataclass, field

from ..job import SourceError

SEPARATOR = re.compile(r'"[^"]*"|\{[^}]*\}|([:;])(?: |$)')
WORD = re.compile(r'(?:"[^"]*"|[^\s"])+')
OPTION = re.compile(r"([a-zA-Z][\w-]*)=(.*)")
EXPRESSION = re.compile(r"\{([^{}]*)\}")
NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)")

FUNCTIONS = {
    "__builtins__": {},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "scatter": lambda seed, low, high: random.Random(f"{seed} {low} {high}").uniform(low, high),
    **{function.__name__: function for function in (abs, min, max, int, len, str)},
}


@dataclass
class Statement:
    """A line of a source with the lines indented below it."""

    text: str
    where: str
    children: list = field(default_factory=list)

    @functools.cached_property
    def _split(self):
        words, options = [], {}
        for word in WORD.findall(self.text):
            if option := OPTION.fullmatch(word):
                options[option[1]] = option[2].replace('"', "")
            else:
                words.append(word.replace('"', ""))
        return words or [""], options

    @property
    def keyword(self):
        return self.text.partition(" ")[0]

    @property
    def words(self):
        """The words after the keyword, without the options."""
        return self._split[0][1:]

    @property
    def options(self):
        """The words of the form name=value."""
        return self._split[1]

    def error(self, reason):
        return SourceError(self.where, reason)

    def read(self, reader, *arguments):
        """Calls reader(self, *arguments), and blames this line for a missing word or a bad number."""
        try:
            return reader(self, *arguments)
        except (ValueError, IndexError, TypeError, ZeroDivisionError) as error:
            raise self.error(f"cannot read '{self.text[:60]}' ({error})") from error


def is_number(word):
    return NUMBER.fullmatch(word) is not None


def value_of(word):
    if not is_number(word):
        return word
    return float(word) if "." in word else int(word)


def parse(text, file_name):
    top = []
    open_blocks = [(-1, top)]
    for number, line in enumerate(text.splitlines(), 1):
        content = line.strip()
        if not content or content == "#" or content.startswith("# "):
            continue
        indent = len(line) - len(line.lstrip())
        while indent <= open_blocks[-1][0]:
            open_blocks.pop()
        statements = _parse_line(content, f"{file_name}:{number}")
        open_blocks[-1][1].extend(statements)
        open_blocks.append((indent, statements[-1].children))
    return top


def _parse_line(text, where):
    """'a; b' is two statements, and in 'a: b; c' the first holds the others."""
    if text[0] not in "<|":
        for separator in SEPARATOR.finditer(text):
            if separator[1]:
                head, rest = text[: separator.start()], text[separator.end() :].strip()
                others = _parse_line(rest, where) if rest else []
                return [Statement(head, where, others)] if separator[1] == ":" else [Statement(head, where), *others]
    return [Statement(text, where)]


class Scope:
    """The variables and macros in force. A macro sees those of its caller."""

    def __init__(self, variables=None, macros=None, content=()):
        self.variables = variables or {}
        self.macros = macros or {}
        self.content = content

    def inner(self, variables=None):
        return Scope({**self.variables, **(variables or {})}, self.macros, self.content)

    def expand(self, statements):
        result = []
        for statement in statements:
            if statement.keyword == "define":
                self.macros = {**self.macros, statement.words[0]: statement}
                continue
            filled = Statement(self._fill(statement), statement.where, statement.children)
            result += filled.read(self._expand_one)
        return result

    def _expand_one(self, statement):
        keyword = statement.keyword
        if keyword == "let":
            self.variables.update({name: value_of(word) for name, word in statement.options.items()})
            return []
        if keyword == "if":
            return self.expand(statement.children) if self._evaluate(statement.text[3:], statement) else []
        if keyword == "each":
            body = [child for child in statement.children if child.text[0] != "|"]
            return [line for row in _rows(statement) for line in self.inner(row).expand(body)]
        if keyword == "...":
            return list(self.content)
        if keyword in self.macros:
            return self._call(self.macros[keyword], statement)
        statement.children = self.inner().expand(statement.children)
        return [statement]

    def _call(self, macro, call):
        names = macro.words[1:] + list(macro.options)
        given = {**macro.options, **dict(zip(names, call.words)), **call.options}
        if len(call.words) > len(names) or any(name not in given for name in names):
            raise call.error(f"{call.keyword} takes: {' '.join(names) or 'nothing'}")
        scope = self.inner({name: value_of(given[name]) for name in names})
        scope.content = self.inner().expand(call.children)
        # A macro cannot call itself, so that it may wrap a statement of the same name.
        scope.macros = {name: other for name, other in self.macros.items() if other is not macro}
        body = scope.expand(macro.children)
        extra = " ".join(f'{name}="{word}"' for name, word in call.options.items() if name not in names)
        return [Statement(f"group {extra}", call.where, body)] if extra else body

    def _fill(self, statement):
        def replace(match):
            value = self._evaluate(match[1], statement)
            return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)

        return EXPRESSION.sub(replace, statement.text)

    def _evaluate(self, expression, statement):
        try:
            return eval(_compiled(expression), FUNCTIONS, self.variables)
        except Exception as error:
            raise statement.error(f"{{{expression}}}: {error}") from error


@functools.cache
def _compiled(expression):
    return compile(expression, "expression", "eval")


def _rows(loop):
    """The variables of each round of 'each i in 1..3', 'each x in a b c' or an 'each' that opens with a table."""
    if loop.words:
        name, _, *words = loop.words
        span = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", words[0])
        values = range(int(span[1]), int(span[2]) + 1) if span else map(value_of, words)
        return [{name: value, "index": index} for index, value in enumerate(values)]
    header, *lines = [child for child in loop.children if child.text[0] == "|"]
    rows = []
    for index, line in enumerate(lines):
        if len(line.words) != len(header.words):
            raise line.error(f"{len(line.words)} cells in a table of {len(header.words)} columns")
        rows.append({**dict(zip(header.words, map(value_of, line.words))), "index": index})
    return rows
