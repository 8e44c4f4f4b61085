"""Sources that the game reads as they are written: tables, layouts and scripts."""

import json

from ..job import Job


def plan(content):
    def job(path, make, target):
        return Job(str(path.relative_to(content)), make, (target, path.read_bytes()))

    for path in sorted(content.glob("tables/*.json")):
        yield job(path, _checked_json, f"config/{path.name}")
    for path in sorted(content.glob("layouts/**/*.json")):
        # Folders only sort the sources, but a few layouts are asked for as "Name/Name.json".
        folder = f"UI/{path.stem}" if path.parent.name == path.stem else "UI"
        yield job(path, _checked_json, f"{folder}/{path.name}")
    for path in sorted(content.glob("scripts/*.txt")):
        yield job(path, _with_crlf, path.name)


def _checked_json(target, data):
    json.loads(data)
    return {target: data}


def _with_crlf(target, data):
    return {target: data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")}
