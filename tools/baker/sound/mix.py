"""Adds a sound's notes together, puts them in a room and brings them to their loudness."""

from functools import lru_cache

import numpy as np

from . import synth
from .signals import RATE, band, ease, filtered, gain, loudest, noise

ROOM_SECONDS, ROOM_DELAY = 1.2, 0.018
ROOM_BANDS = ((250, 1800, 0.22), (1800, 6000, 0.1))  # (lowest, highest, decay): high tones die first.
LOWEST_HERTZ, HIGHEST_HERTZ = 30, 13000
MUSIC_CEILING = gain(-2)
EFFECT_CEILING = gain(-7)  # Leaves room for the music and other effects on top.
LIMITER_BLOCK = 256
EFFECT_MEASURED_SECONDS = 0.2
TAIL_FLOOR, TAIL_FADE = gain(-44), 0.05
FFT_BLOCK = 4096


def music(sound):
    """One turn of a loop. What rings on past its end is heard at its start."""
    samples = _mix(sound.notes, round(sound.loop_seconds * RATE))
    strength = np.sqrt((_as_heard(samples) ** 2).sum(axis=0).mean())
    return _limited(samples * gain(sound.loudness) / strength, MUSIC_CEILING)


def effect(sound):
    seconds = max(note.start + note.seconds + note.instrument.release for note in sound.notes) + ROOM_SECONDS
    samples = _mix(sound.notes, (int(seconds * RATE) // FFT_BLOCK + 1) * FFT_BLOCK)
    samples *= gain(sound.loudness) / loudest(_as_heard(samples), EFFECT_MEASURED_SECONDS)
    return _trimmed(samples * min(1, EFFECT_CEILING / abs(samples).max()))


def _mix(notes, length):
    render = lru_cache(None)(synth.render)
    dry, sent = np.zeros((2, length), np.float32), np.zeros(length, np.float32)
    for note in notes:
        instrument = note.instrument
        samples = render(instrument, note.seconds, note.pitches, note.syllable) * gain(instrument.level + note.decibels)
        sides = np.sqrt([[1 - instrument.pan], [1 + instrument.pan]], dtype=np.float32)
        _add_round(dry, samples * sides, round(note.start * RATE))
        _add_round(sent, samples[0] * instrument.room, round(note.start * RATE))
    spectrum = np.fft.rfft(dry) + np.fft.rfft(sent) * np.fft.rfft(_room(), length)
    return np.fft.irfft(spectrum * band(np.fft.rfftfreq(length, 1 / RATE), LOWEST_HERTZ, HIGHEST_HERTZ), length)


def _add_round(loop, samples, start):
    while samples.size:
        count = min(samples.shape[-1], loop.shape[-1] - start)
        loop[..., start : start + count] += samples[..., :count]
        samples, start = samples[..., count:], 0


@lru_cache
def _room():
    """The echo of a click in each ear: noise that dies away. A tone in its range comes back about as strong."""
    time = np.arange(round(ROOM_SECONDS * RATE)) / RATE
    ears = np.array(
        [
            sum(noise(len(time), low, high, seed) * np.exp(-time / decay) for low, high, decay in ROOM_BANDS)
            for seed in (1, 2)
        ]
    ) * ease(time / ROOM_DELAY - 1)
    power = abs(np.fft.rfft(ears)) ** 2
    low, high, _ = ROOM_BANDS[0]
    return ears / np.sqrt(power[:, round(low * ROOM_SECONDS) : round(high * ROOM_SECONDS)].mean())


def _as_heard(samples):
    """The ear makes little of deep tones and more of bright ones."""
    return filtered(
        samples, lambda hertz: hertz / np.hypot(hertz, 90) * (1 + 0.6 * hertz**2 / (hertz**2 + 1700**2))
    )


def _limited(loop, ceiling):
    """Turns a loop down smoothly round each peak that would pass the ceiling."""
    length = loop.shape[1]
    starts = np.arange(0, length, LIMITER_BLOCK)
    allowed = ceiling / np.maximum(np.maximum.reduceat(abs(loop).max(axis=0), starts), ceiling)
    held = np.min([np.roll(allowed, shift) for shift in range(-3, 4)], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in range(-2, 3)], axis=0)
    return loop * np.interp(np.arange(length), starts, smooth, period=length)


def _trimmed(samples):
    height = abs(samples).max(axis=0)
    length = np.flatnonzero(height > height.max() * TAIL_FLOOR)[-1] + round(TAIL_FADE * RATE)
    time = np.arange(min(length, len(height))) / RATE
    return samples[:, :length] * ease(time / 0.001) * ease(time[::-1] / TAIL_FADE)
