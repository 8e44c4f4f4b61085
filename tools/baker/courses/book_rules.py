"""The game runs a list like a program, and a wrong code hangs the run. These are the rules that keep it going."""

import re

from ..job import SourceError
from .attacks import TURNS
from .book import TUTORIAL, VARIANTS
from .climbing import check_start

START, ENDLESS, PINBALL = "101", "102", "106"
WALL_MODE, MISSILE_MODE, REWARD_MODE, BOSS_MODE = "103", "104", "105", "108"
RACES = [str(key) for key in range(109001, 109010)]
END = "END"
MARKER_LENGTH = 8
BOSS_OF_SCENERY = {1: "fiend", 2: "deer", 3: "mecha"}
STARTING_HOOKS = ("G002", "G014", "G031", "G055")  # Their tutorial pictures start the run.
RUNS_BETWEEN_CAMPS = 2  # The hero loses 1 HP a second, and only the sets hold medicine.
SETS_OF_MODE = {ENDLESS: "climb", WALL_MODE: "wall", MISSILE_MODE: "flight", REWARD_MODE: "flight", BOSS_MODE: "arena"}


class BookRules:
    def __init__(self, book, rains, bosses):
        self._book = book
        self._rains = rains
        self._bosses = bosses

    def check(self, stages):
        for name, ladder_set in self._book.sets.items():
            ladder_set.require(len(name) >= 2 and len(name) != MARKER_LENGTH, "a name has 2 or more letters, never 8")
            ladder_set.require(name[4:5] != "Y" and "-" not in name, "a name has no '-', and no Y as fifth letter")
            ladder_set.require(not name.startswith("SS") or ladder_set.use == "arena", "SS names are the deer's")
            ladder_set.require(not name.startswith("SS") or ladder_set.count("thorn"), "the deer's SS sets hold thorns")
            uses_end = ladder_set.use != "finish" or not ladder_set.with_role("monster", "prop")
            ladder_set.require(uses_end, "the stage is won as a finish set comes in: nothing in it can be had")
        self._check_openings()
        self._check_endless(self._list(ENDLESS))
        self._check_tutorial(self._list(TUTORIAL))
        for variant in VARIANTS:
            self._check_mode_list(REWARD_MODE, f"{REWARD_MODE}00{variant}")
        for key in RACES:
            self._check_race(self._list(key))
        for stage in stages:
            self._check_stage(stage, self._list(stage.key))

    def _list(self, key, asker=None):
        if key not in self._book.lists:
            raise SourceError(asker.line.where if asker else "courses/lists.txt", f"there is no list {key}")
        return self._book.lists[key]

    def _set(self, codes, name, *uses):
        codes.require(name in self._book.sets, f"there is no set '{name}'")
        ladder_set = self._book.sets[name]
        codes.require(ladder_set.use in uses, f"set {name} is for '{ladder_set.use}', not '{uses[0]}'")
        return ladder_set

    def _plain_set(self, codes, name, *uses):
        """A set in a main list, where some first letters are commands."""
        codes.require(name[0] not in "rSQMN", f"'{name}' would not be read as a plain set here")
        return self._set(codes, name, *uses)

    def _check_mode_list(self, mode, key, asker=None):
        codes = self._list(key, asker)
        codes.require(codes.codes, "it is empty")
        codes.require(mode != BOSS_MODE or len(codes.codes) < TURNS, f"a boss has scripts for {TURNS - 1} sets at most")
        for name in codes.codes:
            ladder_set = self._set(codes, name, SETS_OF_MODE[mode])
            codes.require(not ladder_set.with_role("spring"), f"the springs of {name} would cut the list short")
            codes.require(mode != BOSS_MODE or ladder_set.count("red"), f"set {name} needs a red soulstone")
        codes.require(mode != MISSILE_MODE or key in self._rains, "missiles.txt has no rain for it")

    def _check_boss(self, codes, key, scenery, set_before):
        kind = BOSS_OF_SCENERY[scenery]
        codes.require(key in self._bosses and self._bosses[key].kind == kind, f"{key} must be a script of the {kind}")
        calm = set_before and set_before.use in ("climb", "start") and not set_before.with_role("spring")
        codes.require(calm, "a boss must follow a plain set, as springs and black holes end the fight")

    def _check_openings(self):
        start, pinball = self._list(START), self._list(PINBALL)
        start.require(len(start.codes) >= 2, "a run begins with two sets")
        check_start(self._set(start, start.codes[0], "start"))
        for name in start.codes[1:]:
            self._set(start, name, "climb")
        for name in pinball.codes:
            pinball.require(self._set(pinball, name, "climb").count("spring-exit"), f"{name} has no exit spring")

    def _check_endless(self, endless):
        codes, scenery, last_set, runs, friends = endless.codes, 1, None, 0, 0
        chapters = "".join(code[0] for code in codes if code[0] in "ABCD")
        endless.require(chapters == "ABCD" and codes[0][0] == "A", "one code each begins with A (first), B, C and D")
        endless.require(codes[-1] in self._book.sets, "it must end with a plain set")
        for code, following in zip(codes, codes[1:] + codes):
            if code[0] in "BCD":
                endless.require(re.fullmatch("Q[123]", following), f"{code} needs a scenery code after it")
            endless.require(code[0] != "G", "the tutorial's sets have no place here")
            if code[0] == "Q":
                scenery = int(code[1]) if code[1:] in ("1", "2", "3") else scenery
            elif code[0] == "r":
                self._check_group(endless, ENDLESS, code[3:])
                last_set, runs = None, runs + 1
                endless.require(runs <= RUNS_BETWEEN_CAMPS, f"{code}: the hero needs medicine between the random runs")
            elif code[0] == "S":
                self._check_mode_list(BOSS_MODE, BOSS_MODE + code[1:], endless)
                self._check_boss(endless, BOSS_MODE + code[1:], scenery, last_set)
                endless.require(following == "QQ", f"{code} needs QQ after it, for a boss that outlasts its list")
            else:
                last_set = self._plain_set(endless, code, "climb", "gate")
                runs = 0 if last_set.count("medicine") else runs
                friends += last_set.count("friend")
                for neighbour in (code, following) if last_set.use == "gate" else ():
                    self._check_group(endless, WALL_MODE, neighbour[1:3])
                    self._check_group(endless, MISSILE_MODE, neighbour[1:3])
        endless.require(friends, "a friend who has been passed stands on a friend ladder of the main list")

    def _check_group(self, asker, mode, group):
        for variant in VARIANTS:
            self._check_mode_list(mode, f"{mode}{group}{variant}", asker)

    def _check_tutorial(self, tutorial):
        pattern = r"\w{4} \w{4}1( \w{4}[23]?)+ END"
        tutorial.require(re.fullmatch(pattern, " ".join(tutorial.codes)), f"it must have the form {pattern}")
        check_start(self._set(tutorial, tutorial.codes[0], "start"))
        for code in tutorial.codes[1:-1]:
            self._set(tutorial, code[:4], "climb", "finish")

    def _check_race(self, race):
        names = race.codes[1:] if re.fullmatch("Q[123]", race.codes[0]) else race.codes
        check_start([self._plain_set(race, name, "climb") for name in names][0])

    def _check_stage(self, stage, codes):
        names, scenery = list(codes.codes), 1
        if names and re.fullmatch("Q[123]", names[0]):
            scenery = int(names.pop(0)[1])
        codes.require(len(names) > 3 and names[-1] == END, "END comes last, after three sets or more")
        codes.require(stage.number != 1 or names[2] == "G002", "the tutorial needs G002 as the third set")
        codes.require(not set(names[3:]) & set(STARTING_HOOKS), "a set that starts the run comes second or third")
        sets = [self._plain_set(codes, names[0], "start")]
        check_start(sets[0])
        self._walk_stage(stage, codes, names[1:-2], scenery, sets)
        self._plain_set(codes, names[-2], "finish")
        waves = sum(self._rains[code[2:]].waves for code in names if code[:2] == "WW" and code[2:] in self._rains)
        stage.check_supplies(sets, waves)

    def _walk_stage(self, stage, codes, names, scenery, sets):
        """Checks the codes between a stage's start and its finish, and adds their sets to `sets`."""
        while names:
            code = names.pop(0)
            if len(code) == MARKER_LENGTH:
                self._check_boss(codes, code[2:], scenery, sets[-1])
                fight = "".join(name[0] for name in names)
                codes.require(re.fullmatch("S[SM]+", fight), "a boss's marker is followed by an S set, then M sets")
                codes.require(len(names) < TURNS, f"a boss has scripts for {TURNS - 1} sets at most")
                sets += [self._set(codes, name, "arena") for name in names]
                codes.require(all(each.count("red") for each in sets[-len(names) :]), "an arena needs a red soulstone")
                return
            sets.append(self._plain_set(codes, code, "climb", "gate"))
            if sets[-1].use == "gate":
                mode = {"walls": WALL_MODE, "missiles": MISSILE_MODE}.get(stage.goal)
                codes.require(mode, "only the goals 'walls' and 'missiles' decide what lies behind a black hole")
                marker = names.pop(0) if names else ""
                codes.require(re.fullmatch(r"WW\w{6}", marker), f"{code} needs WW and a list's key after it")
                codes.require(len(names) >= 2, "the flight back from a black hole needs two sets to land in")
                self._check_mode_list(mode, marker[2:], codes)
