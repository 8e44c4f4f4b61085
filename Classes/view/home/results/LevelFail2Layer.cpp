/*
 * Shows a lost stage and leads back to the map or into the same stage. Up to the add-friend step
 * of the tutorial it also points at the retry button and sets the step back.
 */
#include "view/home/results/LevelFail2Layer.h"

#include "model/Player.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/guide/GuideNodeLayer.h"

bool LevelFail2Layer::loadUI() {
    if (!loadLayout("LevelFail2Layer.json")) return false;
    onTap("m_continueBtn", TapSound::kClose, [this] { goOn(); });
    // The layout's share button serves as the retry button here.
    onTap("m_shareBtn", [this] { playAgain(); });
    showFailureHint();
    return true;
}

void LevelFail2Layer::loadSpine() {
    MySpineHelper::addCentred(find("m_spine"), "StageClear1", "EffectIn4", false);
}

void LevelFail2Layer::showFailureHint() {
    Player& player = *Player::getInstance();
    const int guideId = player.getGuidID();
    // Past this step there is no hint, and the guide id stays untouched.
    if (guideId > guide::kAddFriend) return;
    GuideNodeLayer::showFailure(find("m_shareBtn"));
    // Back to the step that starts the run. Stage 6 has not left that step.
    if (guideId != guide::kStage6Fight) player.setGuidID(guideId - 1);
}

void LevelFail2Layer::goOn() {
    GuideNodeLayer::advanceFrom({guide::kStage5PickMode});
    leaveForMap();
}

void LevelFail2Layer::playAgain() {
    GuideNodeLayer::dismiss();
    leaveForStage(m_stage);
}
