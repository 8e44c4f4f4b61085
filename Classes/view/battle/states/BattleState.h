#pragma once

#include "view/battle/states/StateMachine.h"

class BattleScene;

using BattleStateMachine = StateMachine<BattleScene>;

/// A state of a run. It does nothing wherever a subclass says nothing.
class BattleState : public State<BattleScene> {
public:
    void enter(BattleScene*) override {}
    void execute(BattleScene*) override {}
    void exit(BattleScene*) override {}
};

/// Gives the state class `Self` its one instance. `Base` is what it shares with similar states.
template <typename Self, typename Base = BattleState>
class SingleState : public Base {
public:
    static Self* getInstance() {
        static Self instance;
        return &instance;
    }

protected:
    using Base::Base;
};
