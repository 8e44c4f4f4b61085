// Fetching the next ladder set and bringing its objects to life.
#include "engine/scene/Label.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/LevelHelper.h"
#include "view/battle/world/ObjectBodies.h"
#include "view/battle/world/ObjectMotions.h"
#include "view/battle/world/ObjectTags.h"
#include "view/battle/world/PedalCombo.h"
#include "view/battle/world/SpineLadder.h"
#include "view/battle/world/TutorialHooks.h"

using namespace engine;

namespace {

constexpr Vec2 kFriendFeet{0, 10};
constexpr Vec2 kFriendNamePlace{0, 150};
constexpr Size kFriendBody{95, 95};
constexpr Vec2 kFriendBodyOffset{0, 40};
constexpr TextStyle kFriendNameStyle{.size = 40,
                                     .outlineWidth = 3,
                                     .outlineColor = Color::rgb(0x1f9d55),
                                     .shadowOffset = {3, -3},
                                     .shadowColor = kBlack.withAlpha(200)};

// Without a figure the pedal stays bare. The pass is used up all the same, because prepareObject
// clears the flag before it calls this.
void standFriendOn(Node* pedal) {
    const auto figure = SpineLadder::getInstance()->getFriendFigure();
    if (!figure) return;
    figure->setTag(tag::kFriendMarker);
    const auto body = objectbody::forProp(kFriendBody);
    body->setOffset(kFriendBodyOffset);
    body->setTag(tag::kFriendMarker);
    figure->setAttachment(body);
    const std::string& name = battle().getFriendPassedName();
    effects::place(figure, Label::create(name, kFriendNameStyle), kFriendNamePlace);
    effects::place(pedal, figure, kFriendFeet);
}

// The gold goes in before the silver leaves, since the silver's parent can't be asked for
// afterwards. The silver is removed even when the gold's skeleton is missing.
void replaceWithGold(Node* silver) {
    if (const auto gold = SpineLadder::getInstance()->getData("PropGold")) {
        effects::place(silver->getParent(), gold, silver->getPosition());
    }
    silver->removeFromParent();
}

}  // namespace

// The two tutorial hooks bracket the fetch and run even when it yields no set, so neither may
// count on getting one.
RefPtr<Node> LadderLayer::getLadderSetHelper() {
    tutorialhook::beforeFetch(*this);
    auto set = LevelHelper::getInstance()->getLadderSet(getLevelType());
    tutorialhook::afterFetch(*this);
    if (!set) return nullptr;

    // A copy, because replaceWithGold can change the set's own list during the walk. The gold it
    // adds isn't in the copy, so it gets no body or motion here.
    const auto children = set->getChildren();
    for (Node* child : children) prepareObject(child);
    return set;
}

void LadderLayer::prepareObject(Node* child) {
    Node* object = getSpriteHelper(child);
    const int objectTag = object->getTag();
    object->setAnchor(anchor::kCentre);
    // A waiting pickup needs no body: updatePickup finds it by its distance to the hero.
    if (tag::isWaiting(objectTag)) return;
    if (objectTag == tag::kSilver) return replaceWithGold(object);

    objectbody::attach(object);
    objectmotion::start(child, object);
    if (tag::isWall(objectTag)) battle().getWallNodes().emplace_back(object);
    if (tag::isPedal(objectTag)) {
        const auto combo = PedalCombo::create();
        combo->setComboState(true);
        object->setUserObject(combo);
    }
    // Clearing the flag at once gives the figure to a single pedal, even when the set holds
    // several.
    if (objectTag == tag::kLadderFriends && getFriendPass()) {
        setFriendPass(false);
        standFriendOn(object);
    }
}
