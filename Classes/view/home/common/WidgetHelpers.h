#pragma once

#include "engine/ui/Widgets.h"

// Small operations that screens apply to the widgets of their layouts.

using ScrollDir = engine::ScrollDirection;

struct MyButton {
    /// The selected tab of a row: pressed look, no touches.
    static void setClickedDown(engine::Button* button);
    /// Normal look, takes touches.
    static void setClickedNormal(engine::Button* button);
    /// Disabled look, no touches.
    static void setClickedDisabled(engine::Button* button);
    /// Disabled look, yet takes touches.
    static void setVisibleDisabled(engine::Button* button);
    static void setOnPressEnable(engine::Button* button, bool enabled);
    /// setClickedDown or setClickedNormal.
    static void setSelected(engine::Button* tab, bool selected);
    static void setPressedTextureScaleInSize(engine::Button* button, float scale);
    static void setSwallow(engine::Button* button, bool swallow);
    static bool hitTest(const engine::Button* button, engine::Vec2 worldPoint);
};

struct MyListView {
    /// Sizes a vertical list's content to its rows and the margins between them.
    static void updateInnerContainerSizeV(engine::ListView* list);
    /// Changes only which way the list scrolls; its rows stay as they are.
    static void setDirectionParent(engine::ListView* list, ScrollDir direction);
};

/// Ties a slider to a list and scales its track by the ratio of its width to the height of the list.
class MyListSlider {
public:
    explicit MyListSlider(engine::Slider* slider) : m_slider(slider) {}

    void setListLvp(engine::ListView* list, ScrollDir direction);
    void refreshData(ScrollDir direction);

private:
    engine::RefPtr<engine::Slider> m_slider;
    engine::RefPtr<engine::ListView> m_list;
    ScrollDir m_direction = ScrollDir::kNone;
    float m_ratio = 1;
};

struct MyPageView {
    /// Sets the current page without scrolling.
    static void setPageIndex(engine::PageView* pages, int index);
};

struct MyScrollView {
    static void setAutoScroll(engine::ScrollView* view, bool scrolling);
};

struct MyTextField {
    static void closeKeyBoard(engine::TextField* field);
};

struct MyRect {
    static engine::Rect createWithPointAndSize(engine::Vec2 point, engine::Size size);
};
