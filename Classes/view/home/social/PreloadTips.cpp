/*
 * Adds an endlessly turning icon to a parent node and pauses it whenever it is hidden; addTo has
 * to come before show, which works on the sprite created there.
 */
#include "view/home/social/PreloadTips.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kHeight = 100;
constexpr int kZ = 1;
constexpr float kSecondsPerTurn = 1;

}  // namespace

void PreloadTips::addTo(Node* parent) {
    m_spinner = parent->add(Sprite::create("loadingIcon.png"), kZ);
    m_spinner->setName("pageSpinner");
    m_spinner->setPosition(parent->getContentSize().width / 2, kHeight);
    m_spinner->run(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
    show(false);
}

void PreloadTips::show(bool shown) {
    m_spinner->setVisible(shown);
    shown ? m_spinner->resume() : m_spinner->pause();
}
