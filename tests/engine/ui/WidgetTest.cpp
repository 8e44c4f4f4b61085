/*
 * Drives widgets with touches, keys and passing time, and checks what the handlers heard and where
 * things came to rest. The fixture's `place` puts a widget in the middle of the scene, so a touch
 * at kMiddle meets the one placed last, and tests cover or remove a widget to decide which one
 * answers. Rows share the counter `taps`, also when they are cloned, because a clone keeps its
 * handlers. With y growing upwards, an upward drag moves a list towards its end.
 */
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class WidgetTest : public EngineTest {
protected:
    // The scene holds the widget and the result is a plain pointer, so it must not be used after
    // removeFromParent unless something else holds the widget.
    template <typename T>
    T* place(Size size) {
        T* widget = scene().add(make<T>());
        widget->setSize(size);
        widget->setPosition(kMiddle);
        return widget;
    }

    /// A list 400 high whose rows are 100 high and count their taps.
    ListView* listOf(int rows) {
        ListView* list = place<ListView>({300, 400});
        for (int i = 0; i < rows; ++i) list->addItem(row());
        return list;
    }

    RefPtr<Widget> row(float height = 100) {
        RefPtr<Widget> widget = make<Widget>();
        widget->setSize({300, height});
        widget->setOnTap([this] { ++taps; });
        return widget;
    }

    static constexpr Vec2 kMiddle{320, 480};
    int taps = 0;
};

TEST_F(WidgetTest, ATapIsAReleaseInsideTheTopmostTouchableWidget) {
    Button* button = place<Button>({100, 100});
    button->setOnTap([this] { taps += 100; });
    // A second handler replaces the first; if both ran, one tap would count 101.
    button->setOnTap([this] { ++taps; });
    tap(button);
    drag(kMiddle, kMiddle + Vec2(200, 0));
    EXPECT_EQ(taps, 1);

    Panel* cover = place<Panel>({200, 200});
    cover->setOpacity(0);
    cover->setTouchable(true);
    tap(button);
    EXPECT_EQ(taps, 1) << "an unseen widget without a handler still swallows";

    cover->setVisible(false);
    button->setLook(Button::Look::kDisabled);
    tap(button);
    EXPECT_EQ(taps, 2) << "the look is separate from touchability";

    button->setTouchable(false);
    tap(button);
    EXPECT_EQ(taps, 2);
}

TEST_F(WidgetTest, EveryEventOfATouchThatBeganInsideIsHeardAndTheReleaseBeforeTheTap) {
    std::string heard;
    Button* button = place<Button>({100, 100});
    button->setOnTap([&heard] { heard += 'T'; });
    // The event's value picks the letter, so this leans on the enum's order: began, moved, ended,
    // cancelled.
    button->setOnTouch([&heard](Widget*, TouchEvent event) { heard += "bmec"[static_cast<int>(event)]; });
    tap(button);
    EXPECT_EQ(heard, "beT");

    heard.clear();
    drag(kMiddle, kMiddle + Vec2(200, 0), 2);
    EXPECT_EQ(heard, "bmme") << "a release outside is heard but is no tap";

    heard.clear();
    director().touchBegan(kMiddle);
    director().cancelTouch();
    tap(kMiddle + Vec2(200, 0));
    EXPECT_EQ(heard, "bc");
}

