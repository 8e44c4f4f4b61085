/*
 * Keeps a text block laid out for the current text, size and box, and draws it centred in the
 * node. A new text or box lays it out again; outline and shadow are merely stored and reach the
 * block at the next draw.
 */
#include "engine/scene/Label.h"

namespace engine {

Label::Label(std::string_view text, const TextStyle& style) : m_text(text), m_style(style) {
    setAnchor(anchor::kCentre);
    layOut();
}

void Label::setText(std::string_view text) {
    if (m_text == text) return;
    m_text = text;
    layOut();
}

void Label::setOutline(Color color, float width) {
    m_style.outlineColor = color;
    m_style.outlineWidth = width;
}

void Label::setShadow(Color color, Vec2 offset) {
    m_style.shadowColor = color;
    m_style.shadowOffset = offset;
}

void Label::setBox(Size box) {
    m_box = box;
    layOut();
}

void Label::layOut() {
    if (m_box.width > 0 && m_box.height > 0) {
        m_block.fit(m_text, m_style.size, m_box);
    } else {
        m_block.layOut(m_text, m_style.size, m_box.width);
    }
    // Each axis is decided alone: a box of 200 by 0 around text 150 by 40 gives 200 by 40.
    setContentSize({m_box.width > 0 ? m_box.width : m_block.size().width,
                    m_box.height > 0 ? m_box.height : m_block.size().height});
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    m_block.draw(renderer, Rect::around(size.centre(), {size.width, m_block.size().height}), m_style, state);
}

}  // namespace engine
