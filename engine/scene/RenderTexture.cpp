/*
 * Records sprites as copies of their picture, area and draw state, and replays them over the
 * background colour into an off-screen target at each draw, before showing that target over the
 * content size. The list grows with each stamp until clear empties it.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {

// Rounds up and gives at least one pixel: 10.2 becomes 11, and 0 becomes 1.
int toPixels(float length) {
    return std::max(1, static_cast<int>(std::ceil(length)));
}

}  // namespace

RenderTexture::RenderTexture(Size size) : m_texture(Texture::target(toPixels(size.width), toPixels(size.height))) {
    setAnchor(anchor::kCentre);
    setContentSize(size);
}

void RenderTexture::clear(Color color) {
    m_background = color;
    m_stamps.clear();
}

void RenderTexture::stamp(const Sprite& sprite) {
    m_stamps.push_back({sprite.getPicture(),
                        Rect::of(sprite.getContentSize()),
                        {sprite.toParentTransform(), sprite.getColor(), sprite.getBlend()}});
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
    // Painted anew each time, since a driver may drop a target's pixels whenever the window changes.
    renderer.drawInto(*m_texture, m_background, [&] {
        for (const Stamp& stamp : m_stamps) renderer.drawPicture(stamp.picture, stamp.area, stamp.state);
    });
    renderer.drawPicture(Picture::of(m_texture), Rect::of(getContentSize()), state);
}

}  // namespace engine
