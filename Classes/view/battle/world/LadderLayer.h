#pragma once

#include <functional>
#include <vector>

#include "engine/core/Property.h"
#include "engine/scene/Node.h"

class Hero;
class Levels;
struct HeroNtf;
namespace engine {
class PhysicsBody;
}

/// The world that the hero climbs through: two ladder sets, one above the other. The camera never moves. The sets
/// scroll down instead, and when the upper one reaches the bottom of the screen the lower one is dropped and the next
/// is put on top. The layer also collects pickups, reacts to whatever touches its objects and carries out the card
/// skills. It lives in a BattleScene, at the scene's origin.
class LadderLayer : public engine::Node {
public:
    static constexpr float kSetHeight = 1136;

    static engine::RefPtr<LadderLayer> create() { return engine::make<LadderLayer>(); }

    // What notifications last reported.
    PROPERTY(int, MagnetState);
    PROPERTY(engine::Vec2, HeroPos);
    PROPERTY(int, LevelType);
    /// A friend was just surpassed: the next friends pedal gets the friend's figure.
    PROPERTY(bool, FriendPass);
    PROPERTY(bool, IsAttack);
    PROPERTY(bool, IsSkill);
    PROPERTY(bool, IsInvincible);
    PROPERTY(float, UpdateT);

    void sceneUpdate(float dt);
    void ntf(HeroNtf& notice);
    void friendPassed() { setFriendPass(true); }
    /// The world's reaction to `striker` (the hero's tag or role id, or a card's id) touching `node`.
    void handleCollide(engine::Node* node, int striker);

    // The sets.
    void initLadderSet();
    void scrollDown(float distance);
    void resetLadderSet();
    void resetLadderVector();
    /// The next set with its bodies and motions, not yet placed; null when the book has none.
    engine::RefPtr<engine::Node> getLadderSetHelper();
    engine::Node* getLadderSet1() const { return m_ladderSet1; }
    /// Null once the book has run out.
    engine::Node* getLadderSet2() const { return m_ladderSet2; }
    /// The children of both sets as of the last replacement. Some may have been collected since.
    const std::vector<engine::RefPtr<engine::Node>>& getLadderVector() const { return m_ladderVector; }
    void addToLadderVector(engine::Node* node) { m_ladderVector.emplace_back(node); }

    // Positions.
    /// Guesses which set a set-local height belongs to. The guess is right for whatever is on screen.
    engine::Node* getWorldY(float y) const;
    /// A set-local point on screen, in the layer's coordinates.
    engine::Vec2 getLadderPoint(engine::Vec2 point) const;
    engine::Vec2 getLadder2Point(engine::Vec2 point) const;
    /// Adds `node` at the screen's centre to the set that lies there, so that it scrolls with the world.
    void setCutIn(engine::Node* node, int z);
    void delCutIn(engine::Node* node);

    /// The tagged object of a set's child: its last child when it has any, else the node itself.
    static engine::Node* getSpriteHelper(engine::Node* node);
    static int getCollideNodeType(engine::Node* node);
    Hero* getHero() const;
    engine::PhysicsBody* getHeroBody() const;

    // Pickups.
    /// Whether a pickup is within the hero's reach.
    bool checkCollide(engine::Node* node) const;
    /// Pulls a pickup that a magnet has claimed towards the hero, and collects it on arrival.
    void handleMagnetEffect(engine::Node* node, float dt);
    /// The same towards the window's centre, for the big magnet.
    void skillMagnet(engine::Node* node, float dt);
    /// Puts a soulstone's card into use once the stone's sparkle has reached the card's slot.
    void onCardStoneArrived(engine::Node* sparkle, int stoneTag);

    // Card skills and effects.
    void fireBall();
    void bigGun();
    void getAllItem();
    void killAllMonster();
    void bossDeerSkill();
    void shake();
    void showArrowGuide();
    void showClickGuide();

    bool OnTouch(engine::Node* node, Levels* record);
    void initEffct() {}
    void bulletlayer(engine::Node*, engine::Vec2) {}

protected:
    void onEnter() override;
    void onExit() override { stopListeningToAll(); }

private:
    engine::Node* setAtScreenCentre() const;
    /// The height of a set's child on screen.
    float screenHeightOf(const engine::Node* node) const;

    void prepareObject(engine::Node* child);

    void convertPickups(bool (*isConverted)(int tag), const char* replacement, int newTag);
    void updatePickup(engine::Node* node, float dt);
    void updateHolder(engine::Node* holder, float dt);
    void claimForMagnet(engine::Node* node);
    void pull(engine::Node* node, float dt, engine::Vec2 target, float square);

    void touchLadder(engine::Node* ladder, int objectTag);
    void touchMonster(engine::Node* monster, int objectTag, int striker);
    void touchProp(engine::Node* prop, int objectTag);
    static void collectCoin(engine::Node* coin, int objectTag);
    void touchBlackHole(engine::Node* hole);
    void collectStone(engine::Node* stone, int stoneTag);

    engine::Node* nearestMonster() const;
    void throwFireBall(engine::Vec2 target, std::function<void()> onArrival);
    void shortShake();
    void showGuide(engine::WeakPtr<engine::Node>& slot, const char* skeleton, const char* animation);
    static void removeGuide(engine::Node* guide);

    engine::RefPtr<engine::Node> m_ladderSet1;
    engine::RefPtr<engine::Node> m_ladderSet2;
    std::vector<engine::RefPtr<engine::Node>> m_ladderVector;
    /// True while the sun card hands over a monster, which must not count as a stomp.
    bool m_sunAttack = false;
    engine::WeakPtr<engine::Node> m_arrowGuide;
    engine::WeakPtr<engine::Node> m_clickGuide;
};
