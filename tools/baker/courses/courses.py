"""All course sources together."""

from ..job import SourceError
from .attacks import FRENZY_KEY, read_bosses, read_rains
from .book import Book, keys_of
from .book_rules import BookRules
from .climbing import check_joins, check_set
from .objects import Item, read_kinds, read_shapes
from .sets import read_sets
from .source import counted, read_blocks
from .stages import read_stages

FIREWORK = "firework"
FIREWORK_CENTRE = (110, 90)  # The game puts the pattern's corner this far from the burst.


def read_sources(content):
    """Gives {name below courses/: text}."""
    folder = content / "courses"
    return {str(path.relative_to(folder)): path.read_text() for path in sorted(folder.rglob("*.txt"))}


class Courses:
    def __init__(self, sources):
        def blocks(prefix):
            names = [name for name in sources if name.startswith(prefix)]
            return [block for name in names for block in read_blocks(f"courses/{name}", sources[name])]

        self.kinds = read_kinds(blocks("objects"))
        self.shapes = read_shapes(blocks("shapes"), self.kinds)
        self.written_sets = read_sets(blocks("sets/"), self.kinds, self.shapes)
        self.rains, self.frenzy = read_rains(blocks("missiles"))
        self.bosses = read_bosses(blocks("bosses"))
        self.stages = read_stages(blocks("stages"))
        self.book = Book(self.written_sets, self.kinds)
        for block in blocks("lists"):
            block.head(["list", "deal"])
            for key in keys_of(block):
                self.book.add(key, block)
        for stage in self.stages:
            self.book.add(stage.key, stage.block)

    def check(self):
        sets = list(self.book.sets.values())
        for ladder_set in sets:
            check_set(ladder_set)
        check_joins(sets)
        BookRules(self.book, self.rains, self.bosses).check(self.stages)
        for name, ladder_set in self.written_sets.items():
            ladder_set.require(name in self.book.used, "no list uses it")
        placed = {item.kind.word for ladder_set in sets for item in ladder_set.items}
        if unused := sorted(set(self.kinds) - placed):
            raise SourceError("courses/objects.txt", f"no set holds {', '.join(unused)}")
        if FRENZY_KEY not in self.frenzy:
            raise SourceError("courses/missiles.txt", f"the game needs 'frenzy {FRENZY_KEY}'")
        if FIREWORK not in self.shapes:
            raise SourceError("courses/shapes.txt", f"the game needs 'shape {FIREWORK}'")

    def documents(self):
        """Gives {file name: JSON value}."""
        x, y = FIREWORK_CENTRE
        documents = {
            "LEVEL_BOOK.json": {key: "-".join(each.codes) for key, each in self.book.lists.items()},
            "ladder.json": {
                "ladder": {
                    name: [item.entry(each.look) for item in each.items] for name, each in self.book.sets.items()
                }
            },
            "yh.json": {"yh": [Item(item.kind, item.x + x, item.y + y).entry() for item in self.shapes[FIREWORK]]},
            "MISSILE_MAP.json": {key: counted(rain.rows) for key, rain in self.rains.items()},
            "CRAZY_MISSILE.json": {key: counted(rain.rows) for key, rain in self.frenzy.items()},
            "LEVEL_INFO.json": {str(stage.number): stage.level_info() for stage in self.stages},
            "STAGE_INFO.json": {str(stage.number): stage.stage_info() for stage in self.stages},
        }
        for key, boss in self.bosses.items():
            documents |= boss.files(key)
        return documents
