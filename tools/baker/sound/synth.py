"""Turns one note into samples."""

from functools import lru_cache

import numpy as np

from . import voice
from .signals import RATE, ease, loudest, noise

HIGHEST_PARTIAL = 12000
VIBRATO_ONSET = 0.2
HARMONIC_DAMPING = 0.6  # How much faster each further harmonic dies away.
SILENT_AFTER_DECAYS = 8
NOISE_LENGTH, NOISE_SAMPLES_IN_CYCLE = 1 << 16, 32
MEASURED_SECONDS = 0.1
A4_PITCH, A4_HERTZ = 69, 440


def render(instrument, seconds, pitches, syllable):
    """Stereo samples. Every note comes out equally strong, so a score's levels alone set the balance."""
    time = np.arange(round((seconds + instrument.release) * RATE)) / RATE
    hertz = _frequencies(instrument, time, seconds, pitches)

    def tone(cents):
        detuned = hertz * 2 ** (cents / 1200)
        cycles = np.cumsum(detuned) / RATE
        samples = _partials(instrument, time, detuned, cycles) + _noises(instrument, time, cycles)
        return samples + voice.sing(instrument.throat, syllable, seconds, detuned, cycles) if syllable else samples

    samples = np.stack([tone(0)] * 2)
    if instrument.chorus:
        samples += 0.5 * np.stack([tone(-instrument.chorus), tone(instrument.chorus)])
    samples *= _envelope(instrument, time, seconds)
    if not (strength := loudest(samples, MEASURED_SECONDS)):
        raise ValueError("a note is too high for its instrument")
    return (samples / strength).astype(np.float32)


def _frequencies(instrument, time, seconds, pitches):
    pitch = np.interp(time, np.linspace(0, seconds, len(pitches)), pitches) + instrument.transpose
    if instrument.bend:
        semitones, decay = instrument.bend
        pitch += semitones * np.exp(-time / decay)
    if instrument.vibrato:
        semitones, rate = instrument.vibrato
        pitch += semitones * ease(time / VIBRATO_ONSET) * np.sin(2 * np.pi * rate * time)
    return A4_HERTZ * 2 ** ((pitch - A4_PITCH) / 12)


def _envelope(instrument, time, seconds):
    envelope = ease(time / instrument.attack) * ease(1 - (time - seconds) / instrument.release) ** 2
    if instrument.tremolo:
        depth, rate = instrument.tremolo
        envelope *= 1 - depth * np.sin(np.pi * rate * time) ** 2
    return envelope


def _partials(instrument, time, hertz, cycles):
    partials = list(instrument.partials)
    if instrument.harmonics:
        count, slope, decay = instrument.harmonics
        partials += [(n, n**-slope, decay / (1 + HARMONIC_DAMPING * (n - 1))) for n in range(1, int(count) + 1)]
    # Single precision is several times faster, and its error stays some 60 dB down.
    time, phase = time.astype(np.float32), (2 * np.pi * cycles).astype(np.float32)
    samples = np.zeros(len(time))
    top = hertz.max()
    for ratio, strength, decay in partials:
        if ratio * top < HIGHEST_PARTIAL:
            heard = slice(round(SILENT_AFTER_DECAYS * decay * RATE))
            samples[heard] += strength * np.exp(-time[heard] / decay) * np.sin(ratio * phase[heard])
    return samples


def _noises(instrument, time, cycles):
    """Noise is read from a loop at the speed of the pitch, so its band follows a slide."""
    samples = 0
    for low, high, strength, decay in instrument.noise:
        place = cycles * NOISE_SAMPLES_IN_CYCLE % (NOISE_LENGTH - 1)
        samples += strength * np.exp(-time / decay) * np.interp(place, np.arange(NOISE_LENGTH), _noise_loop(low, high))
    return samples


@lru_cache
def _noise_loop(low, high):
    pitch = RATE / NOISE_SAMPLES_IN_CYCLE
    return noise(NOISE_LENGTH, low * pitch, high * pitch)
