/*
 * Shows the price and the number of revives left, both worked out with Revive2Layer's rules from
 * the battle control's purchase count, which a tap on the revive button raises by one.
 */
#include "view/battle/hud/ReviveLayer.h"

#include "view/battle/control/BattleControl.h"
#include "view/battle/hud/Revive2Layer.h"

bool ReviveLayer::init() {
    if (!loadLayout("ReviveLayer.json")) return false;
    onTap("m_reviveBtn", TapSound::kNone, [] { battle().setResourrectionBuy(battle().getResourrectionBuy() + 1); });
    closeOnTap("m_cancelBtn", TapSound::kNone);
    return true;
}

void ReviveLayer::onEnter() {
    const int bought = battle().getResourrectionBuy();
    setNumber("m_costNumLabA", Revive2Layer::costAfter(bought));
    setNumber("m_reviveNumLab", Revive2Layer::kRevivesPerRun - bought);
}
