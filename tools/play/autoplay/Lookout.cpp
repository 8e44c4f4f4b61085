/*
 * Turns the battle's nodes into Sightings that can be projected forward. Every frame, watch() goes
 * through the ladder sets, the boss layer and the bullet layer. follow() keeps a Track per node,
 * from which speed, turning points and rhythm are learned, and watchChildren() reports a copy in
 * screen coordinates. Tracks live on between frames, so skipping a frame would distort speeds and
 * phases.
 */
#include "tools/play/autoplay/Lookout.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Director.h"
#include "view/battle/BattleScene.h"
#include "view/battle/boss/BossLayer.h"
#include "view/battle/boss/BulletLayer.h"
#include "view/battle/control/BattleIds.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectTags.h"

namespace play {
namespace {

using engine::PhysicsBody;
using engine::Vec2;

struct Rhythm {
    int tag;
    int secondsThere;
    int secondsGone;
};
constexpr Rhythm kRhythms[] = {{tag::kLadderHideOn1Off1, 1, 1},
                               {tag::kLadderHideOn2Off1, 2, 1},
                               {tag::kLadderHideOn3Off1, 3, 1},
                               {tag::kLadderHideOn2Off2, 2, 2},
                               {tag::kLadderHideOff2On2, 2, 2}};

bool matters(int t) {
    return tag::isWaiting(t) || tag::within(t, tag::kLadderShort, tag::kThornBallRight);
}

/// A ladder's dip under the hero and a darting ladder's dash are over too soon to plan with.
Vec2 lastingPart(int t, Vec2 step) {
    if (!tag::isPedal(t)) return step;
    if (tag::within(t, tag::kLadderVertical, tag::kLadderDownFast)) return {0, step.y};
    return {tag::isRandomLadder(t) ? 0 : step.x, 0};
}

void noteTurn(float speedBefore, float speed, float place, float& lowest, float& highest) {
    if (speedBefore < 0 && speed > 0) lowest = place;
    if (speedBefore > 0 && speed < 0) highest = place;
}

// Folds a place beyond a turning point back inside: with limits 40 and 100, 130 becomes 70. The
// clamp stops an overshoot longer than the whole range at the far limit. Limits not yet seen are
// infinite and change nothing.
float reflect(float place, float lowest, float highest) {
    if (place > highest) return std::max(2 * highest - place, lowest);
    if (place < lowest) return std::min(2 * lowest - place, highest);
    return place;
}

}  // namespace

bool isStompable(int t) {
    return tag::isMonster(t) && !tag::isHazard(t) && !tag::isBoss(t);
}

Vec2 Sighting::centreAt(int frame) const {
    const float frames = static_cast<float>(frame);
    return {reflect(centre.x + velocity.x * frames, lowest.x, highest.x),
            reflect(centre.y + velocity.y * frames, lowest.y, highest.y)};
}

void Lookout::watch(const BattleScene& scene) {
    ++m_frame;
    m_sightings.clear();
    watchChildren(scene.getLadderLayer()->getLadderSet1(), true);
    watchChildren(scene.getLadderLayer()->getLadderSet2(), true);
    watchChildren(scene.getBossLayer(), false);
    watchChildren(scene.getBulletLayer(), false);
    // Drops the nodes that were not met this frame, which also releases the reference held on
    // them.
    std::erase_if(m_tracks, [this](const auto& entry) { return entry.second.lastFrame != m_frame; });
}

void Lookout::watchChildren(const engine::Node* parent, bool scrolls) {
    if (!parent) return;
    const Vec2 origin = parent->getPosition();
    const float screenHeight = engine::windowSize().height;
    for (const auto& child : parent->getChildren()) {
        if (!matters(child->getTag())) continue;
        Track& track = follow(child);
        // A copy is shifted to the screen while the track stays in the parent's coordinates, so
        // that the scrolling of the parent is not mistaken for the thing's own speed.
        Sighting seen = track.seen;
        seen.scrolls = scrolls;
        seen.centre += origin;
        seen.lowest += origin;
        seen.highest += origin;
        seen.announced = seen.tag == tag::kProjectile && !track.hasBeenSolid;
        const bool onScreen = std::abs(seen.centre.y - screenHeight / 2) < (screenHeight + seen.size.height) / 2;
        // A ladder with a rhythm is reported even while it is gone, because it will come back.
        const bool present = track.wasSolid || seen.framesGone > 0;
        if (!seen.announced && !(onScreen && present)) continue;
        ++track.seen.framesInView;
        m_sightings.push_back(seen);
    }
}

Lookout::Track& Lookout::follow(engine::Node* node) {
    const PhysicsBody* body = PhysicsBody::of(node);
    const Vec2 centre = node->getPosition() + (body ? body->getOffset() : Vec2{});
    const bool solid = !body || body->isEnabled();
    Track& track = m_tracks[node];
    Sighting& seen = track.seen;
    // A null node marks a track that the lookup has just created. Setting its centre here makes
    // its first velocity zero.
    if (!track.node) {
        track.node = engine::RefPtr<engine::Node>(node);
        track.wasSolid = solid;
        seen.tag = tag::base(node->getTag());
        seen.centre = centre;
        seen.size = body ? body->getSize() : node->getContentSize();
        for (const Rhythm& rhythm : kRhythms) {
            if (rhythm.tag != seen.tag) continue;
            seen.framesThere = rhythm.secondsThere * kFramesPerSecond;
            seen.framesGone = rhythm.secondsGone * kFramesPerSecond;
        }
    }
    const Vec2 velocity = lastingPart(seen.tag, centre - seen.centre);
    // A boss keeps to no beat, and a lift that dips under the hero has not turned round.
    if (!tag::isBoss(seen.tag)) {
        // Must run before the velocity and centre are overwritten, as a turn is a change of sign
        // between the old speed and the new, placed at the old centre.
        noteTurn(seen.velocity.x, velocity.x, seen.centre.x, seen.lowest.x, seen.highest.x);
        if (!tag::isPedal(seen.tag))
            noteTurn(seen.velocity.y, velocity.y, seen.centre.y, seen.lowest.y, seen.highest.y);
    }
    seen.velocity = velocity;
    seen.centre = centre;
    // The phase restarts at 0 when the thing appears and jumps to framesThere when it vanishes,
    // which is where isThereAt() begins to answer false. In between it counts frames.
    seen.phase = solid == track.wasSolid ? seen.phase + 1 : solid ? 0 : seen.framesThere;
    track.wasSolid = solid;
    track.hasBeenSolid |= solid;
    track.lastFrame = m_frame;
    return track;
}

}  // namespace play
