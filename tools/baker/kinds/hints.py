"""The home tutorial's hints: one layout for each row of a table."""

import json
import re

from ..job import Job, SourceError

SOURCE = "layouts/guide/hints.txt"


def plan(content):
    path = content / SOURCE
    if path.exists():
        yield Job(SOURCE, _layouts, (path.read_text(),))


def _layouts(table):
    layouts = {}
    for number, line in enumerate(table.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [cell.strip() for cell in line.split("|")]
        if len(cells) not in (3, 4):
            raise SourceError(f"{SOURCE}:{number}", "expected NAME | heading | words, and perhaps | options")
        name, heading, words, *options = cells
        layout = {"use": ["GuideHintStyles.json"], "is": "guideStep", "$heading": heading, "$words": words}
        for option in "".join(options).split():
            layout |= _variable(option, f"{SOURCE}:{number}")
        layouts[f"UI/G_guide_{name}.json"] = json.dumps(layout).encode()
    return layouts


def _variable(option, place):
    if option == "no-skip":
        return {"$skip": False}
    if number := re.fullmatch(r"(place|turn)=(-?\d+)", option):
        return {f"${number[1]}": int(number[2])}
    if length := re.fullmatch(r"place=(\d+%([+-]\d+)?)", option):
        return {"$place": length[1]}
    raise SourceError(place, f"a hint has no option {option}")
