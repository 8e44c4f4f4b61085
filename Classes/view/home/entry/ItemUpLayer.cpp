/*
 * Hosts an AttributeBlock on its own layout: init keeps the first choice, and each entry into the
 * scene applies it again through initState.
 */
#include "view/home/entry/ItemUpLayer.h"

#include "model/PlayerEvents.h"
#include "view/home/entry/AttributeBlock.h"

bool ItemUpLayer::init(const std::string& attribute) {
    if (!loadLayout("ItemUpLayer.json")) return false;
    m_firstChoice = attribute;
    m_attributes = add(AttributeBlock::create(layout()));
    onTap("m_closeBtn", TapSound::kClose, [this] {
        engine::Events::post(player_event::kAttribute);
        close();
    });
    return true;
}

void ItemUpLayer::onEnter() {
    m_attributes->initState(m_firstChoice);
}
