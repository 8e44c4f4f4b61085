#pragma once

#include "view/battle/states/BattleState.h"

// The states of the jump machine. The plain climb is Ready, Up, Suspend, Down, Land and Ready again; flags of
// BattleControl, set by the hero's animations, by touches and by contacts, move it on.

/// Hangs in place and waits for the first tap.
class JumpStartState : public SingleState<JumpStartState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Crouches on a ladder; the jump starts when the animation ends.
class JumpReadyState : public SingleState<JumpReadyState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Rises.
class JumpUpState : public SingleState<JumpUpState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// The top of the arc.
class JumpSuspendState : public SingleState<JumpSuspendState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// Falls. Ladders catch the hero in this state only.
class JumpDownState : public SingleState<JumpDownState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Falls like JumpDownState, but leaves JumpBlock set. Nothing enters it.
class JumpBlockState : public SingleState<JumpBlockState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Lands; there is no steering until the animation ends.
class JumpLandState : public SingleState<JumpLandState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Does nothing, for good.
class JumpPauseState : public SingleState<JumpPauseState> {};

/// A jump out of the air, which goes straight into the fall when it is spent.
class AirJumpState : public BattleState {
public:
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// The double jump.
class JumpAgain1State : public SingleState<JumpAgain1State, AirJumpState> {
public:
    void enter(BattleScene* scene) override;
};

/// The look of a double jump without its push. Nothing enters it.
class JumpAgain2State : public SingleState<JumpAgain2State, AirJumpState> {
public:
    void enter(BattleScene* scene) override;
};

/// The boost of a gem.
class JumpGemState : public SingleState<JumpGemState, AirJumpState> {
public:
    void enter(BattleScene* scene) override;
};

/// Shoots up, invincible: out of a reward flight, or back in after a fall.
class JumpLeaveState : public SingleState<JumpLeaveState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Flies straight from one tilt spring to the next.
class JumpPinballState : public SingleState<JumpPinballState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// The first phase of dying; from here on the hero touches nothing.
class JumpDeath1State : public SingleState<JumpDeath1State> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// Falls out of the screen, and then asks for a revive.
class JumpDeath2State : public SingleState<JumpDeath2State> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

// Wall mode, in which gravity pulls to one of the side walls.

/// Clings to a wall.
class JumpNinjiaState : public SingleState<JumpNinjiaState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// Jumps off the wall.
class JumpNinjiaJumpState : public SingleState<JumpNinjiaJumpState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// Hangs in the shaft.
class JumpNinjiaAgainSuspendState : public SingleState<JumpNinjiaAgainSuspendState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// Turns over in the air, towards the other wall.
class JumpNinjiaAgainState : public SingleState<JumpNinjiaAgainState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// Falls towards a wall.
class JumpNinjiaDownState : public SingleState<JumpNinjiaDownState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

// Flights: straight up, invincible, behind speed lines.

/// The flight of the missile and reward modes and of the yellow cards. JumpFlyStateOk ends it.
class JumpFlyState : public SingleState<JumpFlyState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// The sprint at the start of a run.
class JumpFlyPropState : public SingleState<JumpFlyPropState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// The flight after a revive.
class JumpFlyResourrectionState : public SingleState<JumpFlyResourrectionState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// The sprint after death; the death goes on when it is over.
class JumpFlyDeathState : public SingleState<JumpFlyDeathState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};
