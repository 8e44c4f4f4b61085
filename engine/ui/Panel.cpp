/*
 * Fills its content area with one flat colour, skipped when fully transparent, and hands that
 * colour to its clones.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

RefPtr<Widget> Panel::copyKind() const {
    const RefPtr<Panel> copy = create();
    copy->m_Fill = m_Fill;
    return copy;
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (m_Fill.a > 0) renderer.fill(Rect::of(getContentSize()), state.tinted(m_Fill));
}

}  // namespace engine
