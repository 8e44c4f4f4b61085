/*
 * Keeps one scroll offset and moves the content widget by it. A touch comes in through grab,
 * dragTo and letGo; animate then picks one motion a step: measuring the drag's speed, gliding to a
 * target, coasting, or returning from beyond an end. All these moves pass through scrollBy, which
 * places the content before it tells the handler, while jumps place it silently. Distances and
 * speeds are positive towards the end on both axes.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kPullResistance = 0.45f;
/// The weight of the last step in the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kMaxSpeed = 4000;
/// A touch on content that glides faster than this only stops it.
constexpr float kCatchSpeed = 300;
constexpr float kRestSpeed = 20;
constexpr float kRestDistance = 0.5f;
// Rates of exponential decay, a second.
constexpr float kFriction = 3.5f;
constexpr float kFrictionBeyondEnd = 40;
constexpr float kApproachRate = 14;

constexpr float kThumbWidth = 5;
constexpr float kMinThumbLength = 32;

bool isTouchUnderWay() {
    const std::vector<RefPtr<Node>> claimers = director().getTouchClaimers();
    return std::any_of(claimers.begin(), claimers.end(), [](const Node* node) { return node->isRunning(); });
}

}  // namespace

ScrollView::ScrollView() : m_content(add(make<Widget>())) {
    // placeContent gives the position of this corner.
    m_content->setAnchor(anchor::kBottomLeft);
    setClipsChildren(true);
    setTouchable(true);
    setAnimated(true);
}

void ScrollView::setDirection(ScrollDirection direction) {
    m_direction = direction;
    m_speed = 0;
    // kNone keeps the last axis, so the offset still has a meaning while the view is held.
    if (direction != ScrollDirection::kNone) m_horizontal = direction == ScrollDirection::kHorizontal;
    placeContent();
}

void ScrollView::setInnerSize(Size size) {
    m_innerSize = size;
    const Size view = getContentSize();
    // Content at least as large as the view keeps the scroll range from going below 0, which every
    // clamp to that range relies on.
    m_content->setSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    placeContent();
}

void ScrollView::onContentSizeChanged() {
    Widget::onContentSizeChanged();
    setInnerSize(m_innerSize);
}

float ScrollView::getScrollRange() const {
    const Size view = getContentSize();
    const Size inner = m_content->getContentSize();
    return m_horizontal ? inner.width - view.width : inner.height - view.height;
}

float ScrollView::overshoot() const {
    // With a range of 500, an offset of 530 gives 30, one of -20 gives -20, and all between the
    // ends give 0.
    return m_offset - std::clamp(m_offset, 0.f, getScrollRange());
}

void ScrollView::placeContent() {
    // A view 300 high with content 800 high starts at -500; an offset of 100 lifts the content to
    // -400.
    const float topAligned = getContentSize().height - m_content->getContentSize().height;
    m_content->setPosition(m_horizontal ? Vec2(-m_offset, topAligned) : Vec2(0, topAligned + m_offset));
}

void ScrollView::setOffset(float offset) {
    m_offset = offset;
    placeContent();
}

void ScrollView::jumpTo(float offset) {
    stopGliding();
    setOffset(std::clamp(offset, 0.f, getScrollRange()));
}

void ScrollView::glideTo(float offset) {
    m_speed = 0;
    m_target = std::clamp(offset, 0.f, getScrollRange());
    m_autoScrolling = true;
}

void ScrollView::stopGliding() {
    m_speed = 0;
    m_target.reset();
}

void ScrollView::notify(ScrollEvent event) {
    // Runs a copy, so a handler may replace itself while it runs.
    if (const ScrollHandler handler = m_onScroll) handler(event);
}

void ScrollView::scrollBy(float distance) {
    if (distance == 0) return;
    setOffset(m_offset + distance);
    notify(ScrollEvent::kScrolling);
    if (m_offset <= 0) notify(ScrollEvent::kReachedStart);
    if (m_offset >= getScrollRange()) notify(ScrollEvent::kReachedEnd);
}

bool ScrollView::grab(Vec2 world) {
    if (m_direction == ScrollDirection::kNone) return false;
    m_grip = Grip::kHeld;
    m_finger = toLocal(world);
    m_dragged = 0;
    // A glide to a target has no speed and is not caught here. Its target also survives the grab,
    // and is dropped only once a drag begins.
    const bool caught = m_autoScrolling && std::abs(m_speed) > kCatchSpeed;
    m_speed = 0;
    return caught;
}

bool ScrollView::dragTo(Vec2 world) {
    if (m_grip == Grip::kFree || m_direction == ScrollDirection::kNone) return false;
    const Vec2 finger = toLocal(world);
    const float distance = m_horizontal ? m_finger.x - finger.x : finger.y - m_finger.y;
    // The finger's start is kept until the threshold is passed, so small moves add up and the
    // first drag step covers them all.
    if (m_grip == Grip::kHeld && std::abs(distance) < kDragThreshold) return false;

    m_grip = Grip::kDragged;
    m_target.reset();
    m_finger = finger;
    m_dragged += distance;
    // Beyond an end the content follows the finger only in part.
    const float free = m_offset - overshoot() + overshoot() / kPullResistance + distance;
    const float inside = std::clamp(free, 0.f, getScrollRange());
    // The pull is undone to the finger's full way, extended, then reduced again. At -45 the finger
    // has gone 100 beyond the start; 20 more make 120, and the offset becomes -54.
    scrollBy(inside + (free - inside) * kPullResistance - m_offset);
    return true;
}

void ScrollView::letGo() {
    // The grip is freed before the drag's end is handled, and a touch that never became a drag
    // ends without a throw.
    if (std::exchange(m_grip, Grip::kFree) == Grip::kDragged) onDragEnded(std::clamp(m_speed, -kMaxSpeed, kMaxSpeed));
}

void ScrollView::onDragEnded(float speed) {
    m_speed = speed;
    m_autoScrolling = true;
    if (overshoot() != 0) bounce();
}

void ScrollView::bounce() {
    m_speed = 0;
    notify(overshoot() < 0 ? ScrollEvent::kBounceStart : ScrollEvent::kBounceEnd);
}

void ScrollView::animate(float dt) {
    if (dt <= 0) return;
    // The widget that the touch began on may have been removed, and then tells of no release.
    if (m_grip != Grip::kFree && !isTouchUnderWay()) letGo();

    if (m_grip == Grip::kDragged) {
        // A drag of 10 pixels in a step of 0.02 seconds is 500 a second; from rest the speed
        // becomes 200. Steps without movement let it fade, so a finger that pauses throws more
        // weakly.
        m_speed = std::lerp(m_speed, std::exchange(m_dragged, 0.f) / dt, kSpeedSmoothing);
    } else if (m_target && m_autoScrolling) {
        // Clamped again because the range may have changed since the glide was asked for.
        approach(std::clamp(*m_target, 0.f, getScrollRange()), dt);
    } else if (m_speed != 0 && m_autoScrolling) {
        coast(dt);
    } else if (overshoot() != 0) {
        // Does not ask for m_autoScrolling, so content beyond an end comes back even while other
        // motion is held.
        approach(m_offset - overshoot(), dt);
    }
}

void ScrollView::coast(float dt) {
    scrollBy(m_speed * dt);
    const bool beyond = overshoot() != 0;
    // The exponential makes the loss of speed depend on the time passed, not on the number of
    // steps.
    m_speed *= std::exp(-(beyond ? kFrictionBeyondEnd : kFriction) * dt);
    if (std::abs(m_speed) >= kRestSpeed) return;
    m_speed = 0;
    if (beyond) bounce();
}

void ScrollView::approach(float offset, float dt) {
    if (std::abs(offset - m_offset) > kRestDistance) {
        // Covers a share of the remaining way: a step of 0.05 seconds covers about half.
        return scrollBy((offset - m_offset) * (1 - std::exp(-kApproachRate * dt)));
    }
    // Cleared before the last move, because the handler that this move calls may set a new target.
    m_target.reset();
    scrollBy(offset - m_offset);
}

void ScrollView::copyScrollingTo(ScrollView& copy) const {
    // A real direction goes first to pass on the axis; the next line then restores kNone if the
    // view had it.
    copy.setDirection(m_horizontal ? ScrollDirection::kHorizontal : ScrollDirection::kVertical);
    copy.m_direction = m_direction;
    copy.m_innerSize = m_innerSize;
    copy.m_ThumbColor = m_ThumbColor;
    copy.m_onScroll = m_onScroll;
}

RefPtr<Widget> ScrollView::copyKind() const {
    const RefPtr<ScrollView> copy = make<ScrollView>();
    copyScrollingTo(*copy);
    return copy;
}

void ScrollView::draw(Renderer& renderer, const DrawState& state) {
    const float range = getScrollRange();
    if (range < 1 || m_ThumbColor.a == 0) return;
    const Size view = getContentSize();
    const float extent = m_horizontal ? view.width : view.height;
    // A view of 300 with a range of 300 shows half its content, so the thumb is 150 long.
    const float length = std::max(extent * extent / (extent + range), kMinThumbLength);
    const float along = (extent - length) * std::clamp(m_offset / range, 0.f, 1.f);
    const Rect thumb = m_horizontal ? Rect{along, -kThumbWidth, length, kThumbWidth}
                                    : Rect{view.width, extent - along - length, kThumbWidth, length};
    renderer.fill(thumb, state.tinted(m_ThumbColor));
}

}  // namespace engine
