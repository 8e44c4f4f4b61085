"""Plays scenarios with one of the files that they read missing or cut. The game must name the file, and not crash.

POMBLE_DAMAGE_EVERY=N takes every Nth case only; with 1, each file is tried both missing and cut.
"""

import ctypes
import os
import queue
import struct
import unittest
from concurrent.futures import ThreadPoolExecutor
from contextlib import ExitStack, suppress
from pathlib import Path

from installation import BUILD, SCENARIOS, Installation, run

EVERY = int(os.environ.get("POMBLE_DAMAGE_EVERY", 1))
WORKERS = int(os.environ.get("POMBLE_DAMAGE_WORKERS", 4))
#: A file is tried with the first of these that reads it, so the short ones come first.
FLOWS = (
    os.environ.get("POMBLE_DAMAGE_FLOWS", "").split()
    or """
    new-account notices-and-help settings-and-logout roles shop-and-lottery tasks-and-chests mail friends ranks
    buddy-summon buddy-collection buddy-fusion stage-gate endless-entry pause main-road stage-lost endless-result
    recommended-friend race-computer race-cut-after-start practice-run role-tutorial buddy-tutorial tutorial-lost
    tutorial-buddy-restart
""".split()
)
DATA_SUFFIXES = (".json", ".atlas", ".plist", ".txt")


class OpenedFiles:
    """Has the kernel note which files below a folder are opened."""

    IN_OPEN = 0x20
    EVENT = struct.Struct("iIII")

    def __init__(self, folder):
        libc = ctypes.CDLL(None)
        self._events = libc.inotify_init1(os.O_NONBLOCK)
        self._folders = {
            libc.inotify_add_watch(self._events, os.fsencode(path), self.IN_OPEN): Path(path).relative_to(folder)
            for path, _, _ in os.walk(folder)
        }

    def take(self):
        """The files opened since the last call."""
        data, files = b"", set()
        with suppress(BlockingIOError):
            while True:
                data += os.read(self._events, 1 << 16)
        offset = 0
        while offset < len(data):
            watch, _, _, length = self.EVENT.unpack_from(data, offset)
            offset += self.EVENT.size + length
            files.add(self._folders[watch] / data[offset - length : offset].rstrip(b"\0").decode())
        return files


def play(installation, flow, *options):
    return run(BUILD / "bin/pomble-play", SCENARIOS / f"{flow}.play", "--root", installation.root, *options)


class DamageTest(unittest.TestCase):
    def setUp(self):
        stack = self.enterContext(ExitStack())
        self.idle = queue.SimpleQueue()
        for _ in range(WORKERS):
            installation = stack.enter_context(Installation())
            self.idle.put((installation, OpenedFiles(installation.root / "res")))
        self.pool = stack.enter_context(ThreadPoolExecutor(WORKERS))

    def files_read_by(self, flow):
        installation, opened = self.idle.get()
        try:
            result = play(installation, flow)
            self.assertEqual(result.returncode, 0, result.stdout)
            return sorted(file for file in opened.take() if file.suffix in DATA_SUFFIXES)
        finally:
            self.idle.put((installation, opened))

    def play_damaged(self, case):
        file, flow, harm = case
        installation, opened = self.idle.get()
        try:
            harm(installation, file)
            return play(installation, flow, "--allow-missing")
        finally:
            installation.mend(file)
            self.idle.put((installation, opened))

    def test_a_missing_or_cut_file_is_named_and_never_crashes(self):
        flow_of = {}
        for flow, files in zip(FLOWS, self.pool.map(self.files_read_by, FLOWS)):
            flow_of.update({file: flow for file in files if file not in flow_of})
        self.assertGreater(len(flow_of), len(FLOWS))

        harms = (Installation.remove, Installation.cut)
        cases = [(file, flow, harm) for harm in harms for file, flow in flow_of.items() if is_in_sample(file)][::EVERY]
        print(f"{len(flow_of)} files are read; trying {len(cases)} cases", flush=True)
        for (file, flow, harm), result in zip(cases, self.pool.map(self.play_damaged, cases)):
            with self.subTest(file=str(file), flow=flow, harm=harm.__name__):
                self.assertIn(result.returncode, (0, 1), result.stdout[-3000:])
                self.assertNotIn("the game died", result.stdout)
                self.assertRegex(
                    result.stdout, rf"{file.name}.* (is missing|cannot be used)|cannot be used.*{file.name}"
                )


def is_in_sample(file):
    """A few atlases stand for all, and one skeleton for each numbered family."""
    if file.suffix == ".atlas":
        return file.stem in ("Character1", "PropGold", "guideLab_thorn")
    is_skeleton = (BUILD / "res" / file).with_suffix(".atlas").exists()
    return not (is_skeleton and file.stem[-1] in "023456789")
