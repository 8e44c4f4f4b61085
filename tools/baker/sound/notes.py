"""The words of a part: pitches, chords and their tones, slides, syllables, holds and rests."""

import re
from typing import NamedTuple

HOLD, REST, HIT, WHOLE_CHORD = "-", ".", "x", "*"
LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "sus4": (0, 5, 7),
    "dim": (0, 3, 6),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
}
# Which of the root, the third and the fifth, and how many octaves up.
CHORD_TONES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1), "15": (0, 2)}
ACCENT_DECIBELS = {"": 0, "!": 3, "?": -6}
WORD = re.compile(r"(?:(\w+):)?(.+?)([!?]?)")
SYLLABLE = re.compile(r"([bdghklmnptwyz]?)([aeioum]+)")


class Chord(NamedTuple):
    root: int  # Semitones above C.
    intervals: tuple


class Stroke(NamedTuple):
    """What one word plays. Each slide is a tuple of pitches (middle C is 60); a plain note has only one."""

    slides: list
    syllable: tuple  # (consonant, vowels), or empty.
    decibels: float


def read_pitch(word):
    match = re.fullmatch(r"([a-g])([#b]?)([0-8])", word)
    if not match:
        raise ValueError(f"'{word}' is not a pitch such as c4, f#5 or bb3")
    return 12 * (int(match[3]) + 1) + LETTERS[match[1]] + ACCIDENTALS[match[2]]


def read_chord(word):
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", word)
    if not match or match[3] not in CHORD_KINDS:
        raise ValueError(f"'{word}' is not a chord such as C, F#m or Bbmaj7")
    return Chord(LETTERS[match[1].lower()] + ACCIDENTALS[match[2]], CHORD_KINDS[match[3]])


def read_stroke(word, home, chord):
    """`home` is the pitch of a hit and the lowest for a chord; `chord` is the one in force, or None."""
    syllable, body, accent = WORD.fullmatch(word).groups()
    if body == HIT:
        slides = [(home,)]
    elif body == WHOLE_CHORD or body in CHORD_TONES:
        slides = [(pitch,) for pitch in _chord_pitches(body, home, chord)]
    else:
        slides = [tuple(map(read_pitch, slide.split(">"))) for slide in body.split("+")]
    return Stroke(slides, _read_syllable(syllable) if syllable else (), ACCENT_DECIBELS[accent])


def _chord_pitches(word, home, chord):
    if not chord:
        raise ValueError(f"'{word}' needs a section with chords")
    if word == WHOLE_CHORD:
        # Folded into one octave, so that each voice moves little from chord to chord.
        return sorted(home + (chord.root + interval - home) % 12 for interval in chord.intervals)
    tone, octaves = CHORD_TONES[word]
    return [home + (chord.root - home) % 12 + chord.intervals[tone] + 12 * octaves]


def _read_syllable(word):
    match = SYLLABLE.fullmatch(word)
    if not match:
        raise ValueError(f"'{word}' is not a syllable such as pa, wii or oum")
    return match.groups()
