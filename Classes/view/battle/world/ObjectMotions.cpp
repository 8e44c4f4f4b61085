/*
 * Moves and blinks the objects of a ladder set according to their tags. start looks the tag up in
 * two tables: a patrol becomes an endless round of trips out and back, a blink an endless
 * switching of the object's body. Both run on the carrier, while tag, size and position come from
 * the object. dip and shuffle are single moves, run on the node itself. All moves are relative,
 * and their limits are worked out once, from where the object stands at the call.
 */
#include "view/battle/world/ObjectMotions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "util/Function.h"
#include "view/battle/world/ObjectBodies.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace objectmotion {
namespace {

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

/// Where an object that crosses the window turns round on the left.
constexpr float kLeftTurn = 100;

// The dash of a random ladder, in pixels and pixels a second.
constexpr double kMeanDash = 125;
constexpr double kDashSpread = 150;
constexpr float kSlowDash = 300;
constexpr float kMediumDash = 600;
constexpr float kFastDash = 900;

constexpr float kDipSeconds = 0.2f;
constexpr Vec2 kDip{0, -10};

enum class Path {
    kBothWays,      ///< `distance` out and back, then the same the other way
    kOneWay,        ///< `distance` out and back
    kAcrossWindow,  ///< to one side of the window and back, then to the other
    kWindowThirds,  ///< down by a third of the window's width, up by a third of its height
};

// speed must not be 0, as patrolRound divides by it. distance counts only for kBothWays and
// kOneWay; the other two paths work theirs out from the window.
struct Patrol {
    int tag;
    Path path;
    Vec2 firstDirection;
    float speed;
    float distance = 0;
};

constexpr Patrol kPatrols[] = {
    {tag::kLadderSideways, Path::kAcrossWindow, kRight, 100},
    {tag::kLadderLeftSlow, Path::kAcrossWindow, kLeft, 100},
    {tag::kLadderLeftMedium, Path::kAcrossWindow, kLeft, 200},
    {tag::kLadderLeftFast, Path::kAcrossWindow, kLeft, 300},
    {tag::kLadderRightSlow, Path::kAcrossWindow, kRight, 100},
    {tag::kLadderRightMedium, Path::kAcrossWindow, kRight, 200},
    {tag::kLadderRightFast, Path::kAcrossWindow, kRight, 300},
    {tag::kLadderBrokenMoving, Path::kAcrossWindow, kRight, 100},
    {tag::kLadderVertical, Path::kWindowThirds, kDown, 100},
    {tag::kLadderUpSlow, Path::kBothWays, kUp, 100, 150},
    {tag::kLadderUpMedium, Path::kBothWays, kUp, 200, 150},
    {tag::kLadderUpFast, Path::kBothWays, kUp, 300, 150},
    {tag::kLadderDownSlow, Path::kBothWays, kDown, 100, 150},
    {tag::kLadderDownMedium, Path::kBothWays, kDown, 200, 150},
    {tag::kLadderDownFast, Path::kBothWays, kDown, 300, 150},
    {tag::kSeaSnakeBig, Path::kAcrossWindow, kRight, 100},
    {tag::kSeaSnakeNormal, Path::kAcrossWindow, kRight, 100},
    {tag::kSeaSnakeSmall, Path::kAcrossWindow, kRight, 100},
    {tag::kFlyerBig, Path::kBothWays, kDown, 100, 200},
    {tag::kFlyerNormal, Path::kBothWays, kDown, 100, 150},
    {tag::kFlyerSmall, Path::kBothWays, kDown, 100, 100},
    {tag::kBonusMonsterBig, Path::kBothWays, kDown, 100, 200},
    {tag::kThornBallUp, Path::kOneWay, kUp, 80, 115},
    {tag::kThornBallDown, Path::kOneWay, kDown, 80, 115},
    {tag::kThornBallLeft, Path::kOneWay, kLeft, 80, 95},
    {tag::kThornBallRight, Path::kOneWay, kRight, 80, 95},
};

/// A ladder that can be stood on only part of the time.
struct Blink {
    int tag;
    /// Shows the rhythm. Without one, the ladder is simply hidden while it is off.
    const char* animation;
    bool startsOn;
    float firstSeconds;
    float secondSeconds;
};

constexpr Blink kBlinks[] = {
    {tag::kLadderBlinking, nullptr, true, 3, 1},
    {tag::kLadderHideOn1Off1, "EffectWait_11", true, 1, 1},
    {tag::kLadderHideOn2Off1, "EffectWait_21", true, 2, 1},
    {tag::kLadderHideOn3Off1, "EffectWait_31", true, 3, 1},
    {tag::kLadderHideOn2Off2, "EffectWait_22", true, 2, 2},
    {tag::kLadderHideOff2On2, "EffectWait_022", false, 2, 2},
};

// The second move undoes the first, so a round that repeats for ever does not drift. The whole
// trip takes twice the seconds given.
ActionPtr outAndBack(float seconds, Vec2 offset) {
    return act::sequence({act::moveBy(seconds, offset), act::moveBy(seconds, -offset)});
}

float distanceTowards(Vec2 direction, const Patrol& patrol, const Node& object) {
    const Size window = windowSize();
    switch (patrol.path) {
        case Path::kBothWays: return patrol.distance;
        // Against firstDirection the distance is 0, so that leg takes no time. kThornBallUp rises
        // 115 px at 80 px a second, about 1.44 s up and 1.44 s down, and starts again.
        case Path::kOneWay: return direction == patrol.firstDirection ? patrol.distance : 0;
        case Path::kWindowThirds: return (direction == kDown ? window.width : window.height) / 3;
        case Path::kAcrossWindow: break;
    }
    const float x = object.getWorldPosition().x;
    // In a window 720 wide, an object at x 300 with a box 120 wide has 720 - 300 - 60 = 360 px to
    // the right and 300 - 100 = 200 px to the left.
    const float room = direction == kLeft ? x - kLeftTurn : window.width - x - object.getBoundingBox().width / 2;
    // An object that starts beyond its turning point would have negative room and so a negative
    // duration; it stays put on that side instead.
    return std::max(room, 0.f);
}

ActionPtr patrolRound(const Patrol& patrol, const Node& object) {
    std::vector<ActionPtr> legs;
    for (const Vec2& direction : {patrol.firstDirection, -patrol.firstDirection}) {
        const float distance = distanceTowards(direction, patrol, object);
        legs.push_back(outAndBack(distance / patrol.speed, direction * distance));
    }
    return act::sequence(std::move(legs));
}

void startBlinking(Node* carrier, Node* object, const Blink& blink) {
    // blink is captured by reference and outlives this call because it is an entry of kBlinks; a
    // local Blink would dangle. object is a bare pointer, so it must live as long as the carrier's
    // actions run.
    const auto turn = [object, &blink](bool on) {
        objectbody::setEnabled(object, on);
        if (!blink.animation) object->setVisible(on);
    };
    // Sets the animation anew each round, so that picture and body start every round together. A
    // node that is no skeleton still has its body switched.
    const auto beginRound = [object, &blink, turn] {
        auto* skeleton = dynamic_cast<SkeletonNode*>(object);
        if (skeleton && blink.animation) skeleton->setAnimation(0, blink.animation, true);
        turn(blink.startsOn);
    };
    // The body has to be attached by now: setEnabled skips a node without one, and a ladder that
    // starts off would lose its opening turn.
    beginRound();
    carrier->run(act::forever(
        act::sequence({act::delay(blink.firstSeconds), act::call([&blink, turn] { turn(!blink.startsOn); }),
                       act::delay(blink.secondSeconds), act::call(beginRound)})));
}

float dashSpeed(int ladderTag) {
    const float drawn = Function::draw(2) == 0 ? kSlowDash : kMediumDash;
    switch (ladderTag) {
        case tag::kLadderRandomSlow: return kSlowDash;
        case tag::kLadderRandomMedium: return kMediumDash;
        case tag::kLadderRandomFast: return kFastDash;
        default: return drawn;
    }
}

/// Runs 50 to 200 px sideways. At the edge of its range the ladder bounces back by what is left.
void dash(Node* ladder, float x) {
    const auto distance = static_cast<float>((Random::fraction() - 0.5) * kDashSpread + kMeanDash);
    const float seconds = distance / dashSpeed(ladder->getTag());
    const float offset = ladder->getTag() == tag::kLadderRandomRight ? distance : -distance;
    const float goal = x + offset;
    // The ladder must not be wider than the window, or clamp has no valid range. Take a window 720
    // wide and a ladder 120 wide at x 150 that dashes 100 to the left: goal is 50 and edge 120, so
    // it moves -30, then 120 - 50 = +70, and stops at 190.
    const float edge = std::clamp(goal, ladder->getContentSize().width, windowSize().width);
    // clamp returns goal unchanged when it is in range, so the float comparison is exact.
    if (edge == goal) return ladder->run(act::moveBy(seconds, {offset, 0}));
    ladder->run(act::sequence({act::moveBy(seconds / 2, {edge - x, 0}), act::moveBy(seconds / 2, {edge - goal, 0})}));
}

/// Nearly always less than a pixel; once in a hundred times, up to 100 px.
void nudge(Node* ladder, float x) {
    constexpr float kKeepRightOf = 200;
    constexpr float kRightMargin = 20;
    constexpr double kLeapSpread = 200;
    constexpr float kSeconds = 0.3f;
    const float width = windowSize().width;
    const auto leap = static_cast<float>((Random::fraction() - 0.5) * kLeapSpread);
    const auto roll = static_cast<float>(Function::draw(100));
    // A roll of 75 gives 0.25 to the right, 25 gives 0.5 to the left, and exactly 50 takes the
    // leap.
    float offset = roll > 50 ? (100 - roll) / 100 : roll < 50 ? -roll / 50 : leap;
    if ((x < kKeepRightOf && offset < 0) || (x > width && offset > 0)) offset = -offset;
    // Also brings back a ladder already past the edge: at x 750 in a window 720 wide, an offset of
    // -0.4 still ends outside, so it becomes -50 and the ladder stops at 700.
    if (x + offset > width) offset = width - x - kRightMargin;
    ladder->run(act::moveBy(kSeconds, {offset, 0}));
}

}  // namespace

void start(Node* carrier, Node* object) {
    const int objectTag = object->getTag();
    if (const auto* patrol = std::ranges::find(kPatrols, objectTag, &Patrol::tag); patrol != std::end(kPatrols)) {
        carrier->run(act::forever(patrolRound(*patrol, *object)));
    }
    if (const auto* blink = std::ranges::find(kBlinks, objectTag, &Blink::tag); blink != std::end(kBlinks)) {
        startBlinking(carrier, object, *blink);
    }
}

void dip(Node* ladder) {
    ladder->run(outAndBack(kDipSeconds, kDip));
}

void shuffle(Node* object) {
    const Vec2 position = object->getWorldPosition();
    if (position.y < 0 || position.y > windowSize().height) return;
    if (object->getTag() == tag::kLadderRandomLeft) engine::log("123123");
    // The nudge tag, 1070, lies just outside this range of 1071 to 1076, so a call runs at most
    // one of the two moves.
    if (tag::isRandomLadder(object->getTag())) dash(object, position.x);
    if (object->getTag() == tag::kLadderRandomNudge) nudge(object, position.x);
}

}  // namespace objectmotion
