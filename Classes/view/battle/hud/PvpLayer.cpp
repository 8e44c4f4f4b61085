/*
 * Shows the rival by one of three signs and keeps the race's clock. onEnter() builds the signs
 * hidden and waits for the event that arms the clock. In each frame updatePvpPos() glides the
 * shown height towards the last report and picks the sign, armed or not, while sendBattleData()
 * turns armed frames into seconds for countSecond().
 */
#include "view/battle/hud/PvpLayer.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tool/PvpProtocol.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/PvpEvents.h"
#include "view/home/common/HeadPictures.h"

using namespace engine;

namespace {

constexpr float kHeadScale = 0.55f;
/// Shares of the head picture's size: from a head to its arrow, and from the window's edge to an indicator.
constexpr float kArrowReach = 0.5f * 0.85f;
constexpr float kEdgeMargin = 0.65f;
constexpr float kIndicatorShift = 30;
constexpr float kMarkerStartY = 200;
constexpr float kPointingUp = 0;
constexpr float kPointingRight = 90;
constexpr float kPointingDown = 180;

RefPtr<Sprite> makeHead() {
    auto head = Sprite::create(roleHeadPicture(battle().getEnemyIcon()));
    head->setScale(kHeadScale);
    return head;
}

// The scrolled height plus the hero's place in the window, so that it compares with the rival's
// height.
float heroHeight() {
    return battle().getCurrentHeight() + battle().getHeroPosition().y;
}

}  // namespace

void PvpLayer::onEnter() {
    build();
    listen(
        pvpevent::kGoEnd, [this] { arm(); }, Hearing::kAlways);
}

void PvpLayer::build() {
    const Size window = windowSize();
    // This head is made just to be measured.
    const Size head = makeHead()->getContentSize();
    const float x = window.width - head.width;
    const float margin = head.height * kEdgeMargin;
    const float reach = head.height * kArrowReach;
    m_marker = addSign("rivalMarker", {x, battle().getPvpPlayerPos() + kMarkerStartY}, {head.width * kArrowReach, 0},
                       kPointingRight);
    m_below = addSign("rivalBelow", {x + kIndicatorShift, margin}, {0, -reach}, kPointingDown);
    m_above = addSign("rivalAbove", {x + kIndicatorShift, window.height - margin}, {0, reach}, kPointingUp);
}

Node* PvpLayer::addSign(const char* name, Vec2 position, Vec2 arrowPosition, float arrowAngle) {
    Node* sign = add(Node::create());
    sign->setName(name);
    sign->setPosition(position);
    sign->setVisible(false);
    Sprite* arrow = sign->add(Sprite::create("RivalArrow.png"));
    arrow->setPosition(arrowPosition);
    arrow->setRotation(arrowAngle);
    sign->addChild(makeHead());
    return sign;
}

void PvpLayer::arm() {
    m_armed = true;
    // Arming again restarts the clock from zero.
    m_frames = m_seconds = 0;
}

void PvpLayer::updatePvpPos(float) {
    // A new height is reached just as the next report is due.
    if (const float target = battle().getPvpPlayerPos(); target != m_lastTarget) {
        // The gap is taken from the shown height, not from the previous target, so an early or
        // late report changes the speed without a jump.
        m_step = (target - m_shownHeight) / kFramesPerSecond;
        m_lastTarget = target;
    }
    m_shownHeight += m_step;

    const float y = m_shownHeight - battle().getCurrentHeight();
    // Leaving the window is not enough: the rival must also be on that side of the hero. Otherwise
    // the marker is used.
    const bool isAbove = m_shownHeight > heroHeight() && y > windowSize().height;
    const bool isBelow = m_shownHeight <= heroHeight() && y < 0;
    m_above->setVisible(isAbove);
    m_below->setVisible(isBelow);
    m_marker->setVisible(!isAbove && !isBelow);
    if (m_marker->isVisible()) m_marker->setPositionY(y);
}

void PvpLayer::sendBattleData(float) {
    // The armed test comes first, so earlier frames are not counted.
    if (m_armed && ++m_frames % kFramesPerSecond == 0) countSecond();
}

void PvpLayer::countSecond() {
    BattleControl& match = battle();
    // Seconds 1 to kRaceSeconds each send a report; the race is ended here one second after the
    // limit.
    if (++m_seconds > pvp::kRaceSeconds) {
        match.setEndType(pvpend::kTimeUp);
        match.pvpGameOver();
    } else {
        match.sendFightPackage(heroHeight(), static_cast<float>(match.getResultScore()), match.getCurrentH());
    }
    // Capped, since m_seconds runs past the limit.
    match.setPvpCount(std::min(m_seconds, pvp::kRaceSeconds));
}
