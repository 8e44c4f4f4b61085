#pragma once

#include "view/battle/states/BattleState.h"

// The states of the game-mode machine, which follows BattleControl's GameMod and does what each mode needs.

/// Waits for a mode that has a state of its own.
class GameModeNormal : public SingleState<GameModeNormal> {
public:
    void execute(BattleScene* scene) override;
};

/// Wall mode: gravity pulls sideways and the world scrolls by itself.
class GameModeNinJa : public SingleState<GameModeNinJa> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Missile mode: the hero flies and dodges between lanes.
class GameModeBullet : public SingleState<GameModeBullet> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// The reward flight.
class GameModeReward : public SingleState<GameModeReward> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// A reward flight without music or scenery. Nothing enters it.
class GameModeMonsterReward : public SingleState<GameModeMonsterReward> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Tells the boss layer of the boss mode. Nothing enters it.
class GameModeBoss : public SingleState<GameModeBoss> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};
