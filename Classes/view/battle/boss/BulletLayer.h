#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Hero;
struct HeroNtf;
namespace engine {
class SkeletonNode;
}

/// The missile mode's rain. It drops rows of missiles in five lanes, slows the whole game when one is about to hit
/// and rewards a swipe made at the last moment. The same layer shows three card attacks: the scan beam, the sword and
/// the gold fireworks.
class BulletLayer : public engine::Node {
public:
    static engine::RefPtr<BulletLayer> create() { return engine::make<BulletLayer>(); }

    void ntf(HeroNtf& notice);

    /// Clears the rain and starts it again a second later.
    void attackWithMissile(HeroNtf& notice);
    /// Launches the next row.
    void missile(float dt);
    /// Watches the missiles every frame.
    void bulletTime(float dt);
    /// Scores the swipe that the player has just made.
    void bulletCombo();

    void attackWithScan(HeroNtf& notice);
    void sword();
    void blueGoldBomb(HeroNtf& notice);

    Hero* getHero() const;
    /// The last child of `node`, or null.
    static engine::Node* getSpriteHelper(engine::Node* node);
    static void removeCallBack(engine::Node* node);
    std::vector<engine::RefPtr<engine::Node>> getBullets() const { return {}; }

    // Hooks that the missiles have no use for.
    void sceneUpdate(float) {}
    void yellowSprint(HeroNtf&) {}
    void attackWithFireBall(HeroNtf&) {}
    void handleCollide(engine::Node*, int) {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    void startMissileRain();
    void clearMissiles();
    void launchCardAttack(const char* skeleton, engine::Vec2 from, engine::Size size, float speed);

    std::vector<engine::RefPtr<engine::Node>> m_missileList;
    /// One lane mask per row.
    std::vector<int> m_missilePattern;
    std::size_t m_missileRow = 0;
    /// The latest beam or sword.
    engine::RefPtr<engine::SkeletonNode> m_cardSkeleton;
};
