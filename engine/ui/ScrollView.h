#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

enum class ScrollDirection { kNone = 0, kVertical = 1, kHorizontal = 2 };

/// The start is the top or the left end, the end is the bottom or the right end.
enum class ScrollEvent {
    kScrolling,
    kReachedStart,  ///< after kScrolling, for every move that leaves the content at or beyond that end
    kReachedEnd,
    kBounceStart,  ///< once for each pull or throw beyond that end, when the content is let go
    kBounceEnd,
};

/// A clipping window onto a larger content, which is dragged, glides on and bounces back from its ends. The content
/// is never smaller than the view, and keeps its top-left corner where it is when its size changes.
class ScrollView : public Widget {
public:
    using ScrollHandler = std::function<void(ScrollEvent)>;

    ScrollView();

    /// Holds the items, which are placed from its bottom-left corner.
    Widget* getContent() const { return m_content; }
    void setInnerSize(Size size);
    void addItem(Widget* item) override { m_content->addChild(item); }
    std::vector<Widget*> getItems() const override { return m_content->getItems(); }
    Size getItemArea() const override { return m_content->getContentSize(); }

    /// kNone holds the content where it is.
    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return m_direction; }
    /// The colour of the mark at the edge that shows how far the view is scrolled; transparent for none.
    PROPERTY(Color, ThumbColor, kBlack.withAlpha(0));
    void setOnScroll(ScrollHandler handler) { m_onScroll = std::move(handler); }

    /// How far the view is scrolled from its start: below 0 or above getScrollRange() while pulled beyond an end.
    float getOffset() const { return m_offset; }
    float getScrollRange() const;
    /// How far the content is pulled beyond its end; negative before the end is reached.
    float getPullBeyondEnd() const { return getOffset() - getScrollRange(); }

    /// Jumps do not report to the scroll handler.
    void jumpTo(float offset);
    void jumpToStart() { jumpTo(0); }
    void jumpToEnd() { jumpTo(getScrollRange()); }
    void glideTo(float offset);
    /// Only the way back from beyond an end is still made.
    void stopGliding();
    /// Whether the view moves on its own: glides to where it was sent, or coasts on after a drag. Cleared, it holds
    /// where it is (only the way back from beyond an end is still made) and goes on when the flag is set again. Each
    /// glide and each drag that ends sets it.
    void setAutoScrolling(bool moving) { m_autoScrolling = moving; }
    bool isAutoScrolling() const { return m_autoScrolling; }

protected:
    void copyScrollingTo(ScrollView& copy) const;
    RefPtr<Widget> copyKind() const override;
    void onContentSizeChanged() override;
    void animate(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

    bool isHorizontal() const { return m_horizontal; }
    /// A drag has ended at that speed, in pixels a second towards the end.
    virtual void onDragEnded(float speed);

private:
    friend class Widget;
    enum class Grip { kFree, kHeld, kDragged };

    // A touch on the view or on any widget inside it. Both are true once the touch is the view's and no tap.
    bool grab(Vec2 world);
    bool dragTo(Vec2 world);
    void letGo();

    float overshoot() const;
    void setOffset(float offset);
    void scrollBy(float distance);
    void coast(float dt);
    void approach(float offset, float dt);
    void bounce();
    void notify(ScrollEvent event);
    void placeContent();

    Widget* m_content;
    ScrollHandler m_onScroll;
    Size m_innerSize;
    ScrollDirection m_direction = ScrollDirection::kVertical;
    bool m_horizontal = false;  // of the last direction other than kNone
    float m_offset = 0;
    Grip m_grip = Grip::kFree;
    Vec2 m_finger{0.f, 0.f};
    float m_dragged = 0;  // since the last step
    float m_speed = 0;
    std::optional<float> m_target;
    bool m_autoScrolling = true;
};

}  // namespace engine
