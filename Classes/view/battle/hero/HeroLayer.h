#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

class Hero;

/// Holds the hero and turns touches and tilt into its sideways motion and its jump commands. Each frame it keeps the
/// hero on screen, turns whatever it climbs above the middle into a scroll of the world, and checks for falls and for
/// wall blocks. It also applies the props that act on the hero itself.
class HeroLayer : public engine::Layer {
public:
    static engine::RefPtr<HeroLayer> create() { return engine::make<HeroLayer>(); }
    bool init();

    PROPERTY(engine::Vec2, StartPoint);  ///< of the latest touch
    PROPERTY(engine::Vec2, HeroPos);     ///< as worked out in the current step
    PROPERTY(engine::Vec2, HeroVel);     ///< x: the tilt's speed in pixels a second
    PROPERTY(bool, LookRight);           ///< despite its name, true while the tilt moves the hero left
    PROPERTY(bool, mLookRightTouched);   ///< the finger last moved the hero right
    PROPERTY(float, HeroADD);            ///< pixels a frame towards the finger; grows while it is held

    /// Adds a new hero, which becomes the current one.
    void resetHero(int, int);
    /// Null when no hero could be made.
    Hero* getCurrHeroHelper() const { return m_heroes.empty() ? nullptr : m_heroes.back().get(); }
    static engine::Node* getSpriteHelper(engine::Node* node);

    void sceneUpdate(float dt) { updatePos(dt); }
    void updatePos(float dt);
    void onAcceleration(engine::Vec2 tilt);
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // HeroLayerCollisions.cpp

    /// The hero's own reaction to touching something tagged `tag`.
    void handleCollide(engine::Node* node, int tag);
    /// Reports a fall out of the screen, and keeps the hero out of the wall blocks.
    void checkGameOver();
    void addMonsterScore(int tag);
    void sendPropMessage(int tag, bool flag);
    void buyResourrection() {}
    void resourrection() {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    void tapInWallMode();
    void releaseFinger();
    bool isDoubleJump(engine::Vec2 location) const;
    void changeLane(bool right);

    void steerByFinger(float dt);
    void keepOnScreen();
    void scrollWorld();
    void faceTravel();
    void bumpIntoWall(const engine::Node& wall);

    std::vector<engine::RefPtr<Hero>> m_heroes;
    bool m_fallen = false;  // the fall under way has been reported
    bool m_laneMoveReady = true;
    std::optional<engine::Vec2> m_touchPoint;  // while a finger is down
    engine::Vec2 m_touchDelta{};
    engine::Vec2 m_stepStart{};
};
