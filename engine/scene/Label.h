#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace engine {

/// Text, anchored at its centre. Its content size is that of the text, except where a box gives it.
class Label : public Node {
public:
    static RefPtr<Label> create(std::string_view text, float size) { return create(text, TextStyle{.size = size}); }
    static RefPtr<Label> create(std::string_view text, const TextStyle& style) { return make<Label>(text, style); }
    Label(std::string_view text, const TextStyle& style);

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text);
    const TextStyle& getStyle() const { return m_style; }
    void setStyle(const TextStyle& style);
    void setTextColor(Color color) { m_style.color = color; }
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);

    /// The text wraps at the box's width. With a height too, it shrinks until it fits and is centred vertically.
    void setBox(Size box);
    /// The text stays on its lines and shrinks when it would be wider.
    void setMaxWidth(float width);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::string m_text;
    TextStyle m_style;
    Size m_box;
    float m_maxWidth = 0;
    TextBlock m_block;
};

}  // namespace engine