TEST_F(WidgetTest, ACloneHasTheStateButALifeOfItsOwn) {
    ListView* list = listOf(2);
    Text* label = list->getItem(1)->add(Text::create("before", {}));
    label->setName("label");
    label->setVisible(false);
    // The new row at 0 moves the labelled one from index 1 to 2, where the clone must have it too.
    list->insertItem(row(50), 0);

    const RefPtr<Widget> copy = list->clone();
    label->setText("after");
    list->removeFromParent();
    scene().addChild(copy);

    ASSERT_EQ(copy->getItems().size(), 3u);
    EXPECT_EQ(copy->getItems()[0]->getContentSize().height, 50);
    EXPECT_EQ(copy->getItems()[2]->find<Text>("label")->getText(), "before");
    EXPECT_FALSE(copy->find("label")->isVisible());
    tap(copy->getItems()[1]);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, ADragScrollsInsteadOfTappingAndGlidesOn) {
    ListView* list = listOf(30);
    // Two rows meet at the middle, so the touch starts 20 higher, within row 1. A move of 5 is
    // still a tap and does not scroll.
    drag(kMiddle + Vec2(0, 20), kMiddle + Vec2(0, 25));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(list->getOffset(), 0);

    drag(kMiddle, kMiddle + Vec2(0, 150));
    const float atRelease = list->getOffset();
    wait(3);
    EXPECT_EQ(taps, 1);
    EXPECT_GT(list->getOffset(), atRelease + 50);

    list->jumpToStart();
    // Row 5 starts 500 below the top of the first row, beyond the view's 400.
    tap(list->getItem(5));
    EXPECT_EQ(taps, 1) << "a row outside the view takes no touch";

    list->setDirection(ScrollDirection::kNone);
    drag(kMiddle, kMiddle + Vec2(0, 150));
    EXPECT_EQ(list->getOffset(), 0);
}

TEST_F(WidgetTest, TheEndBouncesOnceAPullAndAppendedRowsKeepThePlace) {
    ListView* list = listOf(2);
    int bounces = 0;
    int toAppend = 0;
    list->setOnScroll([&](ScrollEvent event) {
        if (event != ScrollEvent::kBounceEnd) return;
        ++bounces;
        // The position is read before the rows are added. The loop runs `toAppend` down to 0, so
        // later bounces add nothing.
        const Vec2 before = list->getItem(0)->getWorldPosition();
        for (; toAppend > 0; --toAppend) list->addItem(row());
        EXPECT_NEAR(list->getItem(0)->getWorldPosition().y, before.y, 0.01);
    });
    const auto pull = [&] {
        drag(kMiddle, kMiddle + Vec2(0, 150));
        wait(3);
    };

    pull();
    EXPECT_EQ(bounces, 1) << "also for a list shorter than its view";
    EXPECT_EQ(list->getOffset(), 0);

    // Two rows and four more are 600 high in a view of 400, which leaves 200 to scroll, so the
    // offset can stay above 0 instead of springing back.
    toAppend = 4;
    pull();
    EXPECT_EQ(bounces, 2);
    EXPECT_GT(list->getOffset(), 0);

    list->jumpToStart();
    // The finger covers at most 150 of those 200, so the glide has to reach the end.
    pull();
    EXPECT_EQ(bounces, 3) << "a throw that reaches the end";
    EXPECT_EQ(list->getOffset(), list->getScrollRange());
}

TEST_F(WidgetTest, ARowMayRemoveItselfOrVanishInMidDrag) {
    ListView* list = listOf(3);
    list->setGap(10);
    const Vec2 top = list->getItem(0)->getWorldPosition();
    // The handler belongs to the row that it removes and still reads its captures afterwards, so
    // it has to outlive that removal.
    list->getItem(0)->setOnTap([&](Widget* tapped) {
        list->removeItem(tapped);
        EXPECT_EQ(list->getItem(0)->getWorldPosition(), top);
        list->insertItem(row(50), 1);
        // Positions are those of the rows' centres: 50 + 10 + 50 + 10 + 50 = 170. The row of 50
        // between them is 50 + 10 + 25 = 85 below the first.
        EXPECT_EQ(list->getItem(2)->getWorldPosition(), top - Vec2(0, 170));
    });
    tap(top);
    ASSERT_EQ(list->countItems(), 3);
    EXPECT_EQ(list->getItem(1)->getWorldPosition(), top - Vec2(0, 85));

    director().touchBegan(top);
    // Pulls the list down past its start. The touched row then goes and no release follows, yet
    // the list must come back to 0.
    director().touchMoved(top - Vec2(0, 80));
    list->removeItemAt(0);
    wait(2);
    EXPECT_EQ(list->getOffset(), 0);
}

