#pragma once

#include "view/battle/states/TimedCardState.h"

// The states of the yellow card machine: the sprints.

/// Idle; starts the sprint of YellowCardID when the card is fired.
class YellowCardNormalState : public SingleState<YellowCardNormalState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// A flight that lasts the card's time.
class SprintCardState : public TimedCardState {
public:
    using TimedCardState::TimedCardState;
    void enter(BattleScene* scene) override;
    void exit(BattleScene* scene) override;

private:
    void finish() override;
};

/// The plain sprint.
class YellowSprint3State : public SingleState<YellowSprint3State, SprintCardState> {
public:
    YellowSprint3State() : SingleState(cardcounter::kSprite) {}
};

/// A sprint with the card's percent chance of a magnet.
class YellowCardSpriteMagnetState : public SingleState<YellowCardSpriteMagnetState, SprintCardState> {
public:
    YellowCardSpriteMagnetState() : SingleState(cardcounter::kSpriteMagnet) {}
    void enter(BattleScene* scene) override;
};

/// A sprint at double size.
class YellowCardSpriteBigState : public SingleState<YellowCardSpriteBigState, SprintCardState> {
public:
    YellowCardSpriteBigState() : SingleState(cardcounter::kSpriteMagnet) {}
    void enter(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// A sprint during which pickups may score twice.
class YellowCardSpriteScoreState : public SingleState<YellowCardSpriteScoreState, SprintCardState> {
public:
    YellowCardSpriteScoreState() : SingleState(cardcounter::kYellow) {}
    void enter(BattleScene* scene) override;
};

/// A sprint that leaves a shield behind.
class YellowSprintState : public SingleState<YellowSprintState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// Nothing enters it.
class YellowCardGemState : public SingleState<YellowCardGemState> {
public:
    void enter(BattleScene* scene) override;
};
