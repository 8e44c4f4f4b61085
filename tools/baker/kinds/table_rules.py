"""What the checks of the home and the battle tables share: loading them as one job, and the rules of every table."""

import json
import re

from ..job import Job, SourceError

FORMAT = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?[a-zA-Z%]?")  # A lone % is a field gone wrong.


def plan(content, title, names, check):
    """One job for the tables named, which runs only once all of them are there."""
    paths = [content / "tables" / f"{name}.json" for name in names]
    if all(path.exists() for path in paths):
        yield Job(title, check, tuple(path.read_text() for path in paths))


def load(names, texts):
    return dict(zip(names, map(json.loads, texts)))


def require(condition, table, reason):
    if not condition:
        raise SourceError(f"tables/{table}.json", reason)


def format_fields(text):
    return [field for field in FORMAT.findall(text) if field != "%%"]


def check_numbers(table, value, path, floats):
    """Objects keyed by name or number, never arrays; an int the game reads is written without a point."""
    require(not isinstance(value, list), table, f"{path or 'the root'} is an array, which the game cannot look into")
    if isinstance(value, dict):
        for key, member in value.items():
            check_numbers(table, member, f"{path}/{key}", floats)
    elif isinstance(value, float):
        require(path.rsplit("/", 1)[-1] in floats, table, f"{path} is read as an int: write it without a point")
