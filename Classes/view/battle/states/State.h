#pragma once

/// One state of a StateMachine. A state holds no data: it works on the machine's owner and on what the owner can reach.
template <typename Owner>
class State {
public:
    virtual ~State() = default;

    virtual void enter(Owner* owner) = 0;
    /// Runs once a frame while the state is current.
    virtual void execute(Owner* owner) = 0;
    virtual void exit(Owner* owner) = 0;
};
