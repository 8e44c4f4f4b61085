"""One module for each kind of source. Each has `plan(content)`, which takes the content folder and yields Jobs."""

from . import artwork, battle_tables, copies, courses, database, hints, home_tables, sounds

KINDS = [artwork, battle_tables, copies, courses, database, hints, home_tables, sounds]
