// The pickups that have no body: collected when the hero comes near, pulled by magnets and converted by cards.
#include "engine/scene/Director.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/states/BlueCardStates.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/world/GoldNum.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectBodies.h"
#include "view/battle/world/ObjectTags.h"
#include "view/battle/world/PickupValues.h"
#include "view/battle/world/SpineLadder.h"

using namespace engine;

namespace {

// A first, cheap test on height alone, made before the boxes are compared.
constexpr float kHeroReachUpAndDown = 100;
/// Around the hero's position. It leans up and right because a pickup's position is its picture's top-right corner.
constexpr Rect kHeroReach{-50, -50, 150, 150};

constexpr float kPullSpeed = 1000;
/// A pulled pickup has arrived when its square meets the target's.
constexpr float kTargetSquare = 100;
// The pickup's square extends up and right from its position, so the reach is lopsided: with 150
// against 100, a pickup level with the target arrives from 140 to its left or 90 to its right, but
// not from 120 to its right.
constexpr float kMagnetSquare = 150;
constexpr float kBigMagnetSquare = 50;

bool isWaitingSilver(int nodeTag) {
    return nodeTag == tag::waiting(tag::kSilver);
}

// Subtracting the offset, instead of reducing the tag with tag::base, keeps playmates that no
// longer wait from matching.
bool isWaitingPlaymate(int nodeTag) {
    return tag::isPlaymate(nodeTag - tag::kWaitingOffset);
}

// The parent is tested because m_ladderVector can still hold pickups that have left their set, and
// pull needs the parent.
bool isPulled(const Node* node) {
    const int nodeTag = node->getTag();
    return (nodeTag == tag::kPulledPickup || nodeTag == tag::kPulledBombCoin || nodeTag == tag::kPulledStar) &&
           node->getParent();
}

/// What goes into the GoldNum of a pulled pickup.
int pulledValue(int objectTag) {
    // The sign tells the kinds apart: coins are stored as negative numbers, a playmate's score as
    // a positive one, and 0 pays nothing. cashPulledPickup reads it back.
    if (objectTag == tag::kSilver) return -pickup::kSilverCoins;
    if (objectTag == tag::kGold) return -pickup::kGoldCoins;
    return tag::isPlaymate(objectTag) ? pickup::playmateScore(objectTag) : 0;
}

}  // namespace

// Conversions come before the walk, so the replacements they append are already updated in this
// frame.
void LadderLayer::sceneUpdate(float dt) {
    if (battle().getSliverToGold()) convertPickups(isWaitingSilver, "PropGold", tag::waiting(tag::kGold));
    if (battle().getStarToHP()) convertPickups(isWaitingPlaymate, "PropMedicine2", tag::kMedicineSmall);

    // By index, here and below: collecting a pickup changes the lists that are being walked.
    for (size_t i = 0; i < m_ladderVector.size(); ++i) {
        // Holding a reference keeps the node alive even if collecting it changes the list.
        const RefPtr<Node> node = m_ladderVector[i];
        if (node->getChildren().empty()) {
            updatePickup(node, dt);
        } else {
            updateHolder(node, dt);
        }
    }
}

void LadderLayer::convertPickups(bool (*isConverted)(int), const char* replacement, int newTag) {
    // The count is fixed beforehand, so replacements appended during the loop aren't examined
    // themselves.
    for (size_t i = 0, count = m_ladderVector.size(); i < count; ++i) {
        // A pointer to the node stays good when addToLadderVector makes the vector grow; a
        // reference to the element might not.
        Node* old = m_ladderVector[i];
        if (!isConverted(old->getTag()) || !old->getParent()) continue;
        const auto converted = SpineLadder::getInstance()->getData(replacement);
        // Stops at the first missing skeleton and leaves the old pickup untouched, to be tried
        // again in the next frame while the card's flag holds.
        if (!converted) return;
        converted->setTag(newTag);
        converted->setAttachment(objectbody::forProp(old->getContentSize()));
        addToLadderVector(effects::place(old->getParent(), converted, old->getPosition()));
        old->setVisible(false);
        old->setTag(tag::kSpent);
    }
}

