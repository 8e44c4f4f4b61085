/*
 * Gives the reward pop-ups their common steps. A derived pop-up calls loadUI(), which loads the
 * layout and wires the two buttons; entering the scene then fills in the rewards through
 * initLayer(), adds the effect and sets whether the share button shows.
 */
#include "view/home/common/RewardPopup.h"

#include "model/GameEnums.h"
#include "view/EffectNames.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/ShareToIntenet.h"

bool RewardPopup::loadUI(const std::string& layoutFile) {
    if (!loadLayout(layoutFile)) return false;
    handleTouchEvent();
    return true;
}

void RewardPopup::handleTouchEvent() {
    closeOnTap("m_continueBtn");
    onTap("m_shareBtn", [] { ShareToIntenet::getInstance()->showShareBox(); });
}

void RewardPopup::onEnter() {
    initLayer();
    loadSpine();
    setShown("m_shareBtn", ShareToIntenet::getInstance()->getShareSwitch());
}

void RewardPopup::loadSpine() {
    MySpineHelper::addCentred(find("ItemBgImg"), "GetItem", effects::kWait, true);
}

void RewardPopup::showReward(engine::Image* icon, engine::Widget* badge, engine::TextWidget* digits, int type,
                             int count) {
    icon->setPicture(MyUIHelper::getImagePathById(type));
    // A buddy's count carries its mark and level.
    const bool counted = count > 1 && !buddy::isId(type);
    // A count of 1 or less hides the badge, and so does a buddy at any count; other types with a
    // count of 5 show 5.
    badge->setVisible(counted);
    if (counted) digits->setNumber(count);
}
