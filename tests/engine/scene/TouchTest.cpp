/*
 * Checks who gets a touch and what a release does. Touches are offered from the topmost node
 * downwards until one swallows them, and leftover nodes are asked only if nobody did. The first
 * tests use nodes that write a letter each, so the recorded string shows who was reached and in
 * what order. The later ones count taps on menu items and buttons, including touches that are
 * dragged away or cancelled.
 */
#include "engine/scene/Menu.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TouchTest : public EngineTest {
protected:
    /// Claims every touch and writes its letter down at the release.
    struct Toucher : Node {
        Toucher(std::string& record, char letter) : record(record), letter(letter) {}
        void onTouchEnded(const Touch&) override { record += letter; }
        // Refers to the fixture's string, so all the nodes of a test write into one record in the
        // order they are reached.
        std::string& record;
        char letter;
    };

    Node* add(Node& parent, char letter, TouchMode mode, int z = 0) {
        Node* node = parent.add(make<Toucher>(m_record, letter), z);
        node->setTouchMode(mode);
        return node;
    }

    std::string touched(Vec2 location = {10, 10}) {
        tap(location);
        // Empties the record as it returns it, so each tap is judged alone.
        return std::exchange(m_record, {});
    }

    std::string m_record;
};

TEST_F(TouchTest, GoesTopDownUntilSwallowedAndToLeftoverNodesLast) {
    // In spite of its high z this node comes last: it hears nothing while the bottom node swallows
    // the touch, and it hears it once that node is hidden.
    add(scene(), 'h', TouchMode::kLeftover, 9);
    Node* bottom = add(scene(), 'a', TouchMode::kSwallow);
    add(scene(), 'b', TouchMode::kShare);
    EXPECT_EQ(touched(), "ba");
    bottom->setVisible(false);
    EXPECT_EQ(touched(), "bh");
}

TEST_F(TouchTest, ALiftedNodeComesFirstWithItsChildrenAndLeavesItsClip) {
    Node* list = scene().add(Node::create());
    list->setContentSize({5, 5});
    list->setClipsChildren(true);
    Node* row = list->add(Node::create());
    add(*row, 'r', TouchMode::kSwallow);
    // The tap at (10, 10) is outside the 5 by 5 clip of the list, so the row's child can't get it.
    EXPECT_EQ(touched(), "");
    add(scene(), 'v', TouchMode::kSwallow, 200);
    EXPECT_EQ(touched({2, 2}), "v");
    // Global z outranks the local z of 200 that won before. It lifts the row's child too and takes
    // both out of the clip.
    row->setGlobalZ(200);
    EXPECT_EQ(touched(), "r");
}

TEST_F(TouchTest, AMenuItemActsOnAReleaseInsideAlsoInAPausedSceneAndMayRemoveItself) {
    const auto look = Node::create();
    look->setContentSize({80, 80});
    int taps = 0;
    // Declared ahead of the menu because the closure captures it by reference and is built before
    // the menu exists.
    Menu* menu = nullptr;
    menu = scene().add(Menu::create({MenuItem::create(look, nullptr, [&] {
        menu->removeFromParent();
        ++taps;
    })}));
    scene().pause();
    const Vec2 centre = windowSize().centre();
    // The press is on the item but the release isn't, so nothing is tapped.
    drag(centre, {0, 0});
    EXPECT_EQ(taps, 0);
    tap(centre);
    // The first tap removed the menu from inside its own callback, so the second finds no item.
    tap(centre);
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchTest, ACancelledTouchLetsGoOfItsButtonsAndTapsNothing) {
    const auto look = Node::create();
    look->setContentSize({80, 80});
    int taps = 0;
    Menu* menu = scene().add(Menu::create({MenuItem::create(look, nullptr, [&] { ++taps; })}));
    struct Button : Widget {
        using Widget::isHeld;
    };
    Button* button = scene().add(make<Button>());
    button->setSize({80, 80});
    button->setPosition(100, 100);
    button->setOnTap([&] { ++taps; });
    const Vec2 centre = windowSize().centre();

    director().touchBegan(centre);
    // A held item shows it by its scale. Cancelling must restore the scale, and the release that
    // follows must find nothing left to tap.
    EXPECT_NE(look->getScaleX(), 1);
    director().cancelTouch();
    EXPECT_EQ(look->getScaleX(), 1);
    director().touchEnded(centre);

    director().touchBegan({100, 100});
    EXPECT_TRUE(button->isHeld());
    director().touchBegan({600, 900});  // another finger takes over
    EXPECT_FALSE(button->isHeld());
    // This release is inside the button, but the second touch has already cancelled the first, so
    // it mustn't count as a tap.
    director().touchEnded({100, 100});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(menu->isRunning());
}

}  // namespace
