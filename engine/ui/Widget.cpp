/*
 * Gives widgets their touch handling, lookup by path, deep copy, resizing with the parent and
 * small motions. A touch runs from onTouchBegan through onTouchMoved to an end or a cancel, and
 * m_scroller links these steps: once a scroll view around the widget has taken the touch, the
 * widget is no longer held and the release is no tap. Handlers may change or drop the widget they
 * are called for, so state is worked out before they run.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr int kMotionTag = -7001;
constexpr float kPopScale = 0.85f;

/// The widget itself when it scrolls, then the scroll views around it, innermost first.
std::vector<RefPtr<ScrollView>> scrollViewsAround(Node* node) {
    std::vector<RefPtr<ScrollView>> views;
    for (; node; node = node->getParent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->isTouchable()) views.emplace_back(view);
    }
    return views;
}

// Scales aim at fixed values around the rest scale and the bob's two moves cancel out, so a
// repeated cycle does not drift.
ActionPtr actionOf(Motion motion, Vec2 restScale) {
    switch (motion) {
        case Motion::kPop: return act::scaleTo(0.2f, restScale, Ease::kBackOut);
        case Motion::kPulse:
            return act::forever(act::sequence(
                {act::scaleTo(0.6f, restScale * 1.05f, Ease::kInOut), act::scaleTo(0.6f, restScale, Ease::kInOut)}));
        case Motion::kBob:
            return act::forever(
                act::sequence({act::moveBy(0.9f, {0, 8}, Ease::kInOut), act::moveBy(0.9f, {0, -8}, Ease::kInOut)}));
        case Motion::kSpin: return act::forever(act::rotateBy(24, 360));
        case Motion::kNone: break;
    }
    return nullptr;
}

}  // namespace

Widget::Widget() {
    setAnchor(anchor::kCentre);
}

// For "menu/list/row" the loop finds "menu", then "list" from there, and the last line finds
// "row". Only the first match of each name is followed: if that "menu" has no "list", another
// "menu" is not tried.
Node* Widget::findPath(std::string_view path) {
    Node* node = this;
    for (size_t slash = path.find('/'); node && slash != std::string_view::npos; slash = path.find('/')) {
        node = node->findByName(path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    return node ? node->findByName(path) : nullptr;
}

void Widget::keepStandIn(Widget* blank, std::string_view path) {
    reportMissing("widget", path, findPath(path) ? "it is of another kind" : "");
    // find hands out a bare pointer and its own reference ends with the call, so this list keeps
    // the blank alive as long as the widget.
    m_standIns.emplace_back(blank);
}

std::vector<Widget*> Widget::getItems() const {
    std::vector<Widget*> items;
    for (const RefPtr<Node>& child : getChildren()) {
        if (auto* item = dynamic_cast<Widget*>(child.get())) items.push_back(item);
    }
    return items;
}

RefPtr<Widget> Widget::clone() const {
    RefPtr<Widget> copy = copyKind();
    // The size has to be set before the items are added, or the growth from the old size would pin
    // and stretch them a second time.
    copy->setContentSize(getContentSize());
    copy->setName(getName());
    copy->setTag(getTag());
    copy->setUserObject(getUserObject());
    copy->setLocalZ(getLocalZ());
    copy->setGlobalZ(getGlobalZ());
    copy->setPosition(getPosition());
    copy->setAnchor(getAnchor());
    copy->setRotation(getRotation());
    copy->setScale(getScaleX(), getScaleY());
    copy->setVisible(isVisible());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    copy->setTintsChildren(getTintsChildren());
    copy->setClipsChildren(getClipsChildren());
    // Set directly, because setTouchable would also mark the choice as made by the caller.
    copy->setTouchMode(getTouchMode());
    copy->m_Pin = m_Pin;
    copy->m_Stretch = m_Stretch;
    copy->m_onTap = m_onTap;
    copy->m_onPress = m_onPress;
    copy->m_onTouch = m_onTouch;
    copy->m_hasOwnSize = m_hasOwnSize;
    copy->m_touchChosen = m_touchChosen;
    copy->m_swallows = m_swallows;
    if (m_motion != Motion::kNone) {
        // In the middle of a motion the current scale is a passing one. The copy gets the rest
        // scale, which its own setMotion then records.
        copy->setScale(m_restScale.x, m_restScale.y);
        copy->setMotion(m_motion);
    }
    for (const Widget* item : getItems()) copy->addItem(item->clone());
    return copy;
}

void Widget::setTouchable(bool touchable) {
    // From here on a new handler no longer switches touch on, so a widget turned off stays off.
    m_touchChosen = true;
    setTouchMode(!touchable ? TouchMode::kOff : m_swallows ? TouchMode::kSwallow : TouchMode::kShare);
    if (!touchable) setHeld(false);
}

void Widget::setSwallowsTouches(bool swallows) {
    m_swallows = swallows;
    if (isTouchable()) setTouchable(true);
}

void Widget::setOnTap(TapHandler handler) {
    m_onTap = std::move(handler);
    if (!m_touchChosen) setTouchable(true);
}

void Widget::setOnPress(std::function<void()> handler) {
    m_onPress = std::move(handler);
    if (!m_touchChosen) setTouchable(true);
}

void Widget::setOnTouch(TouchHandler handler) {
    m_onTouch = std::move(handler);
    if (!m_touchChosen) setTouchable(true);
}

void Widget::tell(TouchEvent event) {
    // A copy, since a handler may install another.
    if (const TouchHandler handler = m_onTouch) handler(this, event);
}

void Widget::setSize(Size size) {
    m_hasOwnSize = true;
    setContentSize(size);
}

void Widget::adoptSize(Size natural) {
    if (!m_hasOwnSize) setContentSize(natural);
}

void Widget::onContentSizeChanged() {
    const Size size = getContentSize();
    const Vec2 growth{size.width - m_placedSize.width, size.height - m_placedSize.height};
    m_placedSize = size;
    // The qualified call takes the direct widget children, whatever a subclass lists as its items.
    // If the parent grows from 100 to 160, a child with a pin of 0.5 moves by 30 and one with a
    // stretch of 1 gets 60 wider.
    for (Widget* child : Widget::getItems()) {
        child->setPosition(child->getPosition() + child->m_Pin * growth);
        const Vec2 share = child->m_Stretch * growth;
        // Calling setSize even with no change would give the child a size of its own, and it would
        // stop following its content.
        if (share == Vec2(0, 0)) continue;
        child->setSize({child->getContentSize().width + share.x, child->getContentSize().height + share.y});
    }
}

void Widget::setMotion(Motion motion) {
    // While a motion is set the current scale may be in between, so the rest scale is read only
    // when there was none. A pop at rest scale 2 starts from 1.7 and returns to 2; kNone just
    // restores the rest scale.
    if (m_motion == Motion::kNone) m_restScale = {getScaleX(), getScaleY()};
    m_motion = motion;
    stopActionByTag(kMotionTag);
    const Vec2 scale = motion == Motion::kPop ? m_restScale * kPopScale : m_restScale;
    setScale(scale.x, scale.y);
    if (const ActionPtr action = actionOf(motion, m_restScale)) run(action, kMotionTag);
}

void Widget::setHeld(bool held) {
    if (m_held == held) return;
    m_held = held;
    onHeldChanged();
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    m_scroller.reset();
    if (!keepsDrags()) {
        for (const RefPtr<ScrollView>& view : scrollViewsAround(this)) {
            // grab stands first in the condition so that each view hears of the touch, even after
            // an inner one has taken it.
            if (view->grab(touch.location) && !m_scroller) m_scroller = view;
        }
    }
    setHeld(!m_scroller);
    // A handler may drop the last other reference to this widget.
    const RefPtr<Widget> keep(this);
    tell(TouchEvent::kBegan);
    if (const auto handler = m_onPress) handler();
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    const RefPtr<Widget> keep(this);
    tell(TouchEvent::kMoved);
    for (const RefPtr<ScrollView>& view : scrollViewsAround(this)) {
        // The innermost view that accepts the drag becomes the scroller, and from then on the
        // others are passed over.
        if (m_scroller && m_scroller.get() != view.get()) continue;
        if (view->dragTo(touch.location)) m_scroller = view;
    }
    setHeld(!m_scroller && isTouchable() && containsWorldPoint(touch.location));
}

void Widget::onTouchEnded(const Touch& touch) {
    const RefPtr<Widget> keep(this);
    // Decided before endTouch clears m_scroller and before the touch handler can hide the widget
    // or turn it off.
    const bool tapped = !m_scroller && isTouchable() && isShown() && containsWorldPoint(touch.location);
    endTouch();
    tell(TouchEvent::kEnded);
    if (!tapped) return;
    onTapped();
    // A copy, since a handler may install another.
    if (const TapHandler handler = m_onTap) handler(this);
}

void Widget::onTouchCancelled(const Touch&) {
    const RefPtr<Widget> keep(this);
    endTouch();
    tell(TouchEvent::kCancelled);
}

void Widget::endTouch() {
    setHeld(false);
    m_scroller.reset();
    for (const RefPtr<ScrollView>& view : scrollViewsAround(this)) view->letGo();
}

}  // namespace engine
