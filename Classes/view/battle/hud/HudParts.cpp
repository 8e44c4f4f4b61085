/*
 * Makes the sprites and labels of the HUD and passes each to put(), which places it and returns it
 * to the caller. Numbers and visibility are changed later through showNumber() and setShown().
 */
#include "view/battle/hud/HudParts.h"

#include <charconv>

using namespace engine;

namespace hud {

namespace {

// Outlined like the digits, since the scenery behind it may be of any colour.
constexpr TextStyle kTextStyle{
    .size = 18, .outlineWidth = 2.5f, .outlineColor = Color::rgb(0x2e2350), .align = TextAlign::kLeft};

}  // namespace

Sprite* putFrame(Node* parent, std::string_view frame, const Place& place) {
    return put(parent, Sprite::createFromFrame(frame), place);
}

Sprite* putPicture(Node* parent, std::string_view file, const Place& place) {
    return put(parent, Sprite::create(file), place);
}

DigitLabel* putDigits(Node* parent, const DigitFont& font, const Place& place, std::string_view text) {
    return put(parent, DigitLabel::create(text, font.file, font.cell), place);
}

Label* putText(Node* parent, std::string_view text, const Place& place) {
    return put(parent, Label::create(text, kTextStyle), place);
}

void showNumber(DigitLabel* label, int number) {
    if (!label) return;
    // Sized for the longest int, a sign and ten digits. to_chars() writes no terminator, so the
    // text's end is the pointer that it returns.
    char digits[sizeof "-2147483648"];
    label->setText({digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr});
}

void setShown(Node* part, bool shown) {
    if (part) part->setVisible(shown);
}

}  // namespace hud
