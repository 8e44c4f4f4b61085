#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A small movement that a widget makes by itself: kPop once, the others for ever.
enum class Motion { kNone, kPop, kPulse, kBob, kSpin };

/// Base of everything that a layout is made of; anchored at its centre. A touchable widget swallows the touches that
/// begin inside it, with or without a handler, and lets the scroll views around it take a drag over.
class Widget : public Node {
public:
    using TapHandler = std::function<void(Widget*)>;
    using TouchHandler = std::function<void(Widget*, TouchEvent)>;

    Widget();

    /// This widget or the first below it of that name; "a/b" is a "b" anywhere below an "a". Null when there is none.
    template <typename T = Widget>
    T* tryFind(std::string_view path) {
        return dynamic_cast<T*>(findPath(path));
    }
    /// Like tryFind, but never null: a missing widget is reported, and a blank one that is in no scene stands in.
    template <typename T = Widget>
    T* find(std::string_view path) {
        if (T* found = tryFind<T>(path)) return found;
        const RefPtr<T> blank = make<T>();
        keepStandIn(blank, path);
        return blank;
    }

    /// A deep copy of the widget as it is now, handlers included. Children that are no widgets are left out.
    RefPtr<Widget> clone() const;
    /// Adds a child where this kind of widget keeps them: a list makes it a row, a page view a page.
    virtual void addItem(Widget* item) { addChild(item); }
    virtual std::vector<Widget*> getItems() const;
    /// The area that items are placed against.
    virtual Size getItemArea() const { return getContentSize(); }

    bool isTouchable() const { return getTouchMode() != TouchMode::kOff; }
    void setTouchable(bool touchable);
    void setSwallowsTouches(bool swallows);
    /// The handler runs when a touch is released inside the widget, and replaces the old one. It also makes the
    /// widget touchable, unless setTouchable has said otherwise.
    void setOnTap(TapHandler handler);
    template <std::invocable F>
    void setOnTap(F handler) {
        setOnTap(TapHandler([handler = std::move(handler)](Widget*) mutable { handler(); }));
    }

    /// Like setOnTap, for the moment that a touch begins inside the widget.
    void setOnPress(std::function<void()> handler);
    /// Like setOnTap, for every event of a touch that began inside the widget. It hears a release before the tap
    /// handler does.
    void setOnTouch(TouchHandler handler);

    /// The shares of a change in the parent's size that this widget's position and size take on.
    PROPERTY(Vec2, Pin, 0.f, 0.f);
    PROPERTY(Vec2, Stretch, 0.f, 0.f);
    /// Gives the widget a size of its own, so that it no longer follows its picture or text.
    virtual void setSize(Size size);

    /// Starts the motion, again if it is the one that the widget has.
    void setMotion(Motion motion);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// A new widget of the same kind with this kind's own state.
    virtual RefPtr<Widget> copyKind() const { return make<Widget>(); }
    /// Takes the size of the content, unless the widget has one of its own.
    void adoptSize(Size natural);
    void onContentSizeChanged() override;

    /// The finger is down and inside, and no scroll view has taken the touch over.
    bool isHeld() const { return m_held; }
    virtual void onHeldChanged() {}
    /// Runs before the tap handler.
    virtual void onTapped() {}
    /// Whether a drag on this widget is its own and never scrolls the views around it.
    virtual bool keepsDrags() const { return false; }

private:
    Node* findPath(std::string_view path);
    void keepStandIn(Widget* blank, std::string_view path);
    void setHeld(bool held);
    void endTouch();

    void tell(TouchEvent event);

    TapHandler m_onTap;
    std::function<void()> m_onPress;
    TouchHandler m_onTouch;
    std::vector<RefPtr<Widget>> m_standIns;
    Size m_placedSize;  // the size that the children's places were worked out for
    Motion m_motion = Motion::kNone;
    Vec2 m_restScale{1.f, 1.f};
    WeakPtr<Widget> m_scroller;  // the view that took the touch under way over
    bool m_hasOwnSize = false;
    bool m_touchChosen = false;
    bool m_swallows = true;
    bool m_held = false;
};

}  // namespace engine
