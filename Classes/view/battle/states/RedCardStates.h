#pragma once

#include "view/battle/control/BattleIds.h"
#include "view/battle/states/BattleState.h"

// The states of the red card machine: the attacks.

/// Idle; starts the attack of RedCardID when the card is fired.
class RedCardNormalState : public SingleState<RedCardNormalState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
};

/// Hands an attack to the missile layer and is over at once.
class ScanAttackState : public BattleState {
public:
    explicit ScanAttackState(int code) : m_code(code) {}
    void enter(BattleScene* scene) override;

private:
    const int m_code;
};

/// Sends a code that the missile layer has no attack for.
class RedCardScanState : public SingleState<RedCardScanState, ScanAttackState> {
public:
    RedCardScanState() : SingleState(card::kRedScan) {}
};

/// The fast beam.
class RedCard02State : public SingleState<RedCard02State, ScanAttackState> {
public:
    RedCard02State() : SingleState(card::kRedFastBeam) {}
};

/// The beam of medium speed.
class RedCard05State : public SingleState<RedCard05State, ScanAttackState> {
public:
    RedCard05State() : SingleState(card::kRedBeam) {}
};

/// The slow beam.
class RedCard08State : public SingleState<RedCard08State, ScanAttackState> {
public:
    RedCard08State() : SingleState(card::kRedSlowBeam) {}
};

/// Three fire balls, to be shot within ten seconds.
class RedCardFireBallState : public SingleState<RedCardFireBallState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};

/// A sword sweeps the screen and kills every monster.
class RedCardKillAllMonsterState : public SingleState<RedCardKillAllMonsterState> {
public:
    void enter(BattleScene* scene) override;
};

/// An attack that another layer carries out; the state lasts three frames.
class BriefAttackState : public BattleState {
public:
    void execute(BattleScene* scene) override;
};

/// A sword that flies up from the hero.
class RedCardSwordState : public SingleState<RedCardSwordState, BriefAttackState> {
public:
    void enter(BattleScene* scene) override;
};

/// A cannon shot that clears the column round the hero.
class RedCardBigGunState : public SingleState<RedCardBigGunState, BriefAttackState> {
public:
    void enter(BattleScene* scene) override;
};

/// For three seconds collects and kills everything on screen. Also the attack of every unknown card.
class RedCardSunState : public SingleState<RedCardSunState> {
public:
    void enter(BattleScene* scene) override;
    void execute(BattleScene* scene) override;
    void exit(BattleScene* scene) override;
};
