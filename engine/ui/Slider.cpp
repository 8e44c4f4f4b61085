/*
 * Maps the finger's place along the track to a percentage, and draws the fill and knob from that
 * percentage. Touch begin and move both end in follow, the one place that calls the handler. Touch
 * and drawing share track(), so the knob stays under the finger when the track is scaled.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFillInset = 5;

}  // namespace

Slider::Slider() {
    setTouchable(true);
    setSkin({PictureFit::kCaps, {}});
}

void Slider::setPercent(float percent) {
    m_percent = std::clamp(percent, 0.f, 100.f);
}

Rect Slider::track() const {
    const Size size = getContentSize();
    return Rect::around(size.centre(), {size.width * m_TrackScale, size.height});
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    follow(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    follow(touch);
}

void Slider::follow(const Touch& touch) {
    const Rect area = track();
    if (area.width <= 0) return;
    const float before = m_percent;
    // A slider 200 wide at a track scale of 0.8 has its track from 20 to 180, so a touch at 100
    // gives 50. Touches past either end are clamped.
    setPercent((toLocal(touch.location).x - area.x) / area.width * 100);
    // Compared after clamping, so a finger moving on beyond an end reports nothing more.
    if (const auto handler = m_onChange; handler && m_percent != before) handler(m_percent);
}

RefPtr<Widget> Slider::copyKind() const {
    const RefPtr<Slider> copy = make<Slider>();
    copyPictureTo(*copy);
    copy->m_fill = m_fill;
    copy->m_knob = m_knob;
    copy->m_percent = m_percent;
    copy->m_onChange = m_onChange;
    copy->m_TrackScale = m_TrackScale;
    return copy;
}

void Slider::draw(Renderer& renderer, const DrawState& state) {
    const Rect area = track();
    const float reach = area.width * m_percent / 100;
    getSkin().draw(renderer, picture(), area, state);
    // When the reach is no more than the inset, the width is 0 or less and the skin draws no fill.
    getSkin().draw(renderer, m_fill,
                   {area.x + kFillInset, kFillInset, reach - kFillInset, area.height - 2 * kFillInset}, state);
    Skin{}.draw(renderer, m_knob, Rect::around({area.x + reach, area.height / 2}, m_knob.size()), state);
}

}  // namespace engine
