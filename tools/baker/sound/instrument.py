"""What an `instrument` line can say. docs/formats.md explains each setting."""

from typing import NamedTuple

from .notes import read_pitch


class Instrument(NamedTuple):
    partials: tuple = ()  # Of (ratio to the pitch, strength, decay).
    harmonics: tuple = ()  # (count, slope, decay)
    noise: tuple = ()  # Of (lowest ratio, highest ratio, strength, decay).
    throat: float = 0
    attack: float = 0.003
    release: float = 0.08
    bend: tuple = ()  # (semitones, seconds)
    vibrato: tuple = ()  # (semitones, rate)
    tremolo: tuple = ()  # (depth, rate)
    chorus: float = 0
    home: int = 60
    transpose: float = 0
    level: float = 0
    pan: float = 0
    room: float = 0.2


def number(lowest, highest):
    """Returns a reader of a number within those bounds."""

    def read(text):
        if not lowest <= float(text) <= highest:
            raise ValueError(f"{text} is not between {lowest} and {highest}")
        return float(text)

    return read


def _group(*readers):
    def read(text):
        if len(parts := text.split("/")) != len(readers):
            raise ValueError(f"'{text}' should be {len(readers)} numbers with / between them")
        return tuple(reader(part) for reader, part in zip(readers, parts))

    return read


def _groups(*readers):
    return lambda text: tuple(map(_group(*readers), text.split(",")))


SHARE, SECONDS, RATE, SEMITONES = number(0, 1), number(0.001, 99), number(0.1, 200), number(-48, 48)
STRENGTH, BAND_EDGE = number(0.001, 9), number(0.1, 8)

SETTINGS = {
    "partials": _groups(number(0.25, 32), STRENGTH, SECONDS),
    "harmonics": _group(number(1, 32), number(0, 4), SECONDS),
    "noise": _groups(BAND_EDGE, BAND_EDGE, STRENGTH, SECONDS),
    "throat": number(0.5, 2),
    "attack": SECONDS,
    "release": SECONDS,
    "bend": _group(SEMITONES, SECONDS),
    "vibrato": _group(SEMITONES, RATE),
    "tremolo": _group(SHARE, RATE),
    "chorus": number(0, 50),
    "home": read_pitch,
    "transpose": SEMITONES,
    "level": number(-60, 12),
    "pan": number(-1, 1),
    "room": SHARE,
}
