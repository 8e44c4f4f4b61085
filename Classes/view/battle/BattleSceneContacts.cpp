// What a physics contact means: who hears of it, and the rules of landing, of the tilt springs and of the trampoline.

#include <algorithm>

#include "engine/core/Log.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/boss/BulletLayer.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectTags.h"
#include "view/battle/world/PedalCombo.h"

using namespace engine;

namespace {

/// How far above a ladder the hero must have been, before the step in which they touched, to land on it.
constexpr float kLandingClearance = 40;
constexpr float kTrampolineSpeed = 2150;
/// From a spring's position to where the hero leaves it.
constexpr Vec2 kSpringLaunchOffset{-50, -70};

struct Spring {
    int tag;
    Vec2 direction;
    const char* logText;
};
// Rows are found by tag, so their order is free. A spring tag that can reach bounceOffSpring needs
// a row here, unless it is kSpringExit, because the search result is used directly.
constexpr Spring kSprings[] = {
    {tag::kSpringUp, {0, 1}, "Bouce UP"},
    {tag::kSpringRightUp, {1, 1}, "Bouce Right UP"},
    {tag::kSpringLeftUp, {-1, 1}, "Bouce Left UP"},
    {tag::kSpringRightDown, {1, -1}, "Bouce Right Down"},
    {tag::kSpringLeftDown, {-1, -1}, "Bouce Left Down"},
};

/// Of two nodes in contact, the one with the higher rank acts on the other.
int rank(const Node& node) {
    // When the hero touches a ladder, 2 against 0 makes the hero the actor, whichever body the
    // physics reported first.
    if (node.getTag() == tag::kHero) return 2;
    return tag::isCardAttack(node.getTag()) ? 1 : 0;
}

// The dispatch sorts by whole blocks of tags, which are a little wider than the tags that are in use.
bool isInCardRange(int t) {
    return tag::within(t, card::kRedBlock, card::kLastId + 1);
}
bool isInLadderRange(int t) {
    return tag::within(t, tag::kLadderShort - 1, tag::kLadderLast + 1);
}
bool isInStoneRange(int t) {
    return tag::within(t, tag::kStoneRed - 1, tag::kStoneLast + 1);
}

/// The look of a landing, 1 to 5, which grows with the combo. It uses up the ladder's part in a combo.
int takeComboLook(const Node& ladder) {
    // A ladder that carries no PedalCombo gives null here and counts as one that doesn't continue
    // the combo.
    auto* combo = dynamic_cast<PedalCombo*>(ladder.getUserObject().get());
    const bool continues = combo && combo->getComboState();
    // Clearing the flag keeps a second landing on the same ladder from continuing the combo again.
    if (continues) combo->setComboState(false);
    battle().comboPedal(continues);
    // The combo is read after comboPedal has been told of this landing. A combo of 3 or less gives
    // look 1, 5 gives look 3, and 7 or more stays at look 5.
    return continues ? std::clamp(battle().getPedalCombo() - 2, 1, 5) : 1;
}

}  // namespace

// Sorts the pair by rank and then tells each party concerned. The checks are mostly independent,
// so one contact can reach several layers, and their order decides who hears first.
bool BattleScene::onContactBegin(const PhysicsContact& contact) {
    Node* target = contact.first->getNode();
    Node* actor = contact.second->getNode();
    if (!target || !actor) return true;
    // From here on the actor's rank is at least the target's. Nodes of equal rank keep the order
    // in which they were reported.
    if (rank(*target) > rank(*actor)) std::swap(target, actor);
    const int targetTag = target->getTag();
    const int actorTag = actor->getTag();

    if (targetTag == tag::kProjectile || actorTag == tag::kProjectile) log("prop ");
    if (targetTag == tag::kBoundary || actorTag == tag::kBoundary) battle().setIsWallTouched(true);

    // Either node can be the card; the target is asked first. The bullet layer gets the card's
    // node and the tag of whatever it met.
    if (isInCardRange(targetTag)) {
        m_bulletLayer->handleCollide(target, actorTag);
    } else if (isInCardRange(actorTag)) {
        m_bulletLayer->handleCollide(actor, targetTag);
    }
    // After the sorting, a card attack can be the target only when the actor is the hero or
    // another card attack.
    if (tag::isCardAttack(targetTag)) {
        log("Node-A!!!");
        m_heroLayer->handleCollide(actor, targetTag);
    }
    if (tag::isCardAttack(actorTag)) onCardAttackContact(target, actor);
    if (actorTag == tag::kHero && targetTag != tag::kNone) onHeroContact(target);
    return true;
}

void BattleScene::onCardAttackContact(Node* target, Node* attack) {
    log("Node-B!!!%d", attack->getTag());
    const int targetTag = target->getTag();
    // Bosses and stones are passed on to neither the ladder layer nor the hero layer from here.
    if (tag::isBoss(targetTag) || isInStoneRange(targetTag)) return;
    if (tag::isInMonsterRange(targetTag) || tag::isInCoinRange(targetTag)) {
        m_ladderLayer->handleCollide(target, attack->getTag());
    } else {
        m_heroLayer->handleCollide(target, attack->getTag());
    }
}

