/*
 * Turns the stored percentage into a share of the width and draws that much of the inherited
 * picture through its skin.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine {

void LoadingBar::setPercent(float percent) {
    // Written so that 0 / 0, the progress of a task without a demand, gives an empty bar.
    m_percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

RefPtr<Widget> LoadingBar::copyKind() const {
    const RefPtr<LoadingBar> copy = make<LoadingBar>();
    copyPictureTo(*copy);
    copy->m_percent = m_percent;
    return copy;
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    const float share = m_percent / 100;
    const Rect area{0, 0, getContentSize().width * share, getContentSize().height};
    const Skin skin = getSkin();
    // Caps and borders need the whole picture, so here only the area narrows: 25 percent of a 200
    // wide bar is 50.
    if (skin.fit == PictureFit::kCaps || skin.fit == PictureFit::kSlice) {
        return skin.draw(renderer, picture(), area, state);
    }
    const Size whole = picture().size();
    // Picture and area shrink by one share, so the scale stays put.
    Skin{PictureFit::kStretch, {}}.draw(renderer, picture().part({0, 0, whole.width * share, whole.height}), area,
                                        state);
}

}  // namespace engine
