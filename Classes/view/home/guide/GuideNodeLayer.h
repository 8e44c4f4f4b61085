#pragma once

#include <initializer_list>
#include <string>

#include "model/GuideIds.h"
#include "view/home/common/ScreenLayer.h"

/// The overlay of the home tutorial: it dims and blocks the window, lifts one widget (the target) above the veil, marks
/// it with a hand and says why to press it. What a step shows and stores is in GuideSteps.cpp. The overlay never moves
/// the tutorial on; the screen that owns the target does, with the static functions below:
///
///     GuideNodeLayer::showAt({guide::kTask1Open, guide::kTask2Open}, button);  // when the screen is built
///     GuideNodeLayer::advanceFrom({guide::kTask1Open, guide::kTask2Open});     // in the button's handler
///
/// They keep at most one overlay up, so a screen needs no pointer to it.
class GuideNodeLayer : public ScreenLayer {
public:
    using Ids = std::initializer_list<int>;

    /// The tag of the hand that marks a target.
    static constexpr int kHandTag = 10210;

    /// Whether the player's guide id is one of these.
    static bool isAt(Ids ids);
    /// Shows the step of the player's guide id in place of any other. The overlay goes on the running scene, or on
    /// `host`. A step that is a checkpoint may change the guide id.
    static void show(engine::Node* target, engine::Node* host = nullptr);
    /// show(), if the guide id is one of these; says whether it was.
    static bool showAt(Ids ids, engine::Node* target, engine::Node* host = nullptr);
    /// Shows the hint after a lost stage.
    static void showFailure(engine::Node* target);
    /// At guide id `from`: sets the id `to`, dismisses the overlay and gives true. Otherwise does nothing.
    static bool advance(int from, int to);
    /// advance() from any of these ids to the one after it.
    static bool advanceFrom(Ids ids);
    /// Removes the overlay, if there is one, and takes the hand and the lift off its target.
    static void dismiss();
    /// The overlay that is up, or null.
    static GuideNodeLayer* current();

    static engine::RefPtr<GuideNodeLayer> create() { return engine::make<GuideNodeLayer>(); }
    /// Fills the overlay with the step of the player's guide id; it stays empty when that id has no step.
    void setGuideNodeLayer(engine::Node* node);
    /// Fills the overlay with the hint after a lost stage, which cannot be skipped.
    void setGuideFailed(engine::Node* node);
    /// Null when nothing is marked.
    engine::Node* getTarget() const { return m_target.lock(); }
    /// Ends the whole home tutorial.
    void skipGuide();

    // A lighter form without a layout: a hand on a node or a rectangle, which a touch there removes. It works once the
    // overlay is given a touch mode.

    void setGuideNode(engine::Node* node, bool fromTallDesign);
    void setGuideNode2(engine::Rect rect);
    void setGuideLayer(const std::string& name);
    /// Moves a point of a design that is 1136 high to the window's height.
    static engine::Vec2 getWorldp(engine::Vec2 point);
    bool onTouchBegan(const engine::Touch& touch) override;
    /// The summon button leads the tutorial on by itself, so the overlay has nothing to do with its touches.
    void onTouchEventSummonBtn(engine::Widget* /*sender*/, engine::TouchEvent /*event*/) {}

private:
    static void present(GuideNodeLayer* overlay, engine::Node* host);

    bool loadHint(const std::string& file);
    void placeHint();
    void mark(engine::Node* node);
    void release(float targetGlobalZ);
    void onTouchBeganGuide();

    engine::WeakPtr<engine::Node> m_target;
    int m_savedGlobalZ = 0;
    bool m_skipping = false;
    engine::Rect m_highlight{};
};
