/*
 * Checks the static helpers for buttons, lists and sliders on real widgets placed in the test
 * scene. Each widget is put at one fixed point, and the tests tap or drag there, then read the
 * touches, offsets or sizes that result.
 */
#include "view/home/common/WidgetHelpers.h"

#include "tests/Classes/view/home/common/CommonUiTest.h"

using namespace engine;

namespace {

class WidgetHelpersTest : public CommonUiTest {
protected:
    template <typename T>
    T* place(Size size) {
        T* widget = scene().add(make<T>());
        widget->setSize(size);
        widget->setPosition(kPlace);
        return widget;
    }

    /// Where touchesGetThrough() taps.
    static constexpr Vec2 kPlace{600, 200};
};

TEST_F(WidgetHelpersTest, AButtonTakesTouchesAsItsStateSays) {
    Button* button = place<Button>({60, 60});
    int taps = 0;
    button->setOnTap([&] { ++taps; });
    for (const auto& [apply, takesTouches] : {std::pair{&MyButton::setClickedDown, false},
                                              {&MyButton::setVisibleDisabled, true},
                                              {&MyButton::setClickedDisabled, false},
                                              {&MyButton::setClickedNormal, true}}) {
        // Five taps are made in this test and three count: those in the two states that take
        // touches, and the one after swallowing is turned off, which reaches the button and what
        // lies below.
        apply(button);
        EXPECT_NE(touchesGetThrough(), takesTouches);
    }
    MyButton::setSwallow(button, false);
    EXPECT_TRUE(touchesGetThrough());
    EXPECT_EQ(taps, 3);

    MyButton::setPressedTextureScaleInSize(button, 2);
    // The button is centred on kPlace, so its 60 by 60 area begins at 570, 170.
    const Rect area = MyRect::createWithPointAndSize({570, 170}, {60, 60});
    EXPECT_TRUE(MyButton::hitTest(button, area.origin()));
    EXPECT_FALSE(MyButton::hitTest(button, {area.right() + 1, area.top()})) << "only the picture grows";
}

TEST_F(WidgetHelpersTest, AListIsMeasuredTiedToASliderStoppedAndLetGo) {
    ListView* list = place<ListView>({60, 100});
    list->setGap(10);
    for (const float height : {100.f, 120.f, 80.f}) {
        const RefPtr<Widget> row = make<Widget>();
        list->addItem(row);
        // Sized after being added, so the list has to be measured anew: 100 + 120 + 80 plus two
        // gaps of 10 make 320.
        row->setSize({60, height});
    }
    MyListView::updateInnerContainerSizeV(list);
    EXPECT_EQ(list->getItemArea(), (Size{60, 320}));

    drag(kPlace, kPlace + Vec2(0, 60));
    MyScrollView::setAutoScroll(list, false);
    const float stoppedAt = list->getOffset();
    wait(1);
    EXPECT_EQ(list->getOffset(), stoppedAt);
    MyScrollView::setAutoScroll(list, true);
    wait(0.2f);
    EXPECT_GT(list->getOffset(), stoppedAt) << "the list coasts on";

    Slider* slider = place<Slider>({50, 20});
    MyListSlider(slider).setListLvp(list, ScrollDir::kVertical);
    // The view shows 100 of 320, about 0.31, so the scale is not simply that share.
    EXPECT_EQ(slider->getTrackScale(), 0.5f);
}

}  // namespace
