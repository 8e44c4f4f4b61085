"""The things that a ladder set can hold (objects.txt) and the pictures made of them (shapes.txt)."""

from dataclasses import dataclass

from .source import add_once

CELL = 50
ROLES = ("ground", "timed", "sticky", "decoy", "spring", "monster", "hazard", "block", "hole", "pickup", "prop", "hint")
FOOTHOLDS = ("ground", "timed", "sticky")


@dataclass(frozen=True)
class Kind:
    word: str
    path: str
    role: str
    width: int
    height: int
    across: bool  # It patrols the whole width.
    wander: tuple  # Otherwise, how far it goes left, right, down and up.
    mirror: str
    aim: tuple
    shift: tuple
    letter: str


@dataclass(frozen=True)
class Item:
    kind: Kind
    x: int
    y: int

    def __str__(self):
        return f"{self.kind.word} at {self.x}, {self.y}"

    def overlaps(self, x, y, width, height):
        return abs(self.x - x) * 2 < self.kind.width + width and abs(self.y - y) * 2 < self.kind.height + height

    def entry(self, look=1):
        shift_x, shift_y = self.kind.shift
        return {"path": self.kind.path.replace("#", str(look)), "x": self.x + shift_x, "y": self.y + shift_y}


def read_kinds(blocks):
    kinds = {}
    for block in blocks:
        block.require(len(block.words) == 4 and block.words[3].count("x") == 1, "expected 'WORD PATH ROLE WxH'")
        word, path, role, size = block.words
        block.require(role in ROLES, f"'{role}' is no role")
        options = block.options
        across = options.get("range") == "across"
        still = (0, 0, 0, 0)
        kind = Kind(
            word,
            path,
            role,
            *map(block.number, size.split("x")),
            across=across,
            wander=still if across else block.numbers("range", 4, still),
            mirror=options.get("mirror", word),
            aim=block.numbers("aim", 2, (0, 0)),
            shift=block.numbers("shift", 2, (0, 0)),
            letter=options.get("letter"),
        )
        add_once(kinds, word, kind, block)
    for block in blocks:
        block.require(kinds[block.words[0]].mirror in kinds, "mirror= names no object")
    return kinds


def read_shapes(blocks, kinds):
    """Gives each shape's pickups, placed around its centre."""
    letters = {kind.letter: kind for kind in kinds.values()}
    shapes = {}
    for block in blocks:
        items = []
        for row, line in enumerate(block.body):
            y = (len(block.body) - 1 - 2 * row) * CELL // 2
            for column, letter in enumerate(line.text):
                if letter != ".":
                    line.require(letter in letters, f"'{letter}' is no pickup's letter")
                    items.append(Item(letters[letter], (2 * column + 1 - len(line.text)) * CELL // 2, y))
        add_once(shapes, block.head(["shape"])[1], items, block)
    return shapes
