#pragma once

#include <string>

#include "engine/render/Text.h"
#include "engine/scene/DigitLabel.h"
#include "engine/ui/Widget.h"

namespace engine {

/// What the widgets that show a text share, so that a screen need not know which kind its layout chose.
class TextWidget : public Widget {
public:
    const std::string& getText() const { return m_text; }
    void setText(std::string_view text);
    void setNumber(long long number) { setText(std::to_string(number)); }

protected:
    virtual void onTextChanged() {}

private:
    std::string m_text;
};

/// Text in the game's font. Without a size it is as large as its text. With a width alone it wraps and grows
/// downwards. With a whole box it wraps and shrinks until it fits, so it is never cut.
class Text : public TextWidget {
public:
    enum class VerticalAlign { kTop, kMiddle, kBottom };

    static RefPtr<Text> create(std::string_view text, const TextStyle& style);

    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setAlign(TextAlign align) { m_style.align = align; }
    PROPERTY(VerticalAlign, VerticalAlign, VerticalAlign::kMiddle);

    /// A width or height of 0 follows the text.
    void setSize(Size box) override;
    /// Of the text as it is drawn.
    Size getTextSize() const { return m_block.size(); }

protected:
    RefPtr<Widget> copyKind() const override;
    void onTextChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TextStyle m_style;
    Size m_box;
    TextBlock m_block;
};

/// A digit label: text drawn from a digit strip. With a size of its own it shrinks to fit that.
class Digits : public TextWidget {
public:
    void setStrip(DigitStrip strip);
    PROPERTY(TextAlign, Align, TextAlign::kCentre);

protected:
    RefPtr<Widget> copyKind() const override;
    void onTextChanged() override { adoptSize(m_strip.measure(getText())); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    DigitStrip m_strip;
};

}  // namespace engine
