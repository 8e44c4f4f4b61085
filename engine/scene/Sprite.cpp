/*
 * Keeps the whole picture beside the part on show and draws that part over the content size,
 * sliced if there are borders.
 */
#include "engine/scene/Sprite.h"

namespace engine {

Sprite::Sprite(Picture picture) {
    setAnchor(anchor::kCentre);
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
    m_shown = m_picture = std::move(picture);
    setContentSize(m_picture.size());
}

void Sprite::setTextureRect(const Rect& part) {
    // Cut from the whole picture, not from the last part, so repeated calls do not narrow it
    // further.
    m_shown = m_picture.part(part.overlap(Rect::of(m_picture.size())));
    setContentSize(m_shown.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    // A negative width mirrors the picture.
    const Rect area = Rect::around(size.centre(), {m_FlippedX ? -size.width : size.width, size.height});
    const DrawState blended{state.transform, state.color, m_Blend};
    if (m_Borders) {
        renderer.drawSliced(m_shown, *m_Borders, area, blended);
    } else {
        renderer.drawPicture(m_shown, area, blended);
    }
}

}  // namespace engine
