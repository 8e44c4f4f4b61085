"""Reading scores, mixing them and encoding the result."""

import re
import unittest
from pathlib import Path

import numpy as np

from baker.job import SourceError
from baker.kinds import sounds
from baker.sound import mix
from baker.sound.score import read_scores
from baker.sound.signals import RATE

ROOT = Path(__file__).resolve().parents[2]
BAND = "instrument sine partials=1/1/9 home=a3 room=0\ninstrument singer throat=1.3\n"
SECTION = "music M\n  section a\n    chords: C | F | G\n"


def read(text):
    return read_scores({"a.score": text, "band.score": BAND})[0]


class SoundTest(unittest.TestCase):
    def test_the_scores_hold_exactly_the_sounds_that_the_game_names(self):
        named = set(re.findall(r'"(\w+)\.mp3"', (ROOT / "Classes/util/Sounds.h").read_text()))
        self.assertEqual({job.arguments[0].name for job in sounds.plan(ROOT / "content")}, named)

    def test_parts_follow_the_chords_repeat_swing_and_carry_over(self):
        music = read(
            "music M tempo=60 swing=.2\n"
            "  section a\n    chords: C | Dm F#\n    sine: 1 - . 3 . . * -  # a comment\n"
            "  section b like=a\n    chords: Bb\n"
        )
        self.assertEqual(music.loop_seconds, 12)
        self.assertEqual(
            [(round(note.start, 3), note.seconds, *note.pitches) for note in music.notes],
            [
                (0, 1, 60),
                (1.6, 0.4, 64),
                (3, 1, 60),
                (3, 1, 64),
                (3, 1, 67),
                (4, 1, 62),
                (5.6, 0.4, 65),
                (7, 1, 58),
                (7, 1, 61),
                (7, 1, 66),
                (8, 1, 58),
                (9.6, 0.4, 62),
                (11, 1, 58),
                (11, 1, 62),
                (11, 1, 65),
            ],
        )

    def test_an_effect_is_in_tune_at_its_loudness_and_starts_and_ends_in_silence(self):
        # A voice has overtones, which the ear weighs more, so it needs less power.
        for part, power in (("sine level=-30: a4", -20), ("singer: mu:a4", -21.5)):
            with self.subTest(part):
                samples = mix.effect(read(f"effect E step=1 loudness=-20\n  {part}"))
                self.assertEqual(abs(np.fft.rfft(samples[0], RATE)).argmax(), 440)
                self.assertAlmostEqual(20 * np.log10(samples[0, : RATE // 4].std() * 2**0.5), power, delta=1)
                self.assertLess(abs(samples[:, [0, -1]]).max(), 1e-4)

    def test_music_rings_on_into_its_next_turn_and_never_clips(self):
        samples = mix.music(
            read(
                "music M loudness=-10\n  section a\n    chords: C\n"
                "    sine release=.2: . . . . . . . . . . . . . . . a3"
            )
        )
        self.assertGreater(abs(samples[:, :200]).max(), 0.5)
        self.assertLess(abs(samples).max(), 0.8)
        self.assertLess(abs(samples - np.roll(samples, 1, axis=1)).max(), 0.04)

    def test_a_fault_is_reported_with_its_file_and_line(self):
        for text, message in [
            ("tune T", "a.score:1: expected 'instrument NAME'"),
            ("instrument mute level=0", "a.score:1: an instrument needs"),
            ("instrument i partials=1/1", "a.score:1: '1/1' should be 3 numbers"),
            ("effect E\n  sine: .", "a.score:1: there is nothing to play"),
            ("effect E\n  sine: x\neffect E\n  sine: x", "a.score:3: there is already a 'E'"),
            ("effect E\n  tuba: c4", "a.score:2: unknown instrument 'tuba'"),
            ("effect E\n  sine: h4", "a.score:2: 'h4' is not a pitch"),
            ("effect E\n  sine pan=2: c4", "a.score:2: 2 is not between -1 and 1"),
            ("effect E\n  sine echo=1: c4", "a.score:2: unknown setting 'echo'"),
            ("effect E\n  sine: 5", "a.score:2: '5' needs a section with chords"),
            ("effect E\n  singer: c4", "a.score:2: 'c4': every note of a voice has a syllable"),
            ("effect E\n  sine: c4\n    sine: e4", "a.score:3: this line is indented too far"),
            (SECTION + "    sine: x | x x x | x", "a.score:4: bar 2 has 3 steps"),
            (SECTION + "    sine: x | x", "a.score:4: 2 bars do not go evenly"),
            (SECTION + "    sine: x | x\n    sine: - x", "a.score:5: a line cannot start with a hold"),
            (SECTION + "    chords: C13", "a.score:4: 'C13' is not a chord"),
            (SECTION + "  section b like=c", "a.score:4: no earlier section"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(SourceError, "^" + re.escape(message)):
                read(text)
