"""Reads scores into sounds, each a plain list of timed notes. See docs/formats.md."""

import re
from contextlib import contextmanager
from dataclasses import dataclass, field
from typing import NamedTuple

from ..job import SourceError
from .instrument import SETTINGS, Instrument, number
from .notes import HOLD, REST, read_chord, read_stroke

BEATS_IN_BAR = 4
STEPS_IN_BAR = (1, 2, 4, 8, 12, 16)
MUSIC_SETTINGS = {"tempo": number(40, 240), "swing": number(0, 0.4), "loudness": number(-40, -10)}
MUSIC_DEFAULTS = {"tempo": 120, "swing": 0, "loudness": -15}
EFFECT_SETTINGS = {"step": number(0.005, 2), "loudness": number(-40, -10)}
EFFECT_DEFAULTS = {"step": 0.06, "loudness": -19}


class Note(NamedTuple):
    instrument: Instrument
    start: float
    seconds: float
    pitches: tuple
    syllable: tuple
    decibels: float


class Sound(NamedTuple):
    name: str
    notes: list
    loudness: float
    loop_seconds: float = 0  # Only music loops.


@dataclass
class _Line:
    """`words key=value: body`, with the lines that are indented below it."""

    where: str
    words: list
    settings: dict
    body: str
    children: list = field(default_factory=list)


def read_scores(sources):
    """`sources` is {file name: text}. An instrument of one file serves all of them."""
    lines = [line for name, text in sources.items() for line in _outline(name, text)]
    named = {"instrument": {}, "sound": {}}
    for line in sorted(lines, key=lambda line: line.words[0] != "instrument"):
        with _blame(line):
            if len(line.words) != 2 or line.words[0] not in READERS:
                raise ValueError("expected 'instrument NAME', 'music NAME' or 'effect NAME'")
            kind, name = line.words
            known = named.get(kind, named["sound"])
            if name in known:
                raise ValueError(f"there is already a '{name}'")
            known[name] = READERS[kind](line, named["instrument"])
    return list(named["sound"].values())


@contextmanager
def _blame(line):
    try:
        yield
    except ValueError as error:
        raise SourceError(line.where, error) from error


def _outline(name, text):
    top = []
    parents = [(-1, top)]
    for index, raw in enumerate(text.splitlines(), 1):
        if not (content := re.sub(r"(^|\s)#.*", "", raw).strip()):
            continue
        head, _, body = content.partition(":")
        words = [word for word in head.split() if "=" not in word]
        settings = dict(word.split("=", 1) for word in head.split() if "=" in word)
        line = _Line(f"{name}:{index}", words, settings, body)
        if not words:
            raise SourceError(line.where, "a line starts with a name")
        indent = len(raw) - len(raw.lstrip())
        while parents[-1][0] >= indent:
            parents.pop()
        parents[-1][1].append(line)
        parents.append((indent, line.children))
    return top


def _settings(line, readers):
    if unknown := sorted(line.settings.keys() - readers.keys()):
        raise ValueError(f"unknown setting '{unknown[0]}'; known here: {', '.join(readers) or 'none'}")
    return {key: readers[key](value) for key, value in line.settings.items()}


def _refuse_children(line):
    if line.children:
        raise SourceError(line.children[0].where, "this line is indented too far")


def _read_instrument(line, _):
    _refuse_children(line)
    instrument = Instrument(**_settings(line, SETTINGS))
    if not (instrument.partials or instrument.harmonics or instrument.noise or instrument.throat):
        raise ValueError("an instrument needs partials, harmonics, noise or a throat")
    return instrument


def _read_effect(line, instruments):
    settings = EFFECT_DEFAULTS | _settings(line, EFFECT_SETTINGS)
    step = settings["step"]
    notes = []
    for part in line.children:
        with _blame(part):
            steps = [(word, i * step, (i + 1) * step, None) for i, word in enumerate(part.body.split())]
            notes += _play(_instrument_of(part, instruments), steps)
    return _sound(line, notes, settings["loudness"])


