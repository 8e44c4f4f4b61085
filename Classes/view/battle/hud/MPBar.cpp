/*
 * Shows the hero's HP with two bars and a trailing value, m_shownHP. init() builds the bars and
 * schedules heartBeat(), which moves the trailing value towards the controller's HP and redraws.
 * onEnter() supplies the warning that heartBeat() uses, since it needs the parent.
 */
#include "view/battle/hud/MPBar.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hud/HudParts.h"

using namespace engine;

namespace {

/// The bar's pictures are drawn for this much HP, and are this high.
constexpr float kDrawnForHP = 360;
constexpr float kDrawnHeight = 611;
constexpr float kBarBottom = 15;

constexpr float kTrailPerFrame = 0.5f;
constexpr float kLowHP = 10;
constexpr int kWarningZ = 70;

}  // namespace

bool MPBar::init() {
    // A start with 180 HP gives 0.5, a bar half as high as its picture.
    m_heightScale = static_cast<float>(battle().getHeroHP()) / kDrawnForHP;
    hud::putFrame(this, "HpBg.png", {.at = {0, kBarBottom}, .z = 1, .name = "hpBg"})->setScaleY(m_heightScale);
    hud::putFrame(this, "HpIcon.png", {.at = {-8, -20}, .z = 40});
    m_fill = addFill("HpBar.png", 4, "hpFill");
    m_injuredFill = addFill("HpBar_injured.png", 3, "injuredFill");
    m_sparkles = hud::put(this, Particles::create("Health.plist"), {.at = {10, 0}, .z = 100, .name = "hpSparkles"});
    placeSparkles(1);
    schedule("heartBeat", 0, [this](float dt) { heartBeat(dt); });
    return true;
}

BarTimer* MPBar::addFill(const char* picture, int z, const char* name) {
    const auto fill = BarTimer::create(Picture::file(picture), BarTimer::Growth::kUpward);
    hud::put(this, fill, {.at = {3, kBarBottom}, .z = z, .name = name})->setScaleY(m_heightScale);
    fill->setPercent(100);
    return fill;
}

void MPBar::onEnter() {
    m_warning = effects::centred(effects::kRedEdges, effects::kWait, true);
    m_warning->setName("lowHpWarning");
    m_warning->setVisible(false);
    getParent()->addChild(m_warning, kWarningZ);
    m_shownHP = static_cast<float>(battle().getHeroSettingHP());
}

void MPBar::heartBeat(float) {
    // Pausing the scene does not reach its children.
    if (runningScene()->isPaused()) return;

    const auto hp = static_cast<float>(std::max(battle().getHeroHP(), 0));
    const auto full = static_cast<float>(std::max(battle().getHeroSettingHP(), 1));
    // Whole HP values and steps of 0.5 are exact in a float, so the two do meet. A drop from 100
    // to 97 trails for six frames.
    if (hp != m_shownHP) m_shownHP += hp < m_shownHP ? -kTrailPerFrame : kTrailPerFrame;

    // The lower value makes a loss show at once, while a gain waits for the trailing value.
    const float share = std::min(hp, m_shownHP) / full;
    m_fill->setPercent(share * 100);
    m_injuredFill->setPercent(m_shownHP / full * 100);
    placeSparkles(share);
    m_warning->setVisible(hp < kLowHP);
}

void MPBar::placeSparkles(float share) {
    // At scale 1 and half the HP this is 611 * 0.5 + 15 = 320.5, the top edge of the fill.
    m_sparkles->setPositionY(m_heightScale * kDrawnHeight * share + kBarBottom);
}