void LadderLayer::updateHolder(Node* holder, float dt) {
    // The size is read anew on each turn. When a collected child drops out, its successor slips
    // into its index and waits for the next frame.
    for (size_t i = 0; i < holder->getChildren().size(); ++i) {
        Node* child = holder->getChildren()[i];
        if (child->getTag() == tag::kNeverPulled || child->getTag() == tag::kGem) continue;
        // Only the magnet prop claims coins inside a firework; the big magnet doesn't.
        if (child->getTag() == tag::kBombCoin && battle().getPropMagnet()) {
            child->setTag(tag::kPulledBombCoin);
        }
        handleMagnetEffect(child, dt);
    }
}

void LadderLayer::updatePickup(Node* node, float dt) {
    const int nodeTag = node->getTag();
    const bool magnetWorks = battle().getPropMagnet() || battle().getBigMagnetAttack();
    // While a magnet works, nearness alone collects nothing but gems: other waiting pickups are
    // claimed and collected on arrival.
    if (magnetWorks && nodeTag != tag::waiting(tag::kGem)) {
        claimForMagnet(node);
    } else if (tag::isWaiting(nodeTag) && checkCollide(node)) {
        node->setTag(tag::base(nodeTag));
        handleCollide(node, tag::kHero);
    }

    // What was claimed keeps flying after its magnet has run out.
    if (fsm::blueCard().isIn<BlueCardBigMagnetState>()) {
        skillMagnet(node, dt);
    } else {
        handleMagnetEffect(node, dt);
    }
}

void LadderLayer::claimForMagnet(Node* node) {
    const int nodeTag = node->getTag();
    // Firework coins and stars get pulled tags of their own, because pull treats them differently
    // on arrival. They are also claimed off screen, as the height test comes later.
    if (nodeTag == tag::kBombCoin) return node->setTag(tag::kPulledBombCoin);
    if (nodeTag == tag::waiting(tag::kStar)) return node->setTag(tag::kPulledStar);
    if (!tag::isWaiting(nodeTag)) return;

    const float height = screenHeightOf(node);
    if (height < 0 || height > windowSize().height) return;
    const auto value = GoldNum::create();
    // The shared pulled tag erases what the pickup was, so its worth is stored on the node before
    // the tag changes.
    value->setGold(pulledValue(tag::base(nodeTag)));
    node->setUserObject(value);
    node->setTag(tag::kPulledPickup);
}

// For a hero at (300, 400) the reach covers 250 to 400 across and 350 to 500 up. A pickup 40 tall
// at height 320 spans 320 to 360 and is caught if it also overlaps sideways. One at height 290
// fails the first test, however tall it is.
bool LadderLayer::checkCollide(Node* node) const {
    const Vec2 hero = getHero()->getPosition();
    const float y = screenHeightOf(node);
    if (y < hero.y - kHeroReachUpAndDown || y > hero.y + kHeroReachUpAndDown) return false;
    const Rect box = node->getBoundingBox();
    const Rect reach{hero.x + kHeroReach.x, hero.y + kHeroReach.y, kHeroReach.width, kHeroReach.height};
    return reach.intersects({node->getPositionX(), y, box.width, box.height});
}

void LadderLayer::handleMagnetEffect(Node* node, float dt) {
    if (isPulled(node)) pull(node, dt, getHero()->getPosition(), kMagnetSquare);
}

void LadderLayer::skillMagnet(Node* node, float dt) {
    if (isPulled(node)) pull(node, dt, windowSize().centre(), kBigMagnetSquare);
}

void LadderLayer::pull(Node* node, float dt, Vec2 target, float square) {
    // A firework's coin lies in its pattern, and is collected through its own body.
    const bool inPattern = node->getTag() == tag::kPulledBombCoin;
    // A firework coin's position is relative to its pattern, so the pattern's own is added before
    // the conversion to the screen.
    const Vec2 from = getLadderPoint(node->getPosition() + (inPattern ? node->getParent()->getPosition() : Vec2(0)));
    const bool arrived =
        Rect{from.x, from.y, square, square}.intersects({target.x, target.y, kTargetSquare, kTargetSquare});
    if (!arrived) {
        // The direction comes from screen points but is applied to the local position, which works
        // because a set is only shifted. The distance can't be zero here, since the squares would
        // then overlap. At 60 frames a second a step is about 16.7 units.
        node->setPosition(node->getPosition() + (target - from) / distance(target, from) * (dt * kPullSpeed));
    } else if (!inPattern) {
        // touchProp knows only the plain star tag, so it is restored before the star is handed
        // over.
        if (node->getTag() == tag::kPulledStar) node->setTag(tag::kStar);
        handleCollide(node, tag::kHero);
    }
}
