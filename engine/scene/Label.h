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
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);

    /// The text wraps at the box's width. With a height too, it shrinks until it fits and is centred vertically.
    void setBox(Size box);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::string m_text;
    TextStyle m_style;
    Size m_box;
    TextBlock m_block;
};

}  // namespace engine
