// The entry of the collision handler, and what a ladder does when the hero lands on it.
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleIds.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectBodies.h"
#include "view/battle/world/ObjectMotions.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

// The scanning card leaves ordinary coins alone, but firework coins and pulled pickups are taken
// whoever the striker is.
bool collectsCoin(int objectTag, int striker) {
    if (tag::isCoin(objectTag)) return striker != card::kRedScanToo;
    return objectTag == tag::kBombCoin || objectTag == tag::kPulledBombCoin || objectTag == tag::kPulledPickup;
}

void crumble(Node* ladder) {
    effects::trigger(ladder);
    ladder->setTag(tag::kSpent);
}

}  // namespace

void LadderLayer::handleCollide(Node* node, int striker) {
    // It was collected already, or its set has been dropped.
    if (!node->getParent()) return;

    // The cases below compare plain tags, so a waiting pickup's tag is reduced to its object's tag
    // first.
    const int objectTag = tag::base(node->getTag());
    if (collectsCoin(objectTag, striker)) return collectCoin(node, objectTag);
    // The last flight after a death gathers coins and nothing else.
    if (fsm::jump().isIn<JumpFlyDeathState>()) return;

    if (tag::isLadder(objectTag)) {
        touchLadder(node, objectTag);
    } else if (!tag::isMonster(objectTag)) {
        touchProp(node, objectTag);
    } else if (!tag::isBoss(objectTag)) {
        touchMonster(node, objectTag, striker);
    }
}

void LadderLayer::touchLadder(Node* ladder, int objectTag) {
    // Read before anything below starts a new action, so it tells whether the ladder was still
    // when it was touched.
    const bool atRest = ladder->countRunningActions() == 0;
    // A single-use ladder gives way only at rest. The medium one sounds on each touch that gets
    // here, even while it is moving; the short one is silent.
    if (objectTag == tag::kLadderOnceMedium || objectTag == tag::kLadderOnceShort) {
        if (objectTag == tag::kLadderOnceMedium) GameSound::playEffectMusic(sound::kSingleTreadLadder);
        if (!atRest) return;
        objectbody::setEnabled(ladder, false);
        crumble(ladder);
    } else if (tag::isBrokenLadder(objectTag)) {
        GameSound::playEffectMusic(sound::kBreakLadder);
        // Breaking needs a ladder at rest, except for the moving kind, whose own motion would
        // otherwise keep it whole.
        if (atRest || objectTag == tag::kLadderBrokenMoving) crumble(ladder);
    } else if (tag::isRandomLadder(objectTag)) {
        // One touch shuffles the objects of both sets, not just the ladder that was hit.
        for (Node* child : m_ladderVector) objectmotion::shuffle(getSpriteHelper(child));
    } else {
        objectmotion::dip(ladder);
    }
}
