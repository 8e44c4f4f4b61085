// Operations of the HUD that no run uses at present.

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hud/BattleUILayer.h"
#include "view/battle/hud/HPBar.h"
#include "view/battle/hud/HudParts.h"

using namespace engine;

namespace {

constexpr int kGuideNodeZ = 100;

}  // namespace

// Hiding leaves the last number in the label. Each showing call sets the animation anew, without
// looping.
void BattleUILayer::scoreCombo(bool show, int count) {
    m_comboLabel->setVisible(show);
    m_comboSkeleton->setVisible(show);
    if (!show) return;
    hud::showNumber(m_comboLabel, count);
    m_comboSkeleton->setAnimation(0, effects::kWait, false);
}

// Turns fractions into whole points and tells whether there were new ones. With 0.75 stored,
// adding 0.5 gives 1.25, so 12 tenths: one point is added, 0.2 is kept and the last 0.05 is
// dropped. A sum of exactly 1 still waits.
bool BattleUILayer::accumulateBonus(float amount) {
    m_bonusFraction += amount;
    if (m_bonusFraction <= 1) return false;
    const int tenths = static_cast<int>(m_bonusFraction * 10);
    m_bonusFraction = static_cast<float>(tenths % 10) / 10;
    m_bonusPoints += tenths / 10;
    return true;
}

void BattleUILayer::changeSlider(float amount) {
    // The mode is tested first, so that other modes add nothing to the stored fraction.
    if (battle().getBattleMod() != battlemode::kEndless || !accumulateBonus(amount)) return;
    // A meter at exactly kFullBonusMeter is still drawn full; only the next point empties it.
    if (m_bonusPoints > kFullBonusMeter) m_bonusPoints = 0;
    m_bonusBar->setHP(m_bonusPoints);
}

// Gives the total of points when this climb completed one, otherwise 0. It shares its fraction and
// points with changeSlider().
int BattleUILayer::changeHeightBar(float height) {
    const float levelHeight = battle().getLevelHeight();
    return levelHeight > 0 && accumulateBonus(height / levelHeight) ? m_bonusPoints : 0;
}

// While the guide flag is set, a further node is ignored. The scene stays paused until
// dropGuideNode() or another resume.
void BattleUILayer::SetGuideNode(Node* node) {
    if (getGuideSpine()) return;
    m_guideNode = node;
    node->setPosition(getPositionFormScale(76.5f, 1.1f) + Vec2(70, 50));
    addChild(node, kGuideNodeZ);
    runningScene()->pause();
    setGuideSpine(true);
}

void BattleUILayer::dropGuideNode() {
    if (m_guideNode) m_guideNode->removeFromParent();
    runningScene()->resume();
    setGuideSpine(false);
}

void BattleUILayer::menuCallBackLeading() {
    GameSound::playEffectMusic(sound::kButtonClick);
    runningScene()->resume();
    leadingPlayer(0, false);
}

void BattleUILayer::menuCallBackRoleAttact() {
    if (battle().getPropCardForbid()) return;
    // The scene gets the old value and the flag flips afterwards, so presses alternate.
    BattleScene::running()->setShapesOutlined(std::exchange(m_outlinesNext, !m_outlinesNext));
    log("Role Attact!!!!");
}
