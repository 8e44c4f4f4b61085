"""Draws ladder sets side by side as plans, straight from their sources."""

from fnmatch import fnmatch

from PIL import Image, ImageDraw

from ..job import SourceError
from .courses import Courses, read_sources
from .sets import HEIGHT, WIDTH

SHRINK = 4
COLUMNS = 10
MARGIN = 14
COLOURS = {
    "ground": "#4caf50",
    "timed": "#42a5f5",
    "sticky": "#c0ca33",
    "decoy": "#8d6e63",
    "spring": "#ff9800",
    "monster": "#ab47bc",
    "hazard": "#f44336",
    "block": "#78909c",
    "hole": "#000000",
    "prop": "#26c6da",
    "silver": "#e0e0e0",
    "gold": "#ffc107",
    "mate": "#f48fb1",
    "drop": "#69f0ae",
}


def write_preview(options):
    sets = Courses(read_sources(options.content)).written_sets
    chosen = [each for name, each in sets.items() if any(fnmatch(name, pattern) for pattern in options.patterns)]
    if not chosen:
        raise SourceError(" ".join(options.patterns), "no set has such a name")
    width, height = WIDTH // SHRINK + MARGIN, HEIGHT // SHRINK + MARGIN
    sheet = Image.new("RGB", (width * min(len(chosen), COLUMNS), height * -(-len(chosen) // COLUMNS)), "white")
    for index, ladder_set in enumerate(chosen):
        left, top = index % COLUMNS * width, index // COLUMNS * height
        ImageDraw.Draw(sheet).text((left + 2, top + 2), ladder_set.name, fill="black")
        sheet.paste(_plan(ladder_set), (left, top + MARGIN))
    sheet.save(options.picture)


def _plan(ladder_set):
    picture = Image.new("RGB", (WIDTH, HEIGHT), "#2e2350")
    draw = ImageDraw.Draw(picture)
    for item in (each for each in ladder_set.items if each.kind.role != "hint"):
        kind, x, y = item.kind, item.x, HEIGHT - item.y
        colour = COLOURS.get(kind.word) or COLOURS.get(kind.role, "white")
        left, right, down, up = (x, WIDTH - x, 0, 0) if kind.across else kind.wander
        draw.line((x - left, y + down, x + right, y - up), fill=colour, width=4)
        shape = draw.ellipse if kind.role in ("pickup", "monster", "hole") else draw.rectangle
        shape((x - kind.width / 2, y - kind.height / 2, x + kind.width / 2, y + kind.height / 2), fill=colour)
        draw.line((x, y, x + 70 * kind.aim[0], y - 70 * kind.aim[1]), fill="white", width=8)
    return picture.reduce(SHRINK)
