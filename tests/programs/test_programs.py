"""The programs as a player starts them: on a machine that lets them down, and after being killed."""

import random
import re
import select
import subprocess
import time
import unittest
from contextlib import contextmanager
from pathlib import Path

from installation import BUILD, ENVIRONMENT, PATIENCE, SCENARIOS, Installation, run


@contextmanager
def running(*command):
    """The program is killed at the end."""
    with subprocess.Popen(
        command, env=ENVIRONMENT, text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT
    ) as program:
        try:
            yield program
        finally:
            program.kill()


def first_line(program):
    ready, _, _ = select.select([program.stdout], [], [], PATIENCE)
    return program.stdout.readline() if ready else ""


class ProgramsTest(unittest.TestCase):
    def setUp(self):
        self.installation = self.enterContext(Installation("pomble", "pomble-server"))
        self.root = self.installation.root
        self.game = [self.root / "bin/pomble", "--server", "127.0.0.1:1", "--data-dir"]
        self.server = [
            self.root / "bin/pomble-server",
            "--port",
            "0",
            "--pvp-port",
            "0",
            "--db",
            self.root / "server.db",
        ]

    def assert_fails_in_one_line(self, result, words):
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertRegex(result.stdout, rf"\A[^\n]*{words}[^\n]*\n\Z")

    def test_no_display(self):
        headless = {name: value for name, value in ENVIRONMENT.items() if name != "SDL_VIDEODRIVER"}
        self.assert_fails_in_one_line(run(*self.game, self.root / "data", environment=headless), "no display")

    def test_a_data_folder_that_cannot_be_written(self):
        (self.root / "file").touch()
        self.assert_fails_in_one_line(run(*self.game, self.root / "file/data"), "cannot write .*file/data")

    def test_an_address_that_the_game_cannot_use_is_refused_before_it_starts(self):
        for option, address, words in (
            ("--server", "localhost:x", "localhost:x is not an address with a port"),
            ("--pvp-server", "localhost:8888", "localhost is not a dotted IPv4 address"),
        ):
            with self.subTest(option):
                result = run(self.root / "bin/pomble", option, address, "--data-dir", self.root / "data")
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{option}: {words}", result.stdout)
                self.assertFalse((self.root / "data").exists())

    def test_the_game_names_a_script_that_it_cannot_start_without(self):
        self.installation.remove("Message.txt")
        self.assert_fails_in_one_line(run(*self.game, self.root / "data"), "installation is damaged.*Message.txt")

    def test_the_game_names_a_cut_layout(self):
        self.installation.cut("UI/LoginLayer.json")
        with running(*self.game, self.root / "data") as game:
            self.assertRegex(first_line(game), "installation is damaged.*LoginLayer.json")

    def test_the_game_names_a_save_file_that_is_cut_or_cannot_be_written(self):
        (self.root / "cut").mkdir()
        (self.root / "cut/player.txt").write_bytes(b"\x91\x07")
        (self.root / "blocked/player.txt/in the way").mkdir(parents=True)
        for folder, words in (("cut", "is damaged"), ("blocked", "cannot be written")):
            with self.subTest(folder), running(*self.game, self.root / folder) as game:
                self.assertRegex(first_line(game), f"^pomble: The save file .*{folder}/player.txt.*{words}")

    def test_a_failed_scenario_names_its_line_and_the_reason_and_leaves_a_picture(self):
        script = self.root / "res/Message.txt"
        cases = (
            ("wait 1\ntap m_nowhereBtn", None, "fail.play:2: tap m_nowhereBtn\n  waited in vain for m_nowhereBtn"),
            ("layout Absent.json", None, 'fail.play:1: layout Absent.json\n  layout "Absent.json" cannot be used'),
            ("wait 1", script.unlink, 'fail.play:1: wait 1\n  script "Message.txt" is missing'),
            ("wait 1", lambda: script.write_text("[[[{{{"), "fail.play:1: wait 1\n  unexpected message box"),
        )
        for steps, harm, words in cases:
            with self.subTest(words):
                (self.root / "fail.play").write_text(steps + "\n")
                root = []
                if harm:
                    harm()
                    root = ["--root", self.root]
                result = run(BUILD / "bin/pomble-play", self.root / "fail.play", "--shots", self.root / "shots", *root)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(words, result.stdout)
                picture = re.search(r"picture: (\S+)", result.stdout)
                self.assertTrue(picture and Path(picture[1]).is_file(), result.stdout)

    def test_the_server_names_a_cut_table(self):
        self.installation.cut("config/SHOP_INFO.json")
        self.assert_fails_in_one_line(run(*self.server), "SHOP_INFO.json")

    def test_after_a_kill_at_any_moment_the_next_start_works(self):
        def scenario(name, steps):
            (self.root / name).write_text(steps)
            return [BUILD / "bin/pomble-play", self.root / name, "--data-dir", self.root / "data"]

        log_in = f"include {SCENARIOS}/common/login.steps ada\n"
        prepared = run(*scenario("prepare.play", "account ada stages=12 coin=900000 diamond=9000 power=900"))
        self.assertEqual(prepared.returncode, 0, prepared.stdout)
        moments = random.Random(1)
        for seed in range(8):
            # The first monkey's report shows that the game has started, with no complaint, and that the login worked.
            with running(
                *scenario("busy.play", log_in + "monkey 1\nmonkey 1000000 as=ada"), "--seed", str(seed)
            ) as both:
                self.assertRegex(first_line(both), "^in 1 inputs")
                time.sleep(moments.uniform(0, 0.6))
                self.assertIsNone(both.poll())
