#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "tool/Singleton.h"
#include "view/battle/states/BattleState.h"

class Hero;
namespace engine {
class PhysicsBody;
}

/// Owns the seven state machines of a run. They exist from the battle scene's entry to its exit; outside that time
/// the getters give null.
class StateMachineControlLayer : public Singleton<StateMachineControlLayer> {
public:
    using Machine = std::unique_ptr<BattleStateMachine>;

    /// The hero of the running scene; null when that is no battle.
    static Hero* getHero();
    static engine::PhysicsBody* getHeroBody();

    void reset() {}
    void startStateMachineWithScene(BattleScene* scene);
    /// Steps the machines: game mode, once, prop, jump, red, yellow, blue.
    void updateStateAtFSM(float dt);
    /// Drops the machines without exiting their states.
    void destroyFSM();
    /// Takes gravity off the hero, or gives it back together with the velocity that the hero had then.
    void stopTime(bool stop);
    /// Makes the first jump change of a run, to the starting pose.
    void test();

    BattleStateMachine* getPropFSM() const { return m_prop.get(); }
    BattleStateMachine* getOnceFSM() const { return m_once.get(); }
    BattleStateMachine* getJumpFSM() const { return m_jump.get(); }
    BattleStateMachine* getRedCardFSM() const { return m_redCard.get(); }
    BattleStateMachine* getYellowCardFSM() const { return m_yellowCard.get(); }
    BattleStateMachine* getBlueCardFSM() const { return m_blueCard.get(); }
    BattleStateMachine* getGameModFSM() const { return m_gameMod.get(); }

    void setPropFSM(Machine machine) { m_prop = std::move(machine); }
    void setOnceFSM(Machine machine) { m_once = std::move(machine); }
    void setJumpFSM(Machine machine) { m_jump = std::move(machine); }
    void setRedCardFSM(Machine machine) { m_redCard = std::move(machine); }
    void setYellowCardFSM(Machine machine) { m_yellowCard = std::move(machine); }
    void setBlueCardFSM(Machine machine) { m_blueCard = std::move(machine); }
    void setGameModFSM(Machine machine) { m_gameMod = std::move(machine); }

private:
    engine::Vec2 m_savedVelocity{};
    Machine m_prop, m_once, m_jump, m_redCard, m_yellowCard, m_blueCard, m_gameMod;
};

/// The machines of the run by short names, for code that runs only while they exist:
/// `if (fsm::jump().isIn<JumpDownState>()) fsm::jump().changeState<JumpReadyState>();`
namespace fsm {
inline BattleStateMachine& jump() {
    return *StateMachineControlLayer::getInstance()->getJumpFSM();
}
inline BattleStateMachine& gameMode() {
    return *StateMachineControlLayer::getInstance()->getGameModFSM();
}
inline BattleStateMachine& redCard() {
    return *StateMachineControlLayer::getInstance()->getRedCardFSM();
}
inline BattleStateMachine& yellowCard() {
    return *StateMachineControlLayer::getInstance()->getYellowCardFSM();
}
inline BattleStateMachine& blueCard() {
    return *StateMachineControlLayer::getInstance()->getBlueCardFSM();
}
}  // namespace fsm
