"""Contact sheets: pictures and posed skeletons side by side, for a person to judge."""

import fnmatch
from dataclasses import dataclass
from pathlib import PurePosixPath
from xml.sax.saxutils import escape

from ..job import SourceError
from . import catalogue
from .bounds import bounds_of
from .drawing import document
from .raster import rasterise

WIDTH = 1600
GAP = 8
LABEL_HEIGHT = 14
LETTER_WIDTH = 6


@dataclass
class _Cell:
    label: str
    markup: str
    box: tuple


def write_contact_sheet(options):
    def wanted(item):
        names = (item.name, PurePosixPath(item.source).name)
        return any(fnmatch.filter(names, pattern) for pattern in options.patterns)

    art = catalogue.read(options.content)
    pictures = art.pictures + [frame for sheet in art.sheets for frame in sheet.frames]
    cells = [_Cell(picture.name, picture.markup, picture.box) for picture in pictures if wanted(picture)]
    for skeleton in filter(wanted, art.skeletons):
        cells += _skeleton_cells(skeleton, options)
    if not cells:
        raise SourceError(options.content, "nothing matches")
    rasterise(_laid_out(cells, options.zoom)).save(options.picture)


def _skeleton_cells(skeleton, options):
    names = fnmatch.filter(skeleton.animations, options.animations)
    single = options.poses == 1
    moments = [0.4] if single else [step / (options.poses - 1) for step in range(options.poses)]
    for name in names[:1] if single and options.animations == "*" else names:
        poses = [skeleton.posed(skeleton.animations[name].timelines, moment) for moment in moments]
        box = bounds_of("".join(poses))
        for index, pose in enumerate(poses):
            yield _Cell("" if index else f"{skeleton.name} {name}", pose, box)


def _laid_out(cells, zoom):
    body, x, y, row_height = "", GAP, GAP, 0
    for cell, following in zip(cells, cells[1:] + [None]):
        width, height = cell.box[2] * zoom, cell.box[3] * zoom
        if x + width > WIDTH and x > GAP:
            x, y, row_height = GAP, y + row_height + GAP, 0
        body += (
            f'<text x="{x}" y="{y + 10}" font-size="11" text-anchor="start" fill="#fff">{escape(cell.label)}</text>'
            f'<svg x="{x}" y="{y + LABEL_HEIGHT}" width="{width}" height="{height}" '
            f'viewBox="{" ".join(map(str, cell.box))}">{cell.markup}</svg>'
        )
        label_width = len(cell.label) * LETTER_WIDTH if following and following.label else 0
        x += max(width, label_width) + GAP
        row_height = max(row_height, height + LABEL_HEIGHT)
    height = int(y + row_height + GAP)
    return document(f'<rect width="{WIDTH}" height="{height}" fill="#5b9bc8"/>{body}', WIDTH, height)
