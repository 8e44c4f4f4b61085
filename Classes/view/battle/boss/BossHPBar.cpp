/*
 * Draws health as a bar picture over a background on the same corner, and shortens it by narrowing
 * the visible part of the texture, without scaling.
 */
#include "view/battle/boss/BossHPBar.h"

using namespace engine;

namespace {

constexpr Vec2 kBarCorner{20, 0};
constexpr int kBackgroundZ = 1;
constexpr int kBarZ = 3;

}  // namespace

bool BossHPBar::init() {
    addPicture("bossHpBg.png", kBackgroundZ);
    m_barSprite = addPicture("bossHp.png", kBarZ);
    m_barWidth = m_barSprite->getContentSize().width;
    m_barHeight = m_barSprite->getContentSize().height;
    m_barUnit = m_barWidth / 100;
    setHP(100);
    return true;
}

void BossHPBar::setHP(int percent) {
    // A bar 200 wide has a unit of 2, so 75 percent cuts off 25 units and shows 150.
    m_barSprite->setTextureRect({0, 0, m_barWidth - static_cast<float>(100 - percent) * m_barUnit, m_barHeight});
}

Sprite* BossHPBar::addPicture(const char* file, int z) {
    Sprite* sprite = add(Sprite::create(file), z);
    sprite->setAnchor(anchor::kBottomLeft);
    sprite->setPosition(kBarCorner);
    return sprite;
}
