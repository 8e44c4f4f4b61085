"""One module for each kind of source. Each has `plan(content)`, which takes the content folder and yields Jobs."""

from . import artwork, copies, courses, database

KINDS = [artwork, copies, courses, database]
