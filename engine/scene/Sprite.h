#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and stretched over the content size. A missing one gives an empty sprite.
class Sprite : public Node {
public:
    static RefPtr<Sprite> create(std::string_view file) { return make<Sprite>(Picture::file(file)); }
    static RefPtr<Sprite> createFromFrame(std::string_view frame) { return make<Sprite>(Picture::frame(frame)); }
    explicit Sprite(Picture picture = {});

    const Picture& getPicture() const { return m_picture; }
    /// The content size becomes the picture's.
    void setPicture(Picture picture);
    /// Shows only that part of the picture (y from its top); the content size becomes the part's.
    void setTextureRect(const Rect& part);

    /// With borders the sprite is a nine-slice: they keep their size when the content size changes.
    PROPERTY(std::optional<Insets>, Borders);
    PROPERTY(bool, FlippedX);
    PROPERTY(Blend, Blend, Blend::kNormal);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture m_picture;
    Picture m_shown;
};

}  // namespace engine
