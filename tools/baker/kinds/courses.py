"""The level book, the ladder sets, the stages' goals, missile rains and boss scripts."""

import json

from ..courses.courses import Courses, read_sources
from ..job import Job


def plan(content):
    if sources := read_sources(content):
        yield Job("courses", _bake, (sources,))


def _bake(sources):
    courses = Courses(sources)
    courses.check()
    return {
        f"config/{name}": json.dumps(value, separators=(",", ":")).encode()
        for name, value in courses.documents().items()
    }
