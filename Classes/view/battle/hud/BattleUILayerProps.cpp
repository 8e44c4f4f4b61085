// The row of prop timers. An entry and the shade inside it both carry the prop's id as their tag.

#include <algorithm>

#include "view/battle/control/BattleControl.h"
#include "view/battle/hud/BattleUILayer.h"
#include "view/battle/hud/HudParts.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

constexpr int kFreeSlot = 0;
constexpr float kSlotStep = 42;

// The shade's picture is two windows high, dark above and clear below. The window slides up it as the time runs out,
// and the sprite moves with the window, so that the picture stands still and the dark rises.
constexpr Size kShadeWindow{38, 41};
constexpr Vec2 kShadeCentre{20, 22};

struct TimedProp {
    int id;
    const char* icon;
    const char* name;
    float (*fullSeconds)();
};
constexpr TimedProp kTimedProps[] = {
    {tag::kCardForbid, "BattleUI_Forbid.png", "forbidTimer", [] { return battle().getPropForbidSettingTime(); }},
    {tag::kReverse, "05.png", "reverseTimer", [] { return battle().getPropReDirectSettingTime(); }},
    {tag::kShield, "04.png", "shieldTimer", [] { return battle().getPropShieldSettingTime(); }},
    {tag::kMagnet, "01.png", "magnetTimer", [] { return battle().getPropMagnetSettingTime(); }},
};

const TimedProp* findProp(int id) {
    const auto* prop = std::ranges::find(kTimedProps, id, &TimedProp::id);
    return prop == std::end(kTimedProps) ? nullptr : prop;
}

/// From 0 to 1; sprints and cards give a magnet more than its full time.
float shareLeft(int id, int framesLeft) {
    const TimedProp* prop = findProp(id);
    const float fullFrames = prop ? prop->fullSeconds() * kFramesPerSecond : 0;
    return fullFrames > 0 ? std::clamp(static_cast<float>(framesLeft) / fullFrames, 0.f, 1.f) : 0;
}

}  // namespace

bool BattleUILayer::propStart(int propId) {
    if (std::ranges::count(m_propSlots, propId) > 0) return false;
    const auto slot = std::ranges::find(m_propSlots, kFreeSlot);
    if (slot == m_propSlots.end()) return true;
    *slot = propId;

    const Vec2 offset{kSlotStep * static_cast<float>(slot - m_propSlots.begin()), 0};
    Node* entry = hud::putFrame(this, "propBg.png", {.at = getPositionFormScale(66.7f, 96) + offset});
    entry->setTag(propId);
    if (const TimedProp* prop = findProp(propId)) {
        entry->setName(prop->name);
        hud::putFrame(entry, prop->icon, {.at = {1, 3}});
    }
    hud::putPicture(entry, "prop_blackUp.png", {.anchor = anchor::kCentre})->setTag(propId);
    return true;
}

void BattleUILayer::propSetTime(int propId, int framesLeft) {
    const Node* entry = getChildByTag(propId);
    auto* shade = entry ? dynamic_cast<Sprite*>(entry->getChildByTag(propId)) : nullptr;
    if (!shade) return;
    const float clear = kShadeWindow.height * shareLeft(propId, framesLeft);
    shade->setPosition(kShadeCentre - Vec2(0, clear));
    shade->setTextureRect({0, clear, kShadeWindow.width, kShadeWindow.height});
}

void BattleUILayer::propOverTime(int propId) {
    std::ranges::replace(m_propSlots, propId, kFreeSlot);
    removeChildByTag(propId);
}
