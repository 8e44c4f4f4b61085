"""What a kind of source hands to the baker."""

from dataclasses import dataclass
from typing import Callable


class SourceError(Exception):
    """A fault in a source. `where` is its file name, with the line when that is known."""

    def __init__(self, where, reason):
        super().__init__(str(where), str(reason))

    def __str__(self):
        return ": ".join(self.args)


@dataclass
class Job:
    """A piece of work for a worker process: `make(*arguments)` returns {path below the resource folder: bytes}.

    It runs again only when repr(arguments) or the baker itself changes, so the arguments hold the source's content,
    not its path. A job that only checks returns {}.
    """

    name: str  # Unique; names the source in messages.
    make: Callable
    arguments: tuple
