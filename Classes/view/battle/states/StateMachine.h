#pragma once

#include "view/battle/states/State.h"

/// A finite-state machine over states that it does not own. A state may change the machine from any of its operations.
template <typename Owner>
class StateMachine {
public:
    /// Starts in `initial` without entering it.
    StateMachine(Owner* owner, State<Owner>* initial) : m_owner(owner), m_current(initial) {}

    State<Owner>* getPreviousState() const { return m_previous; }
    /// A state that is executed before the current one in every update.
    void setGlobalState(State<Owner>* state) { m_global = state; }

    /// Exits the current state and enters `next`, even when the two are the same.
    void changeState(State<Owner>* next) {
        m_previous = m_current;
        m_current->exit(m_owner);
        m_current = next;
        m_current->enter(m_owner);
    }

    template <typename Next>
    void changeState() {
        changeState(Next::getInstance());
    }

    /// Whether the current state is one of `States`.
    template <typename... States>
    bool isIn() const {
        return ((m_current == States::getInstance()) || ...);
    }

    void update() {
        if (m_global) m_global->execute(m_owner);
        m_current->execute(m_owner);
    }

private:
    Owner* m_owner;
    State<Owner>* m_current;
    State<Owner>* m_previous = nullptr;
    State<Owner>* m_global = nullptr;
};