TEST_F(WidgetTest, ALiftedRowKeepsItsPlaceInTheScrolledListAndItsTouches) {
    ListView* list = listOf(30);
    drag(kMiddle, kMiddle + Vec2(0, 150));
    wait(3);
    list->getItem(7)->setGlobalZ(10);
    const Vec2 lifted = list->getItem(7)->getWorldPosition();
    // The centre of row 7 is 750 below the start, so it is in view only at offsets from 350 to
    // 750. The glide has to carry it there, or the taps below would prove nothing.
    ASSERT_TRUE(list->getBoundingBox().contains(lifted));
    place<Panel>({640, 960})->setTouchable(true);
    tap(lifted);
    tap(list->getItem(8)->getWorldPosition());
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, PagesTurnOneAtATimeAndTheIndexChangesAtOnce) {
    PageView* pages = place<PageView>({300, 400});
    for (int i = 0; i < 3; ++i) pages->addItem(row());
    std::vector<int> turns;
    pages->setOnPageTurned([&] { turns.push_back(pages->getPageIndex()); });

    // A slow drag of 30 springs back, while a quick one of 140, less than half a page, turns a
    // page. Had both turned, page 1 would not be in the middle.
    drag(kMiddle, kMiddle - Vec2(30, 0), 60);
    wait(1);
    drag(kMiddle, kMiddle - Vec2(140, 0), 3);
    wait(1);
    EXPECT_EQ(pages->getItem(1)->getWorldPosition(), kMiddle);
    // No time passes before the check, and there is no page 3, so these two calls add a single
    // turn.
    pages->scrollToPage(2);
    pages->scrollToPage(3);
    EXPECT_EQ(turns, (std::vector{1, 2}));

    pages->setPageIndex(0);
    wait(1);
    EXPECT_EQ(pages->getItem(0)->getWorldPosition(), kMiddle);
    EXPECT_EQ(taps, 0);
}

TEST_F(WidgetTest, AFieldEditsWholeCharacters) {
    TextField* field = place<TextField>({300, 60});
    field->setMaxLength(4);
    TextField::Look look;
    look.masked = true;
    field->setLook(look);
    director().typeText("unheard");
    tap(field);
    // The line break is dropped, and the limit counts characters, not bytes: a, é, 跳 and 😀 fill
    // the 4 though they take 10 bytes, and z is refused.
    director().typeText("a\né跳😀z");
    EXPECT_EQ(field->getText(), "aé跳😀");
    director().pressEditKey(EditKey::kBackspace);
    EXPECT_EQ(field->getText(), "aé跳");
    EXPECT_EQ(field->getShownText(), "•••");
    director().pressEditKey(EditKey::kEnter);
    EXPECT_FALSE(field->isEditing());
}

TEST_F(WidgetTest, ASliderFollowsTheFingerAndACheckBoxFlips) {
    Slider* slider = place<Slider>({200, 40});
    float heard = -1;
    slider->setOnChange([&](float percent) { heard = percent; });
    // The slider runs from 220 to 420, so x = 370 gives 150 / 200 = 75 percent. The finger ends 90
    // higher, off the slider, and is still followed.
    drag(kMiddle, kMiddle + Vec2(50, 90));
    EXPECT_NEAR(heard, 75, 0.01);
    drag(kMiddle, kMiddle - Vec2(300, 0));
    EXPECT_EQ(slider->getPercent(), 0);

    CheckBox* box = place<CheckBox>({60, 60});
    tap(box);
    EXPECT_TRUE(box->isChecked());
}

