/*
 * Draws the checked or the plain picture over the whole content area and carries both, with the
 * state, into copies.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

RefPtr<Widget> CheckBox::copyKind() const {
    const RefPtr<CheckBox> copy = make<CheckBox>();
    copyPictureTo(*copy);
    copy->m_checkedPicture = m_checkedPicture;
    copy->m_checked = m_checked;
    return copy;
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    getSkin().draw(renderer, m_checked ? m_checkedPicture : picture(), Rect::of(getContentSize()), state);
}

}  // namespace engine
