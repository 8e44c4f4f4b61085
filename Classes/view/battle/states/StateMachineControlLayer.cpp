/*
 * Creates, steps and drops the state machines of a run, all with the same battle scene as owner.
 * startStateMachineWithScene() must come before any use of the fsm helpers, which dereference the
 * machines unchecked. From then on updateStateAtFSM() drives them until destroyFSM().
 */
#include "view/battle/states/StateMachineControlLayer.h"

#include "engine/scene/Director.h"
#include "view/battle/BattleScene.h"
#include "view/battle/states/BlueCardStates.h"
#include "view/battle/states/GameModeStates.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/PropStates.h"
#include "view/battle/states/RedCardStates.h"
#include "view/battle/states/YellowCardStates.h"

Hero* StateMachineControlLayer::getHero() {
    const BattleScene* scene = BattleScene::running();
    return scene ? scene->getHero() : nullptr;
}

engine::PhysicsBody* StateMachineControlLayer::getHeroBody() {
    const BattleScene* scene = BattleScene::running();
    return scene ? scene->getHeroBody() : nullptr;
}

void StateMachineControlLayer::startStateMachineWithScene(BattleScene* scene) {
    const auto startIn = [scene](BattleState* state) { return std::make_unique<BattleStateMachine>(scene, state); };
    m_prop = startIn(PropRunningState::getInstance());
    m_once = startIn(OnceNormalState::getInstance());
    m_jump = startIn(JumpReadyState::getInstance());
    m_gameMod = startIn(GameModeNormal::getInstance());
    m_redCard = startIn(RedCardNormalState::getInstance());
    m_yellowCard = startIn(YellowCardNormalState::getInstance());
    m_blueCard = startIn(BlueCardNormalState::getInstance());
    // Comes last because entering a state may reach for the other machines, so all seven have to
    // exist by then.
    test();
}

void StateMachineControlLayer::test() {
    m_jump->changeState<JumpStartState>();
}

void StateMachineControlLayer::updateStateAtFSM(float) {
    const engine::Scene* scene = engine::runningScene();
    if (!scene || !scene->isRunning()) return;
    // The order matters: a machine sees what earlier ones changed in the same frame. Yellow is
    // stepped after jump, so a flight that a sprint starts is first executed in the next frame.
    for (const Machine* machine : {&m_gameMod, &m_once, &m_prop, &m_jump, &m_redCard, &m_yellowCard, &m_blueCard}) {
        if (*machine) (*machine)->update();
    }
}

void StateMachineControlLayer::destroyFSM() {
    for (Machine* machine : {&m_prop, &m_jump, &m_once, &m_gameMod, &m_redCard, &m_yellowCard, &m_blueCard}) {
        machine->reset();
    }
}

void StateMachineControlLayer::stopTime(bool stop) {
    engine::PhysicsBody* body = getHeroBody();
    if (!body) return;
    if (stop) {
        // Only gravity goes off here; the body keeps its velocity, which is noted for the restart.
        m_savedVelocity = body->getVelocity();
    } else {
        body->setVelocity(m_savedVelocity);
    }
    body->setGravityEnabled(!stop);
}
