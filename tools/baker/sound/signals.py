"""Small tools for samples. Stereo samples have the shape (2, length)."""

import numpy as np

RATE = 44100


def gain(decibels):
    return 10 ** (decibels / 20)


def ease(progress):
    """From 0 to 1 without a corner at either end, which would be heard as a click."""
    progress = np.clip(progress, 0, 1)
    return progress * progress * (3 - 2 * progress)


def band(frequencies, low, high):
    """The response of a filter with soft edges."""
    return (frequencies / low) ** 2 / np.sqrt((1 + (frequencies / low) ** 4) * (1 + (frequencies / high) ** 8))


def filtered(samples, response):
    """Applies `response(frequencies)`, treating the samples as a loop."""
    length = samples.shape[-1]
    return np.fft.irfft(np.fft.rfft(samples) * response(np.fft.rfftfreq(length, 1 / RATE)), length)


def noise(length, low, high, seed=0):
    """A loop of noise between two frequencies, of power 1 and the same at every bake."""
    samples = filtered(np.random.RandomState(seed).standard_normal(length), lambda hertz: band(hertz, low, high))
    return samples / samples.std()


def loudest(samples, seconds):
    """The root mean square of the loudest stretch of that length, with the channels' powers added."""
    window = round(seconds * RATE)
    energy = np.cumsum(np.pad((samples * samples).sum(axis=0), window), dtype=float)
    return float(np.sqrt((energy[window:] - energy[:-window]).max() / window))
