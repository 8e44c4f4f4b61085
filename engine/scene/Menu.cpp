/*
 * Turns touches into a pressed look and a tap. A claimed touch switches the look as it moves in
 * and out of the item; its end restores the normal look before the closure may run, and a cancel
 * only restores it.
 */
#include "engine/scene/Menu.h"

namespace engine {

namespace {
constexpr float kPressedScale = 0.92f;
}

bool MenuItem::init(RefPtr<Node> normal, RefPtr<Node> pressed, std::function<void()> onTap) {
    if (!normal) return false;
    m_normal = std::move(normal);
    // One node given for both looks counts as having no pressed look; otherwise showPressed(false)
    // would end by hiding it.
    m_pressed = pressed == m_normal ? nullptr : std::move(pressed);
    m_onTap = std::move(onTap);
    setAnchor(anchor::kCentre);
    setContentSize(m_normal->getContentSize());
    for (Node* look : {m_normal.get(), m_pressed.get()}) {
        if (!look) continue;
        look->setAnchor(anchor::kCentre);
        look->setPosition(getContentSize().centre());
        addChild(look);
    }
    showPressed(false);
    setEnabled(true);
    return true;
}

bool MenuItem::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    showPressed(true);
    return true;
}

void MenuItem::onTouchMoved(const Touch& touch) {
    showPressed(containsWorldPoint(touch.location));
}

void MenuItem::onTouchEnded(const Touch& touch) {
    showPressed(false);
    // An item that was hidden during the touch does not act.
    if (m_onTap && isShown() && containsWorldPoint(touch.location)) m_onTap();
}

void MenuItem::onTouchCancelled(const Touch&) {
    showPressed(false);
}

void MenuItem::showPressed(bool pressed) {
    if (!m_pressed) return m_normal->setScale(pressed ? kPressedScale : 1);
    m_normal->setVisible(!pressed);
    m_pressed->setVisible(pressed);
}

bool Menu::init(const std::vector<RefPtr<MenuItem>>& items) {
    // In a menu of 960 by 640 the origin goes to (480, 320), where an item at (0, 0) then sits.
    setPosition(getContentSize().centre());
    for (const RefPtr<MenuItem>& item : items) addChild(item);
    return true;
}

}  // namespace engine
