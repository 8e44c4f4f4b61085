#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "view/battle/boss/BossScript.h"

class BossHPBar;
struct HeroNtf;
namespace engine {
class PhysicsBody;
class SkeletonNode;
}  // namespace engine

/// The boss fight. A second after the game mode switches to it, the scenery's boss (the fiend, the deer or the mecha)
/// appears above the missile lanes and wanders between them. Each ladder set fetched during the fight starts one of
/// its attack scripts, and after a while it goes into a frenzy. Only card attacks hurt it, through BattleControl.
/// A boss that outlasts its ladder sets stays where it is, out of the fight, until the next fight clears it away.
class BossLayer : public engine::Layer {
public:
    /// The lane that asks boss() for a wander move.
    static constexpr int kWander = -1;

    static engine::RefPtr<BossLayer> create() { return engine::make<BossLayer>(); }

    // The fight: BossLayer.cpp

    void sceneUpdate(float dt);
    void ntf(HeroNtf& notice);
    /// Whether a boss has been built and is being fought.
    bool isActive() const { return m_isActive; }
    /// Null between fights.
    engine::SkeletonNode* getBoss() const { return m_bossSkeleton; }

    void startBoss();
    void bossFiend();
    void bossDeer();
    void bossRobot();
    /// Moves the boss to a lane and runs the pending attacks there, or lets it wander.
    void boss(int lane);
    /// Shows one hit on the boss.
    void bossBeAttacked();
    /// The boss's death.
    void StopBoss();

    // Scripts and frenzy: BossLayerScripts.cpp

    void bossFiendRunning() { playNextStep(); }
    void bossDeerRunning() { playNextStep(); }
    void bossRobotRunning() { playNextStep(); }
    void bossFiendAttack(int flags);
    void bossDeerAttack(int flags);
    void bossRobotAttack(int flags);
    void bossCrazyMode();
    /// Drops the next row of the frenzy's meteors.
    void bossCrazySkill(float dt);

    // What attacks are made of: BossLayerAttacks.cpp

    /// Drops the running script's rocks, or its missiles when the boss has no rocks.
    void portraitRock();
    /// Sends the running script's missiles in from the sides.
    void landscapeMissile();
    void attackWithRockPortrait(engine::Vec2 position, float unused, float delay, engine::Node* rock,
                                engine::Size size);
    void attackWithMissilePortrait(engine::Vec2 position, float speed, float delay, engine::Node* missile,
                                   engine::Size size);
    void attackWithLaserPotrait(float x, float activeSeconds, float warmUp, engine::Node* column, engine::Size size);
    void attackWithGravity(engine::Vec2 gravity, float delay, float seconds);
    /// The deer's charge.
    void attackWithBossBudyPortrait(float unused);
    void fogAttack();

protected:
    void onEnter() override;

private:
    /// Each scenery has its own boss.
    enum Kind : int { kFiend = 1, kDeer = 2, kMecha = 3 };
    static constexpr int kWanderFrames = 150;
    static constexpr const char* kAttack1 = "BossAttack1";
    static constexpr const char* kAttack2 = "BossAttack2";
    static constexpr const char* kAttack3 = "BossAttack3";

    static bool isBossMode();
    void buildBoss(const char* skeleton, const engine::RefPtr<engine::PhysicsBody>& body, int bossTag,
                   unsigned contactTest, engine::Vec2 barOffset);
    /// Plays an animation once, then idles.
    void perform(const char* animation);
    /// Gives how long the move takes.
    float moveToLane(int lane);
    void showHP();
    /// Ends a fight that the boss has survived.
    /// What every end of a fight has in common. The boss stays for `seconds` more.
    void endFight(float seconds);
    void stopAttacking();
    void clearStage();

    void loadScripts();
    void startScriptWhenDue();
    void continueScript();
    void playNextStep();
    void runBossAttack();
    void onBossAttackAnimationComplete();
    void blowWind(float push, const char* animation);
    void fireLaser();
    void reverseControls();

    engine::RefPtr<engine::SkeletonNode> m_bossSkeleton;
    engine::WeakPtr<engine::Node> m_fogSkeleton;
    engine::WeakPtr<engine::Node> m_frenzyGlow;
    /// A child of the boss.
    BossHPBar* m_hpBar = nullptr;
    int m_initialBossHP = 0;
    /// In frames.
    int m_wanderCountdown = 0;
    int m_bossLane = 0;

    BossScript m_bossScript;
    BossScript m_rockScript;
    BossScript m_landscapeScript;
    BossScript m_portraitScript;
    /// The running script's steps, how many of them are still to come, and the index of the next.
    std::vector<int> m_steps;
    int m_skillTotal = 0;
    int m_skillIndex = 0;
    int m_lastBossPedalIndex = 0;
    /// The key of the running script in the projectile scripts.
    int m_scriptPedalIndex = 0;
    /// What the boss does when it reaches its lane.
    int m_attackFlags = 0;

    std::vector<int> m_crazyList;
    std::size_t m_crazyIndex = 0;

    bool m_isActive = false;
    bool m_canWander = false;
    bool m_isScriptRunning = false;
    bool m_isCharging = false;
    bool m_isCrazy = false;
    bool m_isStartPending = false;
};