TEST_F(WidgetTest, UnderAHiddenAncestorThereIsNoTapAlsoWhenItHidesInMidTouch) {
    Panel* panel = place<Panel>({300, 100});
    panel->add(row())->setPosition(panel->getContentSize().centre());
    tap(kMiddle);
    director().touchBegan(kMiddle);
    panel->setVisible(false);
    director().touchEnded(kMiddle);
    tap(kMiddle);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, ATouchThatCatchesAGlidingListTapsNoRow) {
    ListView* list = listOf(30);
    drag(kMiddle, kMiddle + Vec2(0, 150));
    // Comes without a wait, while the list still glides, so it stops the list and is not a tap.
    tap(kMiddle);
    const float caughtAt = list->getOffset();
    wait(1);
    EXPECT_EQ(list->getOffset(), caughtAt);
    EXPECT_EQ(taps, 0);
    tap(kMiddle);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, EachKindClonesAsItselfAndKeepsItsState) {
    CheckBox* box = place<CheckBox>({60, 60});
    box->setChecked(true);
    const RefPtr<Widget> boxClone = box->clone();
    // The cast shows that the clone has the original's own class, though it is held as a Widget.
    const auto* boxCopy = dynamic_cast<CheckBox*>(boxClone.get());
    ASSERT_NE(boxCopy, nullptr);
    EXPECT_TRUE(boxCopy->isChecked());
    box->removeFromParent();

    Slider* slider = place<Slider>({200, 40});
    slider->setPercent(30);
    float heard = -1;
    slider->setOnChange([&](float percent) { heard = percent; });
    // The handler is set before the cloning and the original then leaves, so the value heard below
    // must come through the copy.
    auto* sliderCopy = dynamic_cast<Slider*>(scene().add(slider->clone()));
    slider->removeFromParent();
    ASSERT_NE(sliderCopy, nullptr);
    EXPECT_EQ(sliderCopy->getPercent(), 30);
    drag(kMiddle, kMiddle + Vec2(50, 90));
    EXPECT_NEAR(heard, 75, 0.01);
    sliderCopy->removeFromParent();

    TextField* field = place<TextField>({300, 60});
    field->setMaxLength(3);
    TextField::Look look;
    look.masked = true;
    field->setLook(look);
    field->setText("ab");
    auto* fieldCopy = dynamic_cast<TextField*>(scene().add(field->clone()));
    field->removeFromParent();
    ASSERT_NE(fieldCopy, nullptr);
    tap(fieldCopy);
    director().typeText("xyz");
    EXPECT_EQ(fieldCopy->getText(), "abx");
    EXPECT_EQ(fieldCopy->getShownText(), "•••");
    fieldCopy->removeFromParent();

    PageView* pages = place<PageView>({300, 400});
    for (int i = 0; i < 2; ++i) pages->addItem(row());
    int turns = 0;
    pages->setOnPageTurned([&] { ++turns; });
    const RefPtr<Widget> pagesClone = pages->clone();
    auto* pagesCopy = dynamic_cast<PageView*>(pagesClone.get());
    ASSERT_NE(pagesCopy, nullptr);
    ASSERT_EQ(pagesCopy->getItems().size(), 2u);
    pagesCopy->scrollToPage(1);
    EXPECT_EQ(turns, 1);

    ScrollView* scroller = place<ScrollView>({300, 100});
    scroller->setDirection(ScrollDirection::kHorizontal);
    scroller->setInnerSize({900, 100});
    scroller->addItem(row());
    const RefPtr<Widget> scrollerClone = scroller->clone();
    auto* scrollerCopy = dynamic_cast<ScrollView*>(scrollerClone.get());
    ASSERT_NE(scrollerCopy, nullptr);
    EXPECT_EQ(scrollerCopy->getDirection(), ScrollDirection::kHorizontal);
    EXPECT_EQ(scrollerCopy->getItemArea().width, 900);
    EXPECT_EQ(scrollerCopy->getItems().size(), 1u);
}

TEST_F(WidgetTest, TabMovesToTheNextFieldOfTheScreenAndRoundToTheFirst) {
    Panel* form = place<Panel>({400, 300});
    TextField* fields[3];
    for (int i = 0; i < 3; ++i) {
        fields[i] = form->add(make<TextField>());
        fields[i]->setSize({300, 60});
        // Centres at 250, 150 and 50 keep fields 60 high apart, so a tap meets just one.
        fields[i]->setPosition(200, 250 - 100 * i);
    }
    tap(fields[1]);
    director().pressEditKey(EditKey::kTab);
    EXPECT_TRUE(fields[2]->isEditing());
    EXPECT_FALSE(fields[1]->isEditing());
    director().pressEditKey(EditKey::kTab);
    EXPECT_TRUE(fields[0]->isEditing());
    director().typeText("a");
    EXPECT_EQ(fields[0]->getText() + fields[1]->getText() + fields[2]->getText(), "a");
}