def _read_music(line, instruments):
    settings = MUSIC_DEFAULTS | _settings(line, MUSIC_SETTINGS)
    beat = 60 / settings["tempo"]

    def seconds(bars):
        """Swing delays the middle of each beat."""
        whole, part = divmod(bars * BEATS_IN_BAR, 1)
        return (whole + part + settings["swing"] * min(part, 1 - part)) * beat

    notes, sections, first_bar = [], {}, 0
    for section in line.children:
        parts = _read_section(section, sections)
        chords = _read_chords(parts["chords"])
        for lines in (lines for name, lines in parts.items() if name != "chords"):
            notes += _play_bars(lines, instruments, chords, lambda bars: seconds(first_bar + bars))
        first_bar += len(chords)
    return _sound(line, notes, settings["loudness"], seconds(first_bar))


def _sound(line, notes, loudness, loop_seconds=0):
    if not notes:
        raise ValueError("there is nothing to play")
    return Sound(line.words[1], notes, loudness, loop_seconds)


def _read_section(section, earlier):
    """Returns {instrument name or "chords": its lines}, and adds that to `earlier`."""
    with _blame(section):
        if len(section.words) != 2 or section.words[0] != "section":
            raise ValueError("expected 'section NAME'")
        model = _settings(section, {"like": str}).get("like")
        if model and model not in earlier:
            raise ValueError(f"no earlier section is called '{model}'")
        own = {}
        for line in section.children:
            own.setdefault(line.words[0], []).append(line)
        parts = earlier[section.words[1]] = earlier.get(model, {}) | own
        if "chords" not in parts:
            raise ValueError("a section needs chords")
        return parts


def _bars(line):
    _refuse_children(line)
    bars = [bar.split() for bar in line.body.split("|")]
    for index, bar in enumerate(bars, 1):
        if len(bar) not in STEPS_IN_BAR:
            raise SourceError(line.where, f"bar {index} has {len(bar)} steps, not one of {STEPS_IN_BAR}")
    return bars


def _read_chords(lines):
    bars = []
    for line in lines:
        with _blame(line):
            bars += [[read_chord(word) for word in bar] for bar in _bars(line)]
    return bars


def _play_bars(lines, instruments, chords, seconds):
    """Repeats a part's lines until the section is full. A later line keeps the settings of the first."""
    length = sum(len(_bars(line)) for line in lines)
    if len(chords) % length:
        raise SourceError(lines[0].where, f"{length} bars do not go evenly into the section's {len(chords)}")
    notes, bar = [], 0
    for line in lines * (len(chords) // length):
        steps = []
        for words in _bars(line):
            for i, word in enumerate(words):
                chord = chords[bar][i * len(chords[bar]) // len(words)]
                steps.append((word, seconds(bar + i / len(words)), seconds(bar + (i + 1) / len(words)), chord))
            bar += 1
        with _blame(line):
            notes += _play(_instrument_of(lines[0], instruments)._replace(**_settings(line, SETTINGS)), steps)
    return notes


def _instrument_of(part, instruments):
    _refuse_children(part)
    if (name := " ".join(part.words)) not in instruments:
        raise ValueError(f"unknown instrument '{name}'")
    return instruments[name]._replace(**_settings(part, SETTINGS))


def _play(instrument, steps):
    """`steps` are (word, start, end, chord in force)."""
    if steps and steps[0][0] == HOLD:
        raise ValueError("a line cannot start with a hold")
    notes = []
    for index, (word, start, end, chord) in enumerate(steps):
        if word in (HOLD, REST):
            continue
        for later, _, later_end, _ in steps[index + 1 :]:
            if later != HOLD:
                break
            end = later_end
        slides, syllable, decibels = read_stroke(word, instrument.home, chord)
        if bool(syllable) != bool(instrument.throat):
            raise ValueError(f"'{word}': every note of a voice has a syllable, and no other note has")
        notes += [Note(instrument, start, round(end - start, 4), slide, syllable, decibels) for slide in slides]
    return notes


READERS = {"instrument": _read_instrument, "music": _read_music, "effect": _read_effect}
