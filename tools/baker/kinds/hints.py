"""The home tutorial's hints: one layout for each row of a table."""

import json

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
        if len(cells) < 3 or cells[3:] not in ([], ["no-skip"]):
            raise SourceError(f"{SOURCE}:{number}", "expected NAME | heading | words, and perhaps | no-skip")
        name, heading, words, *no_skip = cells
        layout = {"use": ["GuideHintStyles.json"], "is": "guideStep", "$heading": heading, "$words": words}
        layouts[f"UI/G_guide_{name}.json"] = json.dumps(layout | {"$skip": not no_skip}).encode()
    return layouts
