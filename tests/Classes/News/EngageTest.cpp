/*
 * Checks cEngage, a veil that darkens the window except for a hole shaped by a picture, and that
 * keeps touches from what lies below. A white page under the veil makes both visible: pixels read
 * through lightAt tell shade from hole, and the page's tap handler tells when a touch got past.
 */
#include "News/cEngage.h"
#include "engine/ui/Panel.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

class EngageTest : public GameTest {
protected:
    static constexpr int kClear = 255;
    // The veil leaves the white page a fifth of its light, 255 / 5 = 51.
    static constexpr int kShaded = 51;

    EngageTest() {
        // The member veil is already in the scene when this body runs, so the page needs the order
        // -1 to lie below it.
        Panel* page = scene().add(Panel::create(), -1);
        page->setSize(windowSize());
        page->setPosition(windowSize().centre());
        page->setFill(kWhite);
        page->setOnTap([this] { presses += "page "; });
    }
    /// The hole is a rounded square of 116.
    void build() {
        veil->create(windowSize(), {100, 200}, "tour_hole_tile.png", [this](Widget*) { presses += "hole "; });
    }
    int lightAt(Vec2 point) { return pixelAt(point).g; }

    cEngage* veil = scene().add(make<cEngage>());
    std::string presses;
};

TEST_F(EngageTest, TheHoleHasThePicturesShapeAndFollowsEveryChange) {
    build();
    EXPECT_EQ(lightAt({158, 258}), kClear);
    EXPECT_NEAR(lightAt({102, 202}), kShaded, 1) << "the picture's clear corner";
    EXPECT_NEAR(lightAt({630, 950}), kShaded, 1);

    veil->setPoint({20, 600});
    EXPECT_NEAR(lightAt({158, 258}), kShaded, 1);
    EXPECT_NEAR(lightAt({300, 660}), kShaded, 1);
    veil->setBlendImage("tour_hole_wide.png");
    EXPECT_EQ(lightAt({300, 660}), kClear);
    veil->setScaling(0.5f, 2);
    // Half the width ends short of x = 300, and twice the height reaches y = 850.
    EXPECT_NEAR(lightAt({300, 660}), kShaded, 1);
    EXPECT_EQ(lightAt({120, 850}), kClear);
    tap({120, 850});
    EXPECT_EQ(presses, "hole ");
}

TEST_F(EngageTest, TakesEveryTouchWhileShownAndReportsThoseOnTheHole) {
    build();
    tap({158, 258});
    tap({600, 900});
    veil->setCallback([this](Widget*) { presses += "other "; });
    veil->setBlendImage("tour_hole_wide.png");
    tap({158, 258});
    veil->SetVisible(false);
    tap({158, 258});
    // The tap at (600, 900) leaves no entry, since the veil swallowed it; the last tap reaches the
    // page because the veil is hidden.
    EXPECT_EQ(presses, "hole other page ");
}

TEST_F(EngageTest, NothingChangesBeforeItIsBuilt) {
    EXPECT_FALSE(veil->setPoint({5, 5}));
    EXPECT_FALSE(veil->setScaling(2, 2));
    EXPECT_FALSE(veil->setCallback({}));
    EXPECT_FALSE(veil->setBlendImage("tour_hole_tile.png"));
    EXPECT_EQ(veil->getHand(), nullptr);
    EXPECT_EQ(veil->getScaling(), Vec2(1, 1));
}

}  // namespace
