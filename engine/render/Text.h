#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class TextAlign { kLeft, kCentre, kRight };

struct TextStyle {
    float size = 24;
    Color color = kWhite;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset{0.f, 0.f};
    Color shadowColor = kBlack.withAlpha(0);
    TextAlign align = TextAlign::kCentre;
};

/// UTF-8 text broken into lines in the game's one font, which falls back to a Chinese one for each character it
/// lacks. Glyphs are drawn from shared pages at the display's own resolution.
class TextBlock {
public:
    /// Breaks at "\n" and, when `wrapWidth` is above 0, between words (or inside a word that is too long).
    void layOut(std::string_view text, float fontSize, float wrapWidth = 0);
    /// Like layOut, with the largest size up to `fontSize` that fits `box`. A height of 0 means one line for each "\n".
    void fit(std::string_view text, float fontSize, Size box);

    Size size() const { return m_size; }
    float fontSize() const { return m_fontSize; }
    /// Lines are aligned across `area` and hang from its top. The size is the one laid out, not the style's.
    void draw(Renderer& renderer, const Rect& area, const TextStyle& style, const DrawState& state) const;

private:
    struct Glyph {
        char32_t character;
        float x;
    };
    struct Line {
        size_t end;  // index after its last glyph
        float width;
    };

    /// Ends the current line before the glyph `firstOfNext` and gives the pen's place on the new one.
    float breakLine(size_t firstOfNext, float penX);
    void drawPass(Renderer& renderer, const Rect& area, TextAlign align, float outline, const DrawState& state) const;

    std::vector<Glyph> m_glyphs;
    std::vector<Line> m_lines;
    Size m_size;
    float m_fontSize = 0;
    bool m_splitsAWord = false;
};

}  // namespace engine
