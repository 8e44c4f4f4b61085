/*
 * Turns UTF-8 text into glyphs placed in design pixels and draws them. layOut() fills the glyph
 * and line lists, with breakLine() closing a line and shifting what follows to the left edge.
 * fit() repeats the whole layout at falling sizes. draw() reuses the last layout for each pass,
 * back to front: shadow, outline, fill. Glyph pictures are chosen only in drawPass(), so a layout
 * does not depend on the display.
 */
#include "engine/render/Text.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"

namespace engine {

namespace {

// Shares of the font size; this baseline centres capitals and digits in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;

constexpr float kSmallestFontSize = 8;
constexpr float kLargestPixelSize = 400;

/// Glyph pixels for each design pixel. Text lies between pixels, so on a coarse display it is drawn from twice as
/// many; the steps keep a window that is being resized from filling the pages.
float oversampling(float pixelScale) {
    // A scale of 0.5 gives 1.5, 1.0 gives 2 and 2.3 gives 3.
    return pixelScale < 0.85f ? 1.5f : std::max(2.f, std::ceil(pixelScale));
}

}  // namespace

void TextBlock::layOut(std::string_view text, float fontSize, float wrapWidth) {
    m_glyphs.clear();
    m_lines.clear();
    m_size = {};
    m_fontSize = fontSize;
    m_splitsAWord = false;

    float pen = 0;
    size_t wordStart = 0;
    for (size_t offset = 0; offset < text.size();) {
        // next() moves `offset` on, so the loop has no step of its own.
        const char32_t character = utf8::next(text, offset);
        if (character == '\n') pen = breakLine(m_glyphs.size(), pen);
        if (character < ' ') continue;
        // An ideograph counts as a word of its own, so a line may break before it without a space.
        if (character >= utf8::kFirstIdeograph) wordStart = m_glyphs.size();

        const float advance = Font::advance(character) * fontSize;
        const size_t lineStart = m_lines.empty() ? 0 : m_lines.back().end;
        // A space never wraps; it may hang past the edge, and breakLine() takes it off the width.
        // The last test gives each wrapped line at least one glyph, even when that glyph alone is
        // too wide.
        if (wrapWidth > 0 && character != ' ' && pen + advance > wrapWidth && m_glyphs.size() > lineStart) {
            m_splitsAWord |= wordStart <= lineStart;
            pen = breakLine(wordStart > lineStart ? wordStart : m_glyphs.size(), pen);
        }
        m_glyphs.push_back({character, pen});
        pen += advance;
        if (character == ' ') wordStart = m_glyphs.size();
    }
    m_lines.push_back({m_glyphs.size(), pen});
    for (const Line& line : m_lines) m_size.width = std::max(m_size.width, line.width);
    m_size.height = static_cast<float>(m_lines.size()) * fontSize * kLineHeight;
}

float TextBlock::breakLine(size_t firstOfNext, float penX) {
    // With glyphs 10 wide and a limit of 45, "ab cd" breaks when "d" would reach 50. The cut is at
    // "c", x 30; the line's width drops to 20 without its space, "c" moves to 0 and the pen
    // returns to 10.
    const float cut = firstOfNext < m_glyphs.size() ? m_glyphs[firstOfNext].x : penX;
    const size_t lineStart = m_lines.empty() ? 0 : m_lines.back().end;
    float width = cut;
    for (size_t i = firstOfNext; i > lineStart && m_glyphs[i - 1].character == ' '; --i) width = m_glyphs[i - 1].x;
    m_lines.push_back({firstOfNext, width});
    for (size_t i = firstOfNext; i < m_glyphs.size(); ++i) m_glyphs[i].x -= cut;
    return penX - cut;
}

void TextBlock::fit(std::string_view text, float fontSize, Size box) {
    const bool wraps = box.height > 0;
    // Ends at the first size that is not above the smallest, whether it fits or not, so 9.5 may
    // end at 7.5.
    for (float size = fontSize;; size -= 1) {
        layOut(text, size, wraps ? box.width : 0);
        // One line may be a little taller than its box: its ink is shorter than its height.
        const float inkHeight = m_size.height - size * (kLineHeight - 1);
        const bool fits = wraps ? inkHeight <= box.height && !m_splitsAWord : m_size.width <= box.width;
        if (fits || size <= kSmallestFontSize) return;
    }
}

void TextBlock::draw(Renderer& renderer, const Rect& area, const TextStyle& style, const DrawState& state) const {
    constexpr float kOverhang = 16;
    const Rect reach = Rect::around(area.centre(), {area.width + 2 * kOverhang, area.height + 2 * kOverhang});
    if (!renderer.isInView(state.transform.apply(reach))) return;

    if (style.shadowColor.a > 0) {
        DrawState shadow = state.tinted(style.shadowColor);
        shadow.transform = state.transform * Affine{.tx = style.shadowOffset.x, .ty = style.shadowOffset.y};
        // The shadow gets the outline's width too, or it would be thinner than the outlined text
        // above it.
        if (style.outlineWidth > 0) drawPass(renderer, area, style.align, style.outlineWidth, shadow);
        drawPass(renderer, area, style.align, 0, shadow);
    }
    if (style.outlineWidth > 0)
        drawPass(renderer, area, style.align, style.outlineWidth, state.tinted(style.outlineColor));
    drawPass(renderer, area, style.align, 0, state.tinted(style.color));
}

void TextBlock::drawPass(Renderer& renderer, const Rect& area, TextAlign align, float outline,
                         const DrawState& state) const {
    // Whole pixel sizes let glyphs be shared. A size of 24 at scale 1 gives 48 pixels, so
    // `toDesign` is 0.5 and an outline of 1.5 takes 3 pixels.
    const float pixelSize =
        std::clamp(std::round(m_fontSize * oversampling(renderer.pixelScale())), 1.f, kLargestPixelSize);
    const float toDesign = m_fontSize / pixelSize;
    const auto outlinePixels = static_cast<int>(std::ceil(outline / toDesign));
    const float slackShare = align == TextAlign::kLeft ? 0 : align == TextAlign::kCentre ? 0.5f : 1;

    float baseline = area.top() - m_fontSize * kBaseline;
    // Runs on across lines, because each line's `end` counts from the start of the text.
    size_t index = 0;
    for (const Line& line : m_lines) {
        const float left = area.x + (area.width - line.width) * slackShare;
        for (; index < line.end; ++index) {
            const Font::Glyph& glyph =
                Font::glyph(m_glyphs[index].character, static_cast<int>(pixelSize), outlinePixels);
            const Rect place{left + m_glyphs[index].x + glyph.area.x * toDesign, baseline + glyph.area.y * toDesign,
                             glyph.area.width * toDesign, glyph.area.height * toDesign};
            renderer.drawPicture(glyph.picture, place, state);
        }
        baseline -= m_fontSize * kLineHeight;
    }
}

}  // namespace engine