void BattleScene::onHeroContact(Node* other) {
    const int otherTag = other->getTag();
    // The landing is settled before any layer is told, because the ladder layer's share at the end
    // depends on it.
    const bool landed = tag::isLadder(otherTag) && touchLadder(other);
    // The trampoline works only on a falling hero; one on the way up passes it without a bounce.
    // The speed is set before the state changes, so it is in place when the next jump begins.
    if (otherTag == tag::kTrampoline && fsm::jump().isIn<JumpDownState>()) {
        battle().setHeroJumpUpSpeed(kTrampolineSpeed);
        battle().setBounceOk(true);
        fsm::jump().changeState<JumpReadyState>();
    }

    m_heroLayer->handleCollide(getHero(), otherTag);
    if (otherTag == tag::kProjectile) m_bulletLayer->handleCollide(other, tag::kHero);
    // A ladder that was only brushed isn't reported to the ladder layer, while anything outside
    // the ladder tags is reported whether or not the hero landed.
    if (landed || !isInLadderRange(otherTag)) m_ladderLayer->handleCollide(other, tag::kHero);
}

bool BattleScene::touchLadder(Node* ladder) {
    BattleControl& control = battle();
    const int ladderTag = ladder->getTag();

    const bool canStartPinball = control.getGameMod() != gamemode::kReward && !control.getIsFlying();
    // Entering pinball takes the controls away from the player until the exit spring returns them.
    // The exit spring can't start the mode, and neither can a spring met in flight or in the
    // reward mode.
    if (tag::isSpring(ladderTag) && ladderTag != tag::kSpringExit && canStartPinball &&
        !fsm::jump().isIn<JumpPinballState>()) {
        control.setGameMod(gamemode::kPinball);
        fsm::jump().changeState<JumpPinballState>();
        control.setControlEnble(false);
    }
    // The state is asked for again, without an else, so that the contact that starts pinball can
    // also be its first bounce. In this state no ladder is landed on: springs bounce the hero and
    // other ladders let him through.
    if (fsm::jump().isIn<JumpPinballState>()) {
        if (tag::isSpring(ladderTag)) bounceOffSpring(ladder);
        return false;
    }

    if (tag::isWall(ladderTag) && !control.getIsFlying()) return false;
    const float clearance = getHero()->getPositionY() - m_ladderLayer->getLadderPoint(ladder->getPosition()).y;
    // A landing needs a falling hero, enough height and enabled pedals. With the ladder's point at
    // 500, a hero at 541 lands and one at 540 doesn't. As land() disables the pedals, a second
    // solid ladder touched in the same step is refused.
    if (!fsm::jump().isIn<JumpDownState>() || clearance <= kLandingClearance || !control.getPedalEnable()) return false;
    land(ladder);
    return true;
}

void BattleScene::land(Node* ladder) {
    // This comes before the check for a broken ladder, so a broken one also shows the effect and
    // uses up its part in the combo.
    showLandingEffect(ladder, "pedalcombo", "EffectIn_" + std::to_string(takeComboLook(*ladder)));
    // A broken ladder gives way: the hero falls on and may land on the next one.
    if (tag::isBrokenLadder(ladder->getTag())) return;

    if (ladder->getTag() == tag::kLadderWeaken) {
        showLandingEffect(ladder, "mucus", effects::kIn);
        battle().setHeroJumpUpSpeed(battle().getWeakBounceSpeed());
    }
    battle().setPedalEnable(false);
    battle().setBounceOk(true);
}

void BattleScene::showLandingEffect(Node* ladder, const char* skeleton, const std::string& animation) {
    Node* set = ladder->getParent();
    // The effect becomes a sibling of the ladder, so the hero's x is converted into their parent's
    // space while the ladder's y can be taken as it is.
    const Vec2 underHero{set->toLocal(getHero()->getWorldPosition()).x, ladder->getPositionY()};
    effects::dismissWhenDone(effects::play(set, skeleton, animation, underHero));
}

void BattleScene::bounceOffSpring(Node* spring) {
    BattleControl& control = battle();
    Hero* hero = getHero();
    GameSound::playEffectMusic(sound::kPinball);
    control.setJumpPinballStateChange(true);
    // Moving the hero to a fixed offset makes each bounce start from the same place, wherever he
    // touched the spring.
    hero->setPosition(m_ladderLayer->getLadderPoint(spring->getPosition()) + kSpringLaunchOffset);
    log("Pinball Pedal Position : X: %f Y: %f", hero->getPositionX(), hero->getPositionY());
    log("Direct Change!!!!!!!!");

    // The exit gives back what touchLadder took on entering pinball: the controls and the climb
    // mode.
    if (spring->getTag() == tag::kSpringExit) {
        control.setJumpPinballStateExit(true);
        control.setBounceOk(true);
        control.setControlEnble(true);
        control.setGameMod(gamemode::kClimb);
    } else {
        const Spring& kind = *std::ranges::find(kSprings, spring->getTag(), &Spring::tag);
        control.setJumpBounceSpeed(kind.direction * control.getHeroJumpSpeedRU());
        // The spring that points straight up has an x of 0 and leaves the hero facing as he was.
        if (kind.direction.x != 0) hero->face(kind.direction.x > 0);
        log("%s", kind.logText);
    }

    effects::trigger(spring);
    // With its body off, the spring can't launch the hero again while he is still overlapping it.
    PhysicsBody::of(spring)->setEnabled(false);
    hero->playOnce(heroanim::kAgainSuspend);
}
