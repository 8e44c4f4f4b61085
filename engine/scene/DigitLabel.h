#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture cut into equal cells, one for each character from `first` on. Characters without a cell are left blank.
struct DigitStrip {
    Picture picture;
    Size cell;
    char first = '0';

    Size measure(std::string_view text) const { return {cell.width * static_cast<float>(text.size()), cell.height}; }
    void draw(Renderer& renderer, std::string_view text, Vec2 origin, const DrawState& state) const;
};

/// Text drawn from a digit strip, anchored at its bottom-left corner.
class DigitLabel : public Node {
public:
    static RefPtr<DigitLabel> create(std::string_view text, std::string_view file, Size cell, char first = '0') {
        return make<DigitLabel>(text, DigitStrip{Picture::file(file), cell, first});
    }
    DigitLabel(std::string_view text, DigitStrip strip);

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    DigitStrip m_strip;
    std::string m_text;
};

}  // namespace engine
