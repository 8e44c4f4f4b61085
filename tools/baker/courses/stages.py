"""The stages' goals: the limits that the battle reads and the texts that the player reads."""

from dataclasses import dataclass

from ..job import SourceError
from .source import Block

STAGE_COUNT = 30
FIRST_LIST = 2001
GATES = (6, 11, 16, 21, 26)
TYPES = {"score": 1, "stars": 2, "missiles": 3, "walls": 4, "time": 5, "monsters": 6, "boss": 7}
LIMITS = (
    "limitScore2",
    "limitScore3",
    "limitReward",
    "limitPerfect1",
    "limitPerfect2",
    "limitPerfect3",
    "limitTime1",
    "limitTime2",
    "limitTime3",
    "limitMonster",
)
STAR_PICTURE = "UI_condition_get.png"
LEAST_SCORE = 10000  # A win adds 150 points for each HP left, so a lower limit gives its stars for nothing.


@dataclass
class Stage:
    number: int
    goal: str
    block: Block

    @property
    def key(self):
        return str(FIRST_LIST + self.number - 1)

    @property
    def count(self):
        return self.block.numbers("count", 1)[0]

    @property
    def gate(self):
        return self.block.numbers("gate", 1, (0,))[0]

    def level_info(self):
        return {"type": TYPES[self.goal]} | dict.fromkeys(LIMITS, 0) | self._limits()

    def stage_info(self):
        first, second = self._texts(self._limits())
        return {
            "conditionText1": first,
            "conditionImg1": STAR_PICTURE if self.goal == "stars" else "",
            "conditionText2": second,
            "openCondition": self.gate,
        }

    def _limits(self):
        if self.goal == "boss":
            return {}
        if self.goal == "time":
            limit, two, three = self.block.numbers("time", 3)
            self.block.require(limit > two > three > 0, "times go down from the limit to three stars")
            return {"limitTime1": limit, "limitTime2": two, "limitTime3": three}
        scores = self.block.numbers("score", 1 if self.goal in ("missiles", "monsters") else 2)
        self.block.require(LEAST_SCORE < scores[0] <= scores[-1], f"scores above {LEAST_SCORE}, the higher for three")
        counted = {
            "stars": ["limitReward"],
            "monsters": ["limitMonster"],
            "missiles": ["limitPerfect1", "limitPerfect2", "limitPerfect3"],
        }.get(self.goal, [])
        return {"limitScore2": scores[0], "limitScore3": scores[-1]} | {name: self.count for name in counted}

    def _texts(self, limits):
        if self.goal == "boss":
            return "Take on the boss", "Red soulstones hurt it"
        if self.goal == "time":
            return f"Finish within {limits['limitTime1']} s", f"3 stars: {limits['limitTime3']} s or less"
        first = {
            "score": "Reach the top",
            "walls": "Run up the walls",
            "stars": "Collect {} stars",
            "missiles": "{} perfect dodges",
            "monsters": "Beat {} monsters",
        }[self.goal]
        return first.format(self.count) if "{}" in first else first, f"Score {limits['limitScore3']:,}"

    def check_supplies(self, sets, waves):
        """The course holds what the goal asks for, before its finish set, which is never climbed."""
        supply = {
            "stars": sum(each.count("star") for each in sets),
            "missiles": waves,
            "monsters": sum(len(each.with_role("monster")) for each in sets),
        }
        if self.goal in supply:
            self.block.require(supply[self.goal] >= self.count, f"the course has only {supply[self.goal]} {self.goal}")
        uses = {each.use for each in sets}
        self.block.require(self.goal != "boss" or "arena" in uses, "the course has no boss")
        self.block.require(self.goal != "walls" or "gate" in uses, "the course has no black hole")
        if self.number == 1:
            self.block.require(self.goal != "time", "the other kinds of run read stage 1's limits too")
            self.block.require(not any(each.count("red") for each in sets), "a new player has no red buddy")


def read_stages(blocks):
    stages = []
    for number, block in enumerate(blocks, 1):
        _, written, goal = block.head(["stage"], least=3)[:3]
        block.require(written == str(number), f"stage {number} comes next")
        block.require(goal in TYPES, f"'{goal}' is no goal")
        stage = Stage(number, goal, block)
        stage.level_info()  # Checks the limits.
        block.require(bool(stage.gate) == (number in GATES), f"gate= belongs to the stages {GATES}")
        most = number - 1 if number == GATES[0] else 3 * (number - 1)  # The tutorial is only sure of one star a stage.
        block.require(stage.gate <= most, f"a player may have only {most} stars by then")
        stages.append(stage)
    if len(stages) != STAGE_COUNT:
        raise SourceError("courses/stages.txt", f"the game has {STAGE_COUNT} stages, not {len(stages)}")
    return stages
