#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that is composed off screen, so that a sprite with Blend::kErase cuts a hole into it rather than into the
/// scene. It keeps what was stamped on it and paints that when it is drawn, so it may be filled without a window.
/// Anchored at its centre.
class RenderTexture : public Node {
public:
    static RefPtr<RenderTexture> create(Size size) { return make<RenderTexture>(size); }
    explicit RenderTexture(Size size);

    /// Starts over with one colour.
    void clear(Color color);
    /// Adds the sprite's whole picture, with the place, tint and blending that the sprite has now.
    void stamp(const Sprite& sprite);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Stamp {
        Picture picture;
        Rect area;
        DrawState state;
    };

    RefPtr<Texture> m_texture;
    Color m_background = kBlack.withAlpha(0);
    std::vector<Stamp> m_stamps;
};

}  // namespace engine
