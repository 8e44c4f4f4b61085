#pragma once

#include "view/battle/states/TimedCardState.h"

// The states of the blue card machine: a few seconds in which the rules favour the hero.

/// Idle; starts the effect of BlueCardID when the card is fired.
class BlueCardNormalState : public SingleState<BlueCardNormalState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// A blue card's effect that lasts a number of frames.
class SupportCardState : public TimedCardState {
public:
    using TimedCardState::TimedCardState;

private:
    void finish() override;
};

/// Keeps the hero invincible and raises its jumps by the card's percent.
class MightyCardState : public SupportCardState {
public:
    using SupportCardState::SupportCardState;
    void exit(BattleScene* scene) override;

private:
    void sustain() override;
};

/// Falls begin without gravity.
class BlueCardFalldownState : public SingleState<BlueCardFalldownState, SupportCardState> {
public:
    BlueCardFalldownState() : SingleState(cardcounter::kFalldown) {}
    void enter(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Gold coins are worth more.
class BlueCardGoldState : public SingleState<BlueCardGoldState, SupportCardState> {
public:
    BlueCardGoldState() : SingleState(cardcounter::kGold) {}
    void enter(BattleScene* scene) override;
};

/// A shield and higher jumps.
class BlueCardShieldUpState : public SingleState<BlueCardShieldUpState, SupportCardState> {
public:
    BlueCardShieldUpState() : SingleState(cardcounter::kShieldUp) {}
    void enter(BattleScene* scene) override;

private:
    void sustain() override;
};

/// Shows the tip of the card that gives a revive.
class BlueCardResourrection : public SingleState<BlueCardResourrection, SupportCardState> {
public:
    BlueCardResourrection() : SingleState(cardcounter::kBlue) {}
    void enter(BattleScene* scene) override;
};

/// Mighty for the whole seconds of the card's time.
class BlueCardGiantState : public SingleState<BlueCardGiantState, MightyCardState> {
public:
    BlueCardGiantState() : SingleState(cardcounter::kBlue) {}
    void enter(BattleScene* scene) override;
};

/// Mighty for exactly the card's time, with a tip.
class BlueCard33State : public SingleState<BlueCard33State, MightyCardState> {
public:
    BlueCard33State() : SingleState(cardcounter::kBlue33) {}
    void enter(BattleScene* scene) override;
};

/// Every pickup but gems flies to the hero.
class BlueCardBigMagnetState : public SingleState<BlueCardBigMagnetState, SupportCardState> {
public:
    BlueCardBigMagnetState() : SingleState(cardcounter::kBlue) {}
    void enter(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Silver coins turn into gold.
class BlueCardSliverToGold : public SingleState<BlueCardSliverToGold, SupportCardState> {
public:
    BlueCardSliverToGold() : SingleState(cardcounter::kBlue) {}
    void enter(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Stars turn into medicine.
class BlueCardStarToHP : public SingleState<BlueCardStarToHP, SupportCardState> {
public:
    BlueCardStarToHP() : SingleState(cardcounter::kBlue) {}
    void enter(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Sets off ten to fourteen bombs of gold coins.
class BlueCardFireworksState : public SingleState<BlueCardFireworksState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// Only shows its tip.
class BlueCard27State : public SingleState<BlueCard27State, SupportCardState> {
public:
    BlueCard27State() : SingleState(cardcounter::kBlue27) {}
    void enter(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Does nothing, for the rest of the run.
class BlueCard28State : public SingleState<BlueCard28State> {};

/// Doubles the jumps. Nothing enters it.
class BlueCard09State : public SingleState<BlueCard09State, SupportCardState> {
public:
    BlueCard09State() : SingleState(cardcounter::kBlue09) {}
    void enter(BattleScene* scene) override;

private:
    void sustain() override;
};
