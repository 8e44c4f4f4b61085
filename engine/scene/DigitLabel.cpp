/*
 * Draws each character as the strip's cell at its distance from `first`, and measures the label
 * anew when its text changes.
 */
#include "engine/scene/DigitLabel.h"

namespace engine {

void DigitStrip::draw(Renderer& renderer, std::string_view text, Vec2 origin, const DrawState& state) const {
    for (const char character : text) {
        const Rect part{static_cast<float>(character - first) * cell.width, 0, cell.width, cell.height};
        // With cells 10 wide from '0', '7' is cut at 70, while '-' falls at -30 and is skipped but
        // still takes up its width.
        if (part.x >= 0 && part.centre().x < picture.rect.width) {
            renderer.drawPicture(picture.part(part), {origin.x, origin.y, cell.width, cell.height}, state);
        }
        origin.x += cell.width;
    }
}

DigitLabel::DigitLabel(std::string_view text, DigitStrip strip) : m_strip(std::move(strip)) {
    setText(text);
}

void DigitLabel::setText(std::string_view text) {
    m_text = text;
    setContentSize(m_strip.measure(m_text));
}

void DigitLabel::draw(Renderer& renderer, const DrawState& state) {
    m_strip.draw(renderer, m_text, {}, state);
}

}  // namespace engine
