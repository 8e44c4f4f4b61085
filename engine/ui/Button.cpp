/*
 * Draws an image button by the look it shows and lowers its children while that look is pressed.
 * Both setLook and a change of being held lead to sinkChildren, which keeps the depth already
 * applied in m_sunk.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr Color kPressedTint = Color::rgb(0xd2cce0);
constexpr Color kDisabledTint = Color::rgb(0x8e88a4);

}  // namespace

RefPtr<Button> Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    RefPtr<Button> button = make<Button>();
    button->setPicture(normal);
    button->setPressedPicture(pressed);
    button->setDisabledPicture(disabled);
    return button;
}

Button::Button() {
    setTouchable(true);
}

void Button::setLook(Look look) {
    m_look = look;
    sinkChildren();
}

void Button::sinkChildren() {
    const float depth = shownLook() == Look::kPressed ? m_Sink : 0;
    // Moves by the difference to the depth already applied: with a Sink of 4, pressing takes a
    // child from 10 to 6, release brings it back to 10, and a repeated call changes nothing.
    for (Widget* child : getItems()) child->setPositionY(child->getPositionY() + m_sunk - depth);
    m_sunk = depth;
}

RefPtr<Widget> Button::copyKind() const {
    const RefPtr<Button> copy = make<Button>();
    copyPictureTo(*copy);
    copy->m_pressedPicture = m_pressedPicture;
    copy->m_disabledPicture = m_disabledPicture;
    copy->m_look = m_look;
    // Goes with the look, so the copy's next sinkChildren starts from the same depth.
    copy->m_sunk = m_sunk;
    copy->m_PressedScale = m_PressedScale;
    copy->m_Sink = m_Sink;
    return copy;
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    const Look look = shownLook();
    if (look == Look::kNormal) return Image::draw(renderer, state);

    const bool pressed = look == Look::kPressed;
    const Size size = getContentSize();
    const float scale = pressed ? m_PressedScale : 1;
    const Rect area = Rect::around(size.centre(), {size.width * scale, size.height * scale});
    if (const Picture& own = pressed ? m_pressedPicture : m_disabledPicture) {
        getSkin().draw(renderer, own, area, state);
    } else {
        getSkin().draw(renderer, picture(), area, state.tinted(pressed ? kPressedTint : kDisabledTint));
    }
}

}  // namespace engine
