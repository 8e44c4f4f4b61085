/*
 * Stores the type and count of one reward before loadUI, because initLayer reads both to paint it.
 */
#include "view/home/common/ItemShowLayer.h"

bool ItemShowLayer::init(int type, int count) {
    m_type = type;
    m_count = count;
    return loadUI("ItemShowLayer.json");
}

void ItemShowLayer::initLayer() {
    showReward(find<engine::Image>("m_showItemImg"), find("m_getItemImg"), find<engine::TextWidget>("m_getItemNumLabA"),
               m_type, m_count);
}
