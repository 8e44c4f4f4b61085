/*
 * Crops its picture to the percentage instead of squeezing it: draw() shortens one side and cuts
 * the same share from the source.
 */
#include "engine/scene/BarTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

BarTimer::BarTimer(Picture picture, Growth growth) : m_picture(std::move(picture)), m_growth(growth) {
    setAnchor(anchor::kCentre);
    setContentSize(m_picture.size());
}

void BarTimer::setPercent(float percent) {
    // Written so that NaN also becomes 0.
    m_percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

void BarTimer::draw(Renderer& renderer, const DrawState& state) {
    Size shown = m_picture.size();
    (m_growth == Growth::kRightward ? shown.width : shown.height) *= m_percent / 100;
    // Source rows count from the top, so a picture 100 high at 30 percent is cut from 70 down.
    const Rect part{0, m_picture.rect.height - shown.height, shown.width, shown.height};
    renderer.drawPicture(m_picture.part(part), Rect::of(shown), state);
}

}  // namespace engine
