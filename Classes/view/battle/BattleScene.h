#pragma once

#include <array>

#include "engine/physics/PhysicsScene.h"
#include "view/battle/HeroNtf.h"

class BattleUILayer;
class BgLayer;
class BossLayer;
class BulletLayer;
class Hero;
class HeroLayer;
class LadderLayer;
class PvpLayer;

/// The z orders of the battle scene's children.
namespace battlez {
enum : int {
    kBackground = -1,
    kLadders = 2,
    kBlackHoleChange = 3,
    kHero = 4,
    kSceneChange = 5,
    kBoss = 6,
    kFlightEffects = 7,
    kHud = 8,
    kMissiles = 9,
    kCutIn = 9,
    kReviveOffer = 9,
    kPvp = 10,
    kSwordSweep = 10,
    kStartHint = 12,
    kPauseDialog = 20,
    kTutorialEnd = 20,
    kTutorial = 200,
    kOverlayRoot = 999,
};
}  // namespace battlez

/// The scene of one run, made from what the battle entry has put into BattleControl. It builds the layers, steps them
/// and the state machines in a fixed order, routes their notifications and turns physics contacts into landings,
/// bounces and hits. pause() stops the frame step and the physics; the layers go on animating and taking touches.
class BattleScene : public engine::PhysicsScene {
public:
    static constexpr int kOverlayRootTag = 100001;

    static engine::RefPtr<BattleScene> create() { return engine::make<BattleScene>(); }
    /// The running scene when it is a battle, else null.
    static BattleScene* running();
    /// Hands a notification to the running battle, if there is one: `notify({.type = HeroNtf::kScenery})`.
    static void notify(HeroNtf notice);

    bool init();

    void update1(float dt);
    void ntf(HeroNtf& notice);
    /// Always true: no contact is refused.
    bool onContactBegin(const engine::PhysicsContact& contact);
    /// Shows the tutorial's first panel over the paused scene.
    void GuideStart();

    BgLayer* getBgLayer() const { return m_bgLayer; }
    LadderLayer* getLadderLayer() const { return m_ladderLayer; }
    HeroLayer* getHeroLayer() const { return m_heroLayer; }
    BossLayer* getBossLayer() const { return m_bossLayer; }
    BattleUILayer* getUILayer() const { return m_uiLayer; }
    BulletLayer* getBulletLayer() const { return m_bulletLayer; }
    /// Null outside PvP runs.
    PvpLayer* getPvpLayer() const { return m_pvpLayer; }
    Hero* getHero() const;
    engine::PhysicsBody* getHeroBody() const;

protected:
    void onEntered() override;
    void onExit() override;

private:
    bool initBattle();
    void addBoundary();

    // Contacts: BattleSceneContacts.cpp
    void onCardAttackContact(engine::Node* target, engine::Node* attack);
    void onHeroContact(engine::Node* other);
    /// True when the hero has landed on it.
    bool touchLadder(engine::Node* ladder);
    void land(engine::Node* ladder);
    void showLandingEffect(engine::Node* ladder, const char* skeleton, const std::string& animation);
    void bounceOffSpring(engine::Node* spring);

    BgLayer* m_bgLayer = nullptr;
    LadderLayer* m_ladderLayer = nullptr;
    HeroLayer* m_heroLayer = nullptr;
    BossLayer* m_bossLayer = nullptr;
    BattleUILayer* m_uiLayer = nullptr;
    BulletLayer* m_bulletLayer = nullptr;
    PvpLayer* m_pvpLayer = nullptr;
    std::array<float, 3> m_frameTimes{};  // oldest first
};
