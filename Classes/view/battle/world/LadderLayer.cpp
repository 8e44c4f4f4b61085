// The two ladder sets and their scrolling. The files beside this one hold the layer's other concerns.
#include "view/battle/world/LadderLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "tool/Levels.h"
#include "view/battle/BattleScene.h"
#include "view/battle/HeroNtf.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/LevelHelper.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

/// The lower set is dropped once the upper one has come down past this height.
constexpr float kReplaceBelow = -5;

}  // namespace

// Builds the two sets first, then subscribes to the signals that act on them.
void LadderLayer::onEnter() {
    initLadderSet();
    const auto hear = [this](const char* event, EventHandler handler) {
        listen(event, std::move(handler), Hearing::kAlways);
    };
    hear(battleevent::kCardArrow, [this] { removeGuide(m_arrowGuide); });
    hear(battleevent::kCardClick, [this] { removeGuide(m_clickGuide); });
    hear(battleevent::kSun, [this] { getAllItem(); });
    hear(battleevent::kFireBall, [this] { fireBall(); });
    hear(battleevent::kBigGun, [this] { bigGun(); });
    hear(battleevent::kShake, [this] { shake(); });
    // The big magnet needs no signal: sceneUpdate() looks for it every frame.
    hear(battleevent::kBigMagnet, [] {});
    hear(battleevent::kShake2, [this] { shortShake(); });
}

void LadderLayer::ntf(HeroNtf& notice) {
    // A zero field means that the notice does not carry that value, so one notice can scroll, move
    // the hero and set the magnet together. The position counts only when both coordinates are
    // non-zero.
    if (notice.scroll > 0) scrollDown(notice.scroll);
    if (notice.heroX != 0 && notice.heroY != 0) setHeroPos({notice.heroX, notice.heroY});
    if (notice.magnetState != 0) setMagnetState(notice.magnetState);
    if (notice.levelType != 0) setLevelType(notice.levelType);
    if (notice.type != HeroNtf::kLadder) return;

    // The code has three meanings: any negative number is the boss's skill, the id of the kill-all
    // card clears the monsters, and everything else reports a passed friend.
    if (notice.code < 0) {
        bossDeerSkill();
    } else if (notice.code == card::kRedKillAll) {
        killAllMonster();
    } else {
        friendPassed();
    }
}

void LadderLayer::initLadderSet() {
    initEffct();
    engine::log("------------------------ Loading LadderSet -----------------------");
    LevelHelper::getInstance()->initLevelBook();
    engine::log("------------------------ Loading LadderSet End--------------------");
    setIsSkill(false);

    const auto lower = getLadderSetHelper();
    const auto upper = getLadderSetHelper();
    // Both sets or none: with one missing, neither is added, and scrollDown() returns at once.
    if (!lower || !upper) return;
    m_ladderSet1 = add(lower);
    upper->setPositionY(kSetHeight);
    m_ladderSet2 = add(upper);
    resetLadderVector();
}

void LadderLayer::scrollDown(float distance) {
    if (!m_ladderSet1 || !m_ladderSet2) return;
    m_ladderSet1->setPositionY(m_ladderSet1->getPositionY() - distance);
    m_ladderSet2->setPositionY(m_ladderSet2->getPositionY() - distance);
    // The sets move together, one set height apart, so the upper one's lower edge is also the
    // lower one's top. Below -5 the lower set has therefore left the screen entirely.
    if (m_ladderSet2->getPositionY() < kReplaceBelow) {
        resetLadderSet();
        engine::log("scrollDown -- resetLadderSet");
    }
}

void LadderLayer::resetLadderSet() {
    if (!m_ladderSet2) return;
    removeChild(m_ladderSet1);
    // Empties m_ladderSet2 as it hands the set down, so it stays null if no new set can be had,
    // and scrolling then stops.
    m_ladderSet1 = std::exchange(m_ladderSet2, nullptr);

    auto next = getLadderSetHelper();
    if (!next) {
        // A special mode lasts as long as its sets; the climb goes on after it.
        engine::log("LadderLayer:: level is over");
        battle().changeGameMode(gamemode::kClimb);
        next = getLadderSetHelper();
    }
    if (next) {
        // Measured from where the remaining set really is: if that has come down to -6, the new
        // one starts at kSetHeight - 6, and no gap builds up over the climb.
        next->setPositionY(m_ladderSet1->getPositionY() + kSetHeight);
        m_ladderSet2 = add(next);
    }
    // Needed even without a new set, because the list still names the children of the set just
    // removed.
    resetLadderVector();
}

void LadderLayer::resetLadderVector() {
    engine::log("resetLadderVector ");
    m_ladderVector.clear();
    for (const Node* set : {m_ladderSet1.get(), m_ladderSet2.get()}) {
        if (set) m_ladderVector.insert(m_ladderVector.end(), set->getChildren().begin(), set->getChildren().end());
    }
    engine::log("LadderVector Size: %d end...", static_cast<int>(m_ladderVector.size()));
}

// Guesses the set for a height given in set coordinates: the upper one as soon as that height in
// it has come down below kSetHeight, otherwise the lower. For y = 100 the upper set is chosen once
// its own position is under kSetHeight - 100.
Node* LadderLayer::getWorldY(float y) const {
    return m_ladderSet2 && y + m_ladderSet2->getPositionY() < kSetHeight ? m_ladderSet2 : m_ladderSet1;
}

// Turns set coordinates into layer coordinates; without any set the point comes back unchanged.
Vec2 LadderLayer::getLadderPoint(Vec2 point) const {
    const Node* set = getWorldY(point.y);
    return set ? point + set->getPosition() : point;
}

Vec2 LadderLayer::getLadder2Point(Vec2 point) const {
    return m_ladderSet2 ? point + m_ladderSet2->getPosition() : getLadderPoint(point);
}

float LadderLayer::screenHeightOf(const Node* node) const {
    const Node* set = node->getParent();
    // The parent tells exactly which set the node is in; only a node without a parent needs the
    // guess by height.
    return set ? node->getPositionY() + set->getPositionY() : getLadderPoint(node->getPosition()).y;
}

Node* LadderLayer::setAtScreenCentre() const {
    // The upper set takes over once its lower edge has come down to the middle of the window.
    return m_ladderSet2 && m_ladderSet2->getPositionY() <= windowSize().height / 2 ? m_ladderSet2 : m_ladderSet1;
}

void LadderLayer::setCutIn(Node* node, int z) {
    Node* set = setAtScreenCentre();
    if (!set) return;
    // Subtracting the set's position puts the node at the window's centre in set coordinates. As a
    // child of the set it then scrolls along with the ladders.
    node->setPosition(windowSize().centre() - set->getPosition());
    set->addChild(node, z);
}

void LadderLayer::delCutIn(Node* node) {
    if (Node* set = setAtScreenCentre()) set->removeChild(node);
}

Node* LadderLayer::getSpriteHelper(Node* node) {
    // The last child stands for the whole object, and its tag gives the collision type; a node
    // without children stands for itself.
    return node && !node->getChildren().empty() ? node->getChildren().back().get() : node;
}

int LadderLayer::getCollideNodeType(Node* node) {
    return node ? getSpriteHelper(node)->getTag() : tag::kNone;
}

Hero* LadderLayer::getHero() const {
    // Call this only while a battle scene is running, since the result of running() is used
    // without a null check.
    return BattleScene::running()->getHero();
}

PhysicsBody* LadderLayer::getHeroBody() const {
    return BattleScene::running()->getHeroBody();
}

bool LadderLayer::OnTouch(Node* /*node*/, Levels* record) {
    return record->getIntValue("1") != 1;
}
