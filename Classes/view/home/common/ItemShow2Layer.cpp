/*
 * Spreads a list of rewards over the five fixed slots of a layout. The list is stored before
 * loadUI because initLayer reads it.
 */
#include "view/home/common/ItemShow2Layer.h"

#include "model/ListItems.h"
#include "tool/QelFormat.h"

namespace {

constexpr size_t kSlots = 5;

}  // namespace

bool ItemShow2Layer::init(const Rewards& rewards) {
    m_rewards = rewards;
    return loadUI("ItemShow2Layer.json");
}

void ItemShow2Layer::initLayer() {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        // Slots count from 0 but widget names from 1, so slot 0 is "m_showItem1Img". Slots without
        // a reward are hidden, and rewards past the fifth are not shown.
        auto* image = find<engine::Image>(QelFormat("m_showItem%zuImg", slot + 1));
        const bool filled = slot < m_rewards.size();
        image->setVisible(filled);
        if (filled) loadItemImg(image, *m_rewards[slot]);
    }
}

void ItemShow2Layer::loadItemImg(engine::Image* image, const LotteryListItem& reward) {
    showReward(image, image->find("getItemImg"), image->find<engine::TextWidget>("getItemNumLabA"), reward.itemId,
               reward.itemNum);
}
