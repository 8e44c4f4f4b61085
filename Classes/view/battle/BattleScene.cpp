/*
 * Builds the layers of a run, starts the music, the contact listener and the state machines once
 * the scene is entered, and then steps everything from one scheduled update. That update hands the
 * same smoothed frame time to each layer it steps, to the state machines and to BattleControl.
 * Notices travel separately: notify finds the running battle, and ntf passes the record to
 * BattleControl and then to the layers that its type selects. Leaving the scene undoes the global
 * state that would otherwise outlive it, such as the time scale and the event listeners.
 */
#include "view/battle/BattleScene.h"

#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "model/Player.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "view/battle/boss/BossLayer.h"
#include "view/battle/boss/BulletLayer.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/hud/BattleUILayer.h"
#include "view/battle/hud/PvpLayer.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/world/BgLayer.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectTags.h"
#include "view/home/guide/GuideLayer.h"

using namespace engine;

namespace {

/// What the two side walls of the wall mode take of the window's width.
constexpr float kSideWallsWidth = 126;

}  // namespace

BattleScene* BattleScene::running() {
    return dynamic_cast<BattleScene*>(runningScene());
}

void BattleScene::notify(HeroNtf notice) {
    if (BattleScene* scene = running()) scene->ntf(notice);
}

bool BattleScene::init() {
    return initBattle();
}

bool BattleScene::initBattle() {
    // The reset has to come first, because the gravity and the battle mode are read from the same
    // object further down.
    battle().reset();
    GameSound::preloadRunEffects();
    getPhysicsWorld().setGravity({0, battle().getGravity()});
    addBoundary();

    m_bgLayer = add(BgLayer::create(), battlez::kBackground);
    m_ladderLayer = add(LadderLayer::create(), battlez::kLadders);
    m_heroLayer = add(HeroLayer::create(), battlez::kHero);
    m_bossLayer = add(BossLayer::create(), battlez::kBoss);
    m_uiLayer = add(BattleUILayer::create(), battlez::kHud);
    m_bulletLayer = add(BulletLayer::create(), battlez::kMissiles);
    // In other modes the pointer stays null, which is why update1 tests it and the result below
    // leaves it out.
    if (battle().getBattleMod() == battlemode::kPvp) m_pvpLayer = add(PvpLayer::create(), battlez::kPvp);
    addChild(make<Widget>(), battlez::kOverlayRoot, kOverlayRootTag);

    return m_bgLayer && m_ladderLayer && m_heroLayer && m_bossLayer && m_uiLayer && m_bulletLayer;
}

// The boundary pushes nothing. It only tells the wall mode, which turns it on, that the hero has reached a side.
void BattleScene::addBoundary() {
    const Size window = windowSize();
    // The box is centred in the window, so each side wall takes half of the 126: in a window 720
    // wide the edges lie at 63 and 657.
    const auto body = PhysicsBody::edgeBox({std::trunc(window.width) - kSideWallsWidth, window.height});
    body->setMasks(category::kBoundary, category::kNone, category::kHero);
    body->setMaterial(0, 0);
    body->setEnabled(false);

    const auto boundary = Node::create();
    boundary->setAnchor(anchor::kCentre);
    boundary->setPosition(window.centre());
    boundary->setAttachment(body);
    addChild(boundary, 0, tag::kBoundary);
}

void BattleScene::onEntered() {
    Texture::purgeUnused();
    GameSound::playBackgroundMusic(sound::kMusicInGame);
    GameSound::setBackgroundMusic(player().getBgVolum());
    GameSound::setEffectMusic(player().getEffVolum());

    getPhysicsWorld().setContactListener([this](const PhysicsContact& contact) { onContactBegin(contact); });
    StateMachineControlLayer::getInstance()->startStateMachineWithScene(this);
    schedule("update1", 0, [this](float dt) { update1(dt); });
}

void BattleScene::onExit() {
    // The run may have been given up in bullet time.
    director().setTimeScale(1);
    battle().getWallNodes().clear();
    Function::sceneEnd();
    StateMachineControlLayer::getInstance()->destroyFSM();
    Events::removeAll();
}

void BattleScene::update1(float dt) {
    // The scene's pause holds back the layers, the state machines and the heartbeat together, so
    // none of them gets ahead of the others.
    if (isPaused()) return;
    // The mean of the last three frames spreads a single long one over three steps. The array
    // starts at zero, so with steady frames of 0.018 the first update passes on 0.006, the second
    // 0.012 and the third the full 0.018.
    m_frameTimes = {m_frameTimes[1], m_frameTimes[2], dt};
    const float mean = (m_frameTimes[0] + m_frameTimes[1] + m_frameTimes[2]) / 3;

    m_bgLayer->sceneUpdate(mean);
    if (m_pvpLayer) {
        m_pvpLayer->test(mean);
        m_pvpLayer->updatePvpPos(mean);
        m_pvpLayer->sendBattleData(mean);
    }
    m_ladderLayer->sceneUpdate(mean);
    m_heroLayer->sceneUpdate(mean);
    // The state machines run after the ladders and the hero have moved and before the HUD and the
    // boss are stepped.
    StateMachineControlLayer::getInstance()->updateStateAtFSM(mean);
    m_uiLayer->sceneUpdate(mean);
    m_bossLayer->sceneUpdate(mean);
    battle().heartbeat(mean);
}

void BattleScene::ntf(HeroNtf& notice) {
    // BattleControl hears of a notice before the layers do, so they can read values that it has
    // already brought up to date, as the boss layer does with the health.
    battle().ntf(notice);
    switch (notice.type) {
        case HeroNtf::kWorld:
            m_uiLayer->ntf(notice);
            m_ladderLayer->ntf(notice);
            m_bgLayer->ntf(notice);
            break;
        case HeroNtf::kMissile: m_bulletLayer->ntf(notice); break;
        case HeroNtf::kBossEvent:
        case HeroNtf::kBoss: m_bossLayer->ntf(notice); break;
        case HeroNtf::kHud: m_uiLayer->ntf(notice); break;
        case HeroNtf::kScenery: m_bgLayer->ntf(notice); break;
        // Besides kLadder this takes any type without a case of its own, including the 0 of a
        // record whose sender set none.
        default: m_ladderLayer->ntf(notice); break;
    }
}

void BattleScene::GuideStart() {
    const auto panel = GuideLayer::create();
    panel->StartGame(GuideLayer::kSteering);
    runningScene()->addChild(panel, battlez::kTutorial);
    runningScene()->pause();
}

Hero* BattleScene::getHero() const {
    return m_heroLayer->getCurrHeroHelper();
}

PhysicsBody* BattleScene::getHeroBody() const {
    // Call this only while the hero layer has a current hero, since the body is asked of it
    // directly.
    return getHero()->getHeroBody();
}
