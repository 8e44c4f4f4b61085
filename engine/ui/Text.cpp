/*
 * Lays out text in a box and draws it, either from a font or from a strip of digit pictures.
 * Changes of text, style, box or strip lead to onTextChanged, where the font version rebuilds its
 * block and sets the content size. Drawing then only places what is ready, while the digits are
 * measured and scaled on every draw.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

/// A box lower than this many font sizes holds one line: its text shrinks instead of wrapping.
constexpr float kOneLineHeight = 1.8f;

// The share of the spare width that goes to the left of the text.
float shareBefore(TextAlign align) {
    return align == TextAlign::kLeft ? 0 : align == TextAlign::kRight ? 1 : 0.5f;
}

float shareBelow(Text::VerticalAlign align) {
    return align == Text::VerticalAlign::kBottom ? 0 : align == Text::VerticalAlign::kTop ? 1 : 0.5f;
}

}  // namespace

void TextWidget::setText(std::string_view text) {
    // The same text again costs no new layout.
    if (m_text == text) return;
    m_text = text;
    onTextChanged();
}

RefPtr<Text> Text::create(std::string_view text, const TextStyle& style) {
    RefPtr<Text> label = make<Text>();
    label->setStyle(style);
    label->setText(text);
    return label;
}

void Text::setStyle(const TextStyle& style) {
    m_style = style;
    onTextChanged();
}

void Text::setFontSize(float size) {
    m_style.size = size;
    onTextChanged();
}

void Text::setSize(Size box) {
    m_box = box;
    onTextChanged();
}

void Text::onTextChanged() {
    // Without both sides of a box there is nothing to shrink into, so the text keeps its font size
    // and is laid out with the box width alone.
    if (m_box.width <= 0 || m_box.height <= 0) {
        m_block.layOut(getText(), m_style.size, m_box.width);
    } else {
        // At size 20 a box lower than 36 counts as one line, and the fit is then given a height of
        // 0.
        const bool oneLine = m_box.height < m_style.size * kOneLineHeight;
        m_block.fit(getText(), m_style.size, {m_box.width, oneLine ? 0 : m_box.height});
    }
    const Size text = m_block.size();
    // A side that the box leaves open takes the text's own measure.
    setContentSize({m_box.width > 0 ? m_box.width : text.width, m_box.height > 0 ? m_box.height : text.height});
}

RefPtr<Widget> Text::copyKind() const {
    const RefPtr<Text> copy = make<Text>();
    // The box is set before the style and text, whose setters lay the copy out with it.
    copy->m_box = m_box;
    copy->m_VerticalAlign = m_VerticalAlign;
    copy->setStyle(m_style);
    copy->setText(getText());
    return copy;
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    const float height = m_block.size().height;
    // Text 40 high in a box of 100 leaves 60: the bottom edge is at 0, 30 or 60 for bottom, centre
    // and top.
    const float bottom = (size.height - height) * shareBelow(m_VerticalAlign);
    m_block.draw(renderer, {0, bottom, size.width, height}, m_style, state);
}

void Digits::setStrip(DigitStrip strip) {
    m_strip = std::move(strip);
    onTextChanged();
}

RefPtr<Widget> Digits::copyKind() const {
    const RefPtr<Digits> copy = make<Digits>();
    copy->m_Align = m_Align;
    copy->setStrip(m_strip);
    copy->setText(getText());
    return copy;
}

void Digits::draw(Renderer& renderer, const DrawState& state) {
    const Size box = getContentSize();
    const Size text = m_strip.measure(getText());
    // Also keeps the divisions below from dividing by 0.
    if (text.width <= 0 || text.height <= 0) return;
    // The smaller ratio fits both ways: 100 by 20 in a box of 150 by 60 is scaled by 1.5 to 150 by
    // 30, with 15 left below.
    const float scale = std::min(box.width / text.width, box.height / text.height);
    const Vec2 origin{(box.width - text.width * scale) * shareBefore(m_Align), (box.height - text.height * scale) / 2};
    DrawState scaled = state;
    scaled.transform = state.transform * Affine::of(origin, 0, {scale, scale});
    m_strip.draw(renderer, getText(), {0, 0}, scaled);
}

}  // namespace engine
