#pragma once

#include <string_view>

#include "engine/scene/DigitLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// The few kinds of node that the HUD is put together from.
namespace hud {

/// A digit strip and the size of its cells.
struct DigitFont {
    const char* file;
    engine::Size cell;
};
inline constexpr DigitFont kScoreDigits{"Number.png", {78, 127}};
inline constexpr DigitFont kSmallDigits{"Number2.png", {22, 30}};
inline constexpr DigitFont kGoalDigits{"UI_level_num.png", {27, 37}};
inline constexpr DigitFont kBossDigits{"UI_num_ranking.png", {27, 42}};
inline constexpr DigitFont kComboDigits{"Combo_Number.png", {41, 52}};

/// Where and how a part lies in its parent.
struct Place {
    engine::Vec2 at{0.f, 0.f};
    engine::Vec2 anchor = engine::anchor::kBottomLeft;
    float scale = 1;
    int z = 0;
    /// For the parts that are looked up from outside.
    const char* name = "";
    bool shown = true;
};

/// Adds `node` to `parent` and hands it back.
template <typename T>
T* put(engine::Node* parent, const engine::RefPtr<T>& node, const Place& place) {
    node->setPosition(place.at);
    node->setAnchor(place.anchor);
    node->setScale(place.scale);
    node->setName(place.name);
    node->setVisible(place.shown);
    return parent->add(node, place.z);
}

engine::Sprite* putFrame(engine::Node* parent, std::string_view frame, const Place& place);
engine::Sprite* putPicture(engine::Node* parent, std::string_view file, const Place& place);
engine::DigitLabel* putDigits(engine::Node* parent, const DigitFont& font, const Place& place,
                              std::string_view text = "0");
engine::Label* putText(engine::Node* parent, std::string_view text, const Place& place);

// A run has only some of the parts, so these two accept null. Neither allocates.
void showNumber(engine::DigitLabel* label, int number);
void setShown(engine::Node* part, bool shown);

}  // namespace hud
