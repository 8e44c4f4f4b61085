"""Music and effects: one MP3 file for each that the scores hold."""

from ..job import Job
from ..sound import mix, mp3
from ..sound.score import read_scores


def plan(content):
    sources = {str(path.relative_to(content)): path.read_text() for path in sorted(content.glob("sound/*.score"))}
    for sound in read_scores(sources):
        yield Job(f"the sound {sound.name}", _bake, (sound,))


def _bake(sound):
    data = mp3.encode_loop(mix.music(sound)) if sound.loop_seconds else mp3.encode(mix.effect(sound))
    return {f"sound/{sound.name}.mp3": data}
