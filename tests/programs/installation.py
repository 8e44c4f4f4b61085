"""A private installation of the built game, for tests that run the real programs and do them harm."""

import os
import shutil
import subprocess
import tempfile
from pathlib import Path

BUILD = Path(os.environ["POMBLE_BUILD"]).resolve()
SCENARIOS = Path(__file__).resolve().parents[1] / "scenarios"
#: Real seconds; only a hang takes this long.
PATIENCE = 300
#: A sanitizer's finding must not look like an orderly failure.
ENVIRONMENT = {
    **{name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")},
    **{name: os.environ.get(name, "") + ":exitcode=99" for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS")},
    "SDL_VIDEODRIVER": "offscreen",
    "SDL_AUDIODRIVER": "dummy",
    "DBUS_SESSION_BUS_ADDRESS": "disabled:",
}


def run(*command, environment=ENVIRONMENT):
    """Both output streams come in `stdout`."""
    return subprocess.run(
        command,
        env=environment,
        timeout=PATIENCE,
        text=True,
        errors="replace",
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
    )


class Installation:
    """A temporary folder with a copy of the resources, and of the programs named: they look for "res" beside "bin"."""

    def __init__(self, *programs):
        self._folder = tempfile.TemporaryDirectory(prefix="pomble-")
        self.root = Path(self._folder.name)
        shutil.copytree(BUILD / "res", self.root / "res")
        (self.root / "bin").mkdir()
        for program in programs:
            shutil.copy(BUILD / "bin" / program, self.root / "bin")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._folder.cleanup()

    def remove(self, file):
        (self.root / "res" / file).unlink()

    def cut(self, file):
        path = self.root / "res" / file
        os.truncate(path, path.stat().st_size // 2)

    def mend(self, file):
        shutil.copy(BUILD / "res" / file, self.root / "res" / file)
