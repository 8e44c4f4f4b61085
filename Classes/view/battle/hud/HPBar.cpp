/*
 * Stacks the bonus meter from its background, fill and icon in rising z order, and keeps the fill
 * for setHP() to move.
 */
#include "view/battle/hud/HPBar.h"

#include "view/battle/hud/HudParts.h"

using namespace engine;

bool HPBar::init() {
    hud::putFrame(this, "IntegralBg.png", {.at = {0, 25}, .z = 1});
    hud::putFrame(this, "RewardIcon.png", {.at = {-7, -3}, .z = 4});
    const auto fill = BarTimer::create(Picture::file("IntegralBar.png"), BarTimer::Growth::kUpward);
    m_fill = hud::put(this, fill, {.at = {1, 25}, .z = 3, .name = "bonusFill"});
    return true;
}
