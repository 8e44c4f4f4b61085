"""Babble: the harmonics of a pitch, shaped by the resonances of a mouth that moves through a syllable."""

from typing import NamedTuple

import numpy as np

from .signals import RATE, ease, noise

# The three lowest resonances in hertz, for a throat of 1.
VOWELS = {
    "a": (800, 1250, 2700),
    "e": (520, 1900, 2600),
    "i": (320, 2300, 3000),
    "o": (500, 850, 2600),
    "u": (330, 750, 2400),
    "m": (250, 500, 1200),
}
# Wider than a real mouth's: a high voice has few harmonics, and they would slip between narrow ones.
RESONANCE_WIDTHS = (150, 190, 260)
RESONANCE_STRENGTHS = (1, 0.8, 0.3)
FUNDAMENTAL_STRENGTH = 0.35
HIGHEST_HARMONIC = 6000
CONTROL_STEP = 32  # Samples between two shapes of the mouth.


class Consonant(NamedTuple):
    mouth: tuple  # The resonances that the vowel is reached from.
    seconds: float
    voicing: float  # How much of the tone sounds at the start.
    hiss: tuple = ()  # (lowest, highest, strength)


LIPS, TEETH, PALATE = (250, 700, 2200), (250, 1700, 2700), (250, 2000, 2400)
CONSONANTS = {
    "b": Consonant(LIPS, 0.03, 0.2),
    "p": Consonant(LIPS, 0.03, 0, (500, 1500, 0.15)),
    "d": Consonant(TEETH, 0.03, 0.2),
    "t": Consonant(TEETH, 0.035, 0, (3000, 6000, 0.12)),
    "g": Consonant(PALATE, 0.035, 0.2),
    "k": Consonant(PALATE, 0.04, 0, (1500, 3000, 0.15)),
    "m": Consonant(VOWELS["m"], 0.07, 0.5),
    "n": Consonant((250, 1400, 2400), 0.06, 0.5),
    "w": Consonant(VOWELS["u"], 0.09, 0.5),
    "y": Consonant(VOWELS["i"], 0.08, 0.6),
    "l": Consonant((350, 1100, 2800), 0.05, 0.6),
    "h": Consonant((), 0.06, 0, (900, 2800, 0.1)),
    "z": Consonant(TEETH, 0.08, 0.4, (3500, 6500, 0.1)),
    "": Consonant((), 0.01, 1),
}


def sing(throat, syllable, seconds, hertz, cycles):
    """`hertz` and `cycles` are the pitch and its running sum, for each sample."""
    consonant, vowels = CONSONANTS[syllable[0]], syllable[1]
    time = np.arange(len(hertz)) / RATE
    moments, pitch = time[::CONTROL_STEP], hertz[::CONTROL_STEP]
    numbers = np.arange(1, HIGHEST_HARMONIC // hertz.min() + 1)
    strengths = _strengths(np.outer(numbers, pitch), throat * _resonances(consonant, vowels, seconds, moments))
    tone = sum(
        np.interp(time, moments, strength) * np.sin((2 * np.pi * number * cycles).astype(np.float32))
        for number, strength in zip(numbers, strengths)
    )

    opened = ease(time / consonant.seconds)
    samples = tone * (consonant.voicing + (1 - consonant.voicing) * opened) * np.interp(time, [0, seconds], [1, 0.65])
    if consonant.hiss:
        low, high, strength = consonant.hiss
        samples += strength * (1 - opened) * np.resize(noise(4096, low, high), len(time))
    return samples


def _resonances(consonant, vowels, seconds, moments):
    places = np.linspace(0, seconds, len(vowels))
    shapes = np.array([VOWELS[vowel] for vowel in vowels])
    resonances = np.array([np.interp(moments, places, track) for track in shapes.T])
    if consonant.mouth:
        resonances += (np.array(consonant.mouth)[:, None] - resonances) * (1 - ease(moments / consonant.seconds))
    return resonances


def _strengths(harmonics, resonances):
    """For each harmonic and moment; their power is the same at every moment."""
    strengths = sum(
        strength / (1 + ((harmonics - centre) / width) ** 2)
        for centre, width, strength in zip(resonances, RESONANCE_WIDTHS, RESONANCE_STRENGTHS)
    )
    strengths[0] += FUNDAMENTAL_STRENGTH
    return strengths / np.linalg.norm(strengths, axis=0)
