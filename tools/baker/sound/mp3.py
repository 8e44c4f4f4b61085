"""Encodes stereo samples with LAME."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .signals import RATE

LOOP_MARGIN = 1728
# Places in the header that LAME writes into the first frame, counted from its "Xing" mark.
TRIM_OFFSET, CHECKSUM_OFFSET = 141, 154


def encode(samples):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(source), "wb") as file:
            file.setparams((2, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(samples.T * 32767).astype("<i2").tobytes())
        result = subprocess.run(
            ["lame", "--quiet", "--noreplaygain", "-V3", "-q7", source, target],
            capture_output=True,
            text=True,
            check=False,
        )
        if result.returncode:
            raise OSError(f"lame failed: {result.stderr.strip()}")
        return target.read_bytes()


def encode_loop(samples):
    """An encoder smears a sudden start or end, which would tick at every turn. So it gets the loop with a little of
    the turns before and after, and the header tells the decoder to leave those out."""
    data = bytearray(encode(np.pad(samples, ((0, 0), (LOOP_MARGIN, LOOP_MARGIN)), "wrap")))
    mark = data.index(b"Xing")
    trim, checksum = mark + TRIM_OFFSET, mark + CHECKSUM_OFFSET
    # Twelve bits each: the samples to drop at the start, and at the end.
    dropped = int.from_bytes(data[trim : trim + 3], "big") + (LOOP_MARGIN << 12 | LOOP_MARGIN)
    data[trim : trim + 3] = dropped.to_bytes(3, "big")
    data[checksum : checksum + 2] = _crc16(data[:checksum]).to_bytes(2, "big")
    return bytes(data)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
