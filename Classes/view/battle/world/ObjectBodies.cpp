/*
 * Chooses a physics body for an object by its tag. attach takes the first matching row of kRules,
 * has it compute a box from the node's size, and passes box and masks to build; the node then
 * holds the body. Tag and size are read once, at that moment. forProp skips the table and only
 * hands a body back, so its caller has to attach it.
 */
#include "view/battle/world/ObjectBodies.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Director.h"
#include "view/battle/control/BattleIds.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace objectbody {
namespace {

constexpr float kEdgeWidth = 3;
constexpr float kSurfaceHeight = 5;
constexpr float kMonsterShare = 0.8f;

/// An object is drawn around its bottom-left corner, so most offsets lead from its middle back there.
struct Box {
    Size size;
    Vec2 offset;
};

Box whole(const Node& object) {
    const Size size = object.getContentSize();
    return {size, -size.centre()};
}

// Of the box functions, only this one counts the node's scale. A pedal 120 wide at scale 0.5 gets
// a strip 60 by 5, offset (-30, -5).
Box pedalTop(const Node& object) {
    const float width = object.getContentSize().width * object.getScale();
    return {{width, kSurfaceHeight}, {-width / 2, -kSurfaceHeight}};
}

Box trampolineTop(const Node& object) {
    const float width = object.getContentSize().width;
    return {{width, kSurfaceHeight}, {-width / 2, 0}};
}

/// Nobody gets past a black hole.
Box windowWide(const Node& object) {
    return {{windowSize().width, object.getContentSize().height}, whole(object).offset};
}

Box monster(const Node& object) {
    const Size size{object.getContentSize().width * kMonsterShare, object.getContentSize().height * kMonsterShare};
    return {size, -size.centre()};
}

// Keeps the offset of the full size: a ball of 100 by 100 gets a box of 80 by 80 at (-50, -50),
// where monster would give (-40, -40).
Box thornBall(const Node& object) {
    return {monster(object).size, whole(object).offset};
}

struct Masks {
    PhysicsBody::Mask category;
    PhysicsBody::Mask collision;
    PhysicsBody::Mask contactTest;
};

constexpr PhysicsBody::Mask kHeroOrCard = category::kHero | category::kCardAttack;
constexpr Masks kSurface{category::kSurface, category::kNone, category::kHero};
constexpr Masks kProp{category::kProp, category::kNone, kHeroOrCard};
constexpr Masks kWall{category::kProp, category::kHero, category::kHero};
constexpr Masks kMonster{category::kMonster, category::kNone, category::kAll};

// Both tags are inclusive, and order matters where ranges overlap: the black hole (2040) has to
// stand before the props (2003 to 2999) and the thorn ball (3009) before the monsters (3001 to
// 3998), or the wider row would take them.
struct Rule {
    int firstTag;
    int lastTag;
    Box (*box)(const Node&);
    Masks masks;
};

/// The first rule that covers a tag holds.
constexpr Rule kRules[] = {
    {tag::kLadderShort, tag::kLadderWeaken, pedalTop, kSurface},
    {tag::kSpringRightUp, tag::kSpringExit, whole, kProp},
    {tag::kWallFlatMedium, tag::kWallUprightLong, whole, kWall},
    {tag::kTrampoline, tag::kTrampoline, trampolineTop, kSurface},
    {tag::kBlackHole, tag::kBlackHole, windowWide, kProp},
    {tag::kStar, tag::kPropLast, whole, kProp},
    {tag::kThornBall, tag::kThornBall, thornBall, kMonster},
    {tag::kMonsterFirst, tag::kMonsterLast, monster, kMonster},
    {tag::kMonsterFirst - 1, tag::kMonsterLast + 1, whole, {category::kMonster, category::kNone, kHeroOrCard}},
    {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), whole, kSurface},
};

RefPtr<PhysicsBody> build(const Box& box, const Masks& masks) {
    auto body = PhysicsBody::edgeBox(box.size, kEdgeWidth);
    body->setOffset(box.offset);
    body->setMasks(masks.category, masks.collision, masks.contactTest);
    return body;
}

}  // namespace

void attach(Node* object) {
    const int objectTag = object->getTag();
    if (objectTag == tag::kNone) return;
    // The last row spans every int, so the search always finds a rule and the result can be
    // dereferenced unchecked.
    const Rule& rule = *std::ranges::find_if(
        kRules, [&](const Rule& candidate) { return tag::within(objectTag, candidate.firstTag, candidate.lastTag); });
    const auto body = build(rule.box(*object), rule.masks);
    // Follows visibility only at this moment; showing or hiding the ball later does not switch its
    // body.
    if (objectTag == tag::kThornBall) body->setEnabled(object->isVisible());
    object->setAttachment(body);
}

RefPtr<PhysicsBody> forProp(Size size) {
    return build({size, {0, 0}}, kProp);
}

void setEnabled(const Node* node, bool enabled) {
    if (PhysicsBody* body = PhysicsBody::of(node)) body->setEnabled(enabled);
}

}  // namespace objectbody
