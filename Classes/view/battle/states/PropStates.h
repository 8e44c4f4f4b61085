#pragma once

#include "view/battle/states/BattleState.h"

// The states of the prop machine and of the spare once machine.

/// Counts the timed props down, switches their effects on the hero and reports the times left.
class PropRunningState : public SingleState<PropRunningState> {
public:
    void execute(BattleScene* scene) override;
};

/// Lets the prop timers rest. Nothing enters it.
class PropNormalState : public SingleState<PropNormalState> {};

/// The once machine's only state.
class OnceNormalState : public SingleState<OnceNormalState> {};
