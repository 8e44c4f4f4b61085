/*
 * Fills a card with a stage's goal texts: init() loads the layout and keeps the stage number,
 * which initLayer() needs when onEnter() looks up the rows.
 */
#include "view/battle/hud/GameTipLayer.h"

#include "util/StageInfo.h"

bool GameTipLayer::init(int stage) {
    if (!loadLayout("GameTipLayer.json")) return false;
    m_stage = stage;
    closeOnTap("m_parentPal", TapSound::kNone);
    return true;
}

void GameTipLayer::initLayer() {
    const StageInfo& stages = *StageInfo::getInstance();
    setRowText("m_condition1Lab", stages.getConditionText1(m_stage));
    setShown("m_condition1Img", !stages.getConditionImg1(m_stage).empty());
    setRowText("m_condition2Lab", stages.getConditionText2(m_stage));
}
