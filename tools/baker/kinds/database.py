"""The empty SQLite database that the game copies into its writable folder at the first launch."""

import sqlite3
from contextlib import closing

from ..job import Job


def plan(content):
    yield Job("the empty database", _empty_database, ("Prowall0.jpg",))


def _empty_database(target):
    with closing(sqlite3.connect(":memory:")) as database:
        # SQLite writes no header until something changes.
        database.execute("PRAGMA user_version = 1")
        return {target: database.serialize()}
