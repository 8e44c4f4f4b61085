"""The shipped courses pass the baker's checks, and the checks notice what would spoil or hang a run."""

import unittest
from pathlib import Path

from baker.courses.courses import Courses, read_sources
from baker.job import SourceError
from baker.kinds import battle_tables, home_tables

CONTENT = Path(__file__).resolve().parents[2] / "content"
SOURCES = read_sources(CONTENT)
LADDERS = "100 long 320; 330 long 320; 560 long 320; 790 long 320; 1020 long 320"


def with_set(rows, use="", name="trial"):
    """The shipped courses and a set that a list of its own uses."""
    text = f"set {name} {use}\n" + "".join(f"  {row}\n" for row in rows.split("; "))
    return Courses(SOURCES | {"sets/trial.txt": text, "lists-trial.txt": f"list 1\n  {name} {name}'\n"})


def entries(courses, name):
    return [(entry["path"], entry["x"], entry["y"]) for entry in courses.documents()["ladder.json"]["ladder"][name]]


class CoursesTest(unittest.TestCase):
    def test_every_shipped_set_can_be_climbed_and_every_pair_joins(self):
        with_set(LADDERS).check()

    def test_sets_that_cannot_be_played_are_refused(self):
        cases = [
            ("dead end", LADDERS.replace("560 long", "620 long")),
            ("dead end", LADDERS.replace("560 long", "560 broken")),
            ("dead end", LADDERS.replace("560 long", "560 sticky")),
            ("dead end", "100 long 320; 330 short 40; 600 short 600; 790 long 320; 1020 long 320"),
            ("does not reach set trial", LADDERS.replace("100 long", "200 long")),
            ("trial: the long at 320, 900 does not reach", LADDERS.replace("1020", "900")),
            ("hangs over the long", LADDERS + "; 690 thorn 330"),
            ("hangs over the long", LADDERS + "; 690 thornL 450"),
            ("the set below", LADDERS + "; 200 thorn 600"),
            ("no other spring", LADDERS + "; 450 springUR 100; 690 spring-exit 100"),
            ("must start between", LADDERS + "; 450 slideL1 560"),
            ("no other set has any", LADDERS + "; 680 hole 100"),
            ("into the dangers of the set above", LADDERS + "; 400 trampoline 200"),
            ("trial.txt:7: 'ladder' is no object", LADDERS + "; 450 ladder 100"),
        ]
        for reason, rows in cases:
            with self.subTest(rows), self.assertRaisesRegex(SourceError, reason):
                with_set(rows).check()
        with self.assertRaisesRegex(SourceError, "no time to change walls"):
            with_set("400 thorn 110; 600 thorn 530", "wall").check()
        with self.assertRaisesRegex(SourceError, "SS sets hold thorns"):
            with_set(LADDERS + "; 650 red 320", "arena", "SS9").check()

    def test_programs_that_would_hang_or_cheat_are_refused(self):
        cases = [
            ("lists.txt", "deal 10212", "deal 10219", "no list 102121"),
            ("lists.txt", "H02a=", "H03a=", "no list 103031"),
            ("lists.txt", "S021 QQ", "S021", "needs QQ"),
            ("lists.txt", "S021", "S031", "script of the deer"),
            ("lists.txt", "camp4 S011", "pin1 S011", "must follow a plain set"),
            ("lists.txt", "T0042", "T0044", "must have the form"),
            ("lists.txt", "  grid jump1", "  grid gate1", "is for 'gate'"),
            ("stages.txt", "G002=hop2", "hop2", "G002 as the third"),
            ("stages.txt", "G031=", "MG31=", "would not be read as a plain set"),
            ("stages.txt", "G031=", "G031Y=", "no Y"),
            ("stages.txt", "WW104901 ", "", "needs WW"),
            ("stages.txt", "4 stars count=", "4 stars count=9", "has only"),
            ("stages.txt", "gate=5", "gate=6", "only 5 stars"),
            ("missiles.txt", "list 104901", "list 104909", "no rain"),
            ("missiles.txt", "..x.. .x.x.", "xx... .x.x.", "no free lane"),
            ("bosses.txt", "thorns@2 charge@3", "charge@3 thorns@2", "ends its turn"),
            ("bosses.txt", "rocks@0 : x....", "rocks@0", "go together"),
            ("bosses.txt", "  laser@4\n", "  : x....\n", "stalls the boss"),
            ("lists.txt", "r0111 camp1 r0121 camp2", "r0111 hop1 r0121 hop2", "medicine between"),
            ("stages.txt", "12x(Ma1 Ma2 Ma3' Ma4 Ma5)", "70x(Ma1 Ma2 Ma3' Ma4 Ma5)", "63 sets at most"),
            ("stages.txt", "score=14000,17000", "score=9000,17000", "scores above 10000"),
            ("sets/basics.txt", "  260  long 320\n  490", "  260  long 320, star 500\n  490", "can be had"),
        ]
        for name, old, new, reason in cases:
            with self.subTest(new), self.assertRaisesRegex(SourceError, reason):
                Courses(SOURCES | {name: SOURCES[name].replace(old, new, 1)}).check()

    def test_a_mirrored_set_swaps_places_and_directions(self):
        courses = with_set("100 slideL2 200, thornR 500")
        self.assertEqual(
            entries(courses, "trial'"), [("LadderMoveLandscape_Medium__4", 440, 100), ("PropThornball__4", 140, 100)]
        )

    def test_a_trail_leads_from_the_nearest_ladder_below(self):
        trail = entries(with_set("100 medium 100, medium 540; 330 medium 300 ~gold"), "trial")[3:]
        self.assertEqual(trail[0], ("PropGold", 100, 210))
        self.assertLess(abs(trail[-1][1] - 300), 60)
        self.assertGreater(trail[-1][2], 330)

    def test_attacks_become_the_numbers_that_the_game_reads(self):
        script = "boss 108031 mecha\n  missiles@4 bombs@0 : x..|..x xx..x\n  reverse@2\n"
        rain = "list 104011 after=1 every=4\n  x.xx.\n"
        files = Courses(SOURCES | {"bosses.txt": script, "missiles.txt": rain}).documents()
        self.assertEqual(files["BOSS_108031.json"]["3"], {"total": 2, "1": 24, "2": 30})
        self.assertEqual(files["BOSS_108031.json"]["4"], {"total": 1, "1": 12})
        self.assertEqual(files["BOSS_108031_LANSCAP.json"]["1"], {"total": 1, "1": 0b100001})
        self.assertEqual(files["BOSS_108031_PORTRAITE.json"]["1"], {"total": 1, "1": 0b10011})
        self.assertEqual(
            files["MISSILE_MAP.json"]["104011"], {"total": 5, "1": 0, "2": 0b01101, "3": 0, "4": 0, "5": 0}
        )

    def test_battle_tables_that_would_break_a_run_are_refused(self):
        (job,) = battle_tables.plan(CONTENT)
        cases = [
            ('"5028": 5233', '"5028": 5228', "that acts"),
            ('"damage"', '"Damage"', "reads 'damage'"),
            ('"4": 6017', '"4": 6001', "item 4"),
            ('"3011": 14', '"3011": 99', "below 99"),
            ('"var1": 9}', '"var1": 18}', "'damage' is unknown or out of range"),
            ('"4": 6017', '"4": 6017.0', "without a point"),
            ("gold +%d%%", "gold +%d%", "%% for a %"),
            ('"JumpCoin": 1400', '"JumpCoin": 14', "the jump from a gem"),
        ]
        for old, new, reason in cases:
            with self.subTest(new), self.assertRaisesRegex(SourceError, reason):
                battle_tables.check(*(text.replace(old, new, 1) for text in job.arguments))

    def test_home_tables_that_would_read_as_nothing_or_show_wrongly_are_refused(self):
        (job,) = home_tables.plan(CONTENT)
        texts = dict(zip(home_tables.TABLES, job.arguments))
        cases = [
            ("ROLE_INFO", '"magnetExtra": 5.0', '"magnetExtra": 0', "magnet and shield"),
            ("ROLE_INFO", '"HPExtra": 130', '"HPExtra": 430', "outside"),
            ("ROLE_INFO", '"HPExtra": 130', '"HPextra": 130', "needs exactly"),
            ("ROLE_INFO", '"levelMax": 15', '"levelMax": 16', "levels 1 to levelMax"),
            ("ROLE_INFO", '"upgradeCost": 200', '"upgradeCost": 200.0', "without a point"),
            ("ROLE_INFO", '"Magnet %.1f s"', '"Magnet %d s"', "1 float"),
            ("ROLE_INFO", '"Coins +%.0f%%"', '"Coins +%.0f%"', "1 float"),
            ("ATTRIBUTE_INFO", "with %d extra HP", "with %d or %d extra HP", "one %d"),
            ("STRING_INFO", '"%d d %d h left"', '"%d days left"', "removeTime"),
            ("STRING_INFO_1", '"6003"', '"6009"', "6003"),
            ("NICKNAME_INFO", "Sunny Hop,", "Sunny Hop the Great,", "1 to 12 wide"),
            ("NICKNAME_INFO", '"Pipsqueak,', '",Pipsqueak,', "between its commas"),
            ("ACTIVE_INFO", '"layer": 9', '"layer": 10', "layer is 1 to 9"),
            ("ACTIVE_INFO", '"reward": 15, "layer": 9', '"reward": [15], "layer": 9', "array"),
            ("LOTTERY_INFO", '"10": {"itemId": 105', '"10": {"itemId": 102', "rank score"),
            ("SHOP_INFO", '"power"', '"diamond"', "nothing sells diamonds"),
        ]
        for table, old, new, reason in cases:
            with self.subTest(new), self.assertRaisesRegex(SourceError, reason):
                self.assertIn(old, texts[table])
                home_tables.check(*(texts | {table: texts[table].replace(old, new, 1)}).values())
