/*
 * Fills a pop-up with the icon, name and description of one entry of the lottery table and adds it
 * to the running scene. show() is the way in; it makes the layer, and init() does the filling.
 */
#include "view/home/common/ItemDescriptionLayer.h"

#include "engine/scene/Director.h"
#include "util/LotteryInfo.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MyUIHelper.h"

using namespace engine;

void ItemDescriptionLayer::show(int entry, float iconScale) {
    const RefPtr<ItemDescriptionLayer> popup = make<ItemDescriptionLayer>(entry, iconScale);
    // Without a pop-up or a running scene nothing is shown. Once added, the scene keeps the pop-up
    // alive after the local reference ends.
    if (popup && runningScene()) runningScene()->addChild(popup, home_z::kDialog);
}

bool ItemDescriptionLayer::init(int entry, float iconScale) {
    if (!loadLayout("ItemDescriptionLayer.json")) return false;
    closeOnTap("m_closeBtn", TapSound::kNone);
    const LotteryInfo& prizes = *LotteryInfo::getInstance();
    setPicture("m_chooseItemImg", MyUIHelper::getImagePathById(prizes.getItemId(entry)));
    find("m_chooseItemImg")->setScale(iconScale);
    setText("m_chooseItemNameLab", prizes.getItemName(entry));
    setText("m_chooseItemDescriptionLab", prizes.getItemDescription(entry));
    return true;
}
