/*
 * Shows one hint of the home tutorial at a time and moves the player's guide id on. The static
 * functions compare the id, take down the old overlay and put up a new one, which a weak pointer
 * remembers. Filling an overlay loads the step's layout, stores its checkpoint and then marks the
 * target with a lift, a hand and a hint that keeps following it. release() has to undo that
 * marking, because the target belongs to another screen and can outlive the overlay.
 */
#include "view/home/guide/GuideNodeLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "network/Network.h"
#include "view/EffectNames.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/guide/GuideSteps.h"

using namespace engine;

namespace {

// Global z orders; the hint's is its local one too.
constexpr int kHighlightZ = 51;
constexpr int kHintZ = 100;
// The stacking rests on these values keeping their order: veil 100, target 200, hint card 200.5,
// hand 201, skip button 300.
constexpr int kTargetZ = 200;
/// Above whatever hangs on the lifted target, such as the path that leaves a stage's button.
constexpr float kHintCardZ = 200.5f;
constexpr int kHandZ = 201;
constexpr int kSkipButtonZ = 300;

constexpr float kSkipDelay = 0.1f;
constexpr float kTallDesignHeight = 1136;
// Between the target and the hint; the hand needs room below.
constexpr float kGapAbove = 16;
constexpr float kGapBelow = 64;
constexpr const char* kHintPlace = "hintPlace";

// Weak, so the host owns the overlay and this turns null by itself when the host goes.
WeakPtr<GuideNodeLayer> g_current;

int guideId() {
    return player().getGuidID();
}

void storeProgress(int id) {
    // The request takes no argument, so the id has to be set before it is made.
    player().setGuidID(id);
    Network::getInstance()->do_SetGuide_Req();
}

// With the player at 12 and a storedId of 15, kAdvancing stores 15 and stays there, kResume stores
// 12, and kLookAhead puts 15 in place for the request and then returns the player to 12.
void passCheckpoint(const GuideStep& step) {
    const int shownId = guideId();
    switch (step.checkpoint) {
        case GuideStep::Checkpoint::kNone: return;
        case GuideStep::Checkpoint::kAdvancing: return storeProgress(step.storedId);
        case GuideStep::Checkpoint::kResume: return storeProgress(shownId);
        case GuideStep::Checkpoint::kLookAhead: storeProgress(step.storedId); return player().setGuidID(shownId);
    }
}

SkeletonNode* addHand(Node* parent) {
    return MySpineHelper::addCentred(parent, "click", effects::kWait, true);
}

}  // namespace

bool GuideNodeLayer::isAt(Ids ids) {
    return std::ranges::count(ids, guideId()) > 0;
}

void GuideNodeLayer::show(Node* target, Node* host) {
    // Has to come before the new overlay is filled. Both may mark the same node, and a later
    // release would take away the new hand and lift.
    dismiss();
    const RefPtr<GuideNodeLayer> overlay = create();
    overlay->setGuideNodeLayer(target);
    present(overlay, host);
}

bool GuideNodeLayer::showAt(Ids ids, Node* target, Node* host) {
    if (!isAt(ids)) return false;
    show(target, host);
    return true;
}

void GuideNodeLayer::showFailure(Node* target) {
    dismiss();
    const RefPtr<GuideNodeLayer> overlay = create();
    overlay->setGuideFailed(target);
    present(overlay, nullptr);
}

void GuideNodeLayer::present(GuideNodeLayer* overlay, Node* host) {
    if (!host) host = runningScene();
    // An overlay without a layout has marked nothing, so dropping it here leaves the target as it
    // was.
    if (!host || !overlay->layout()) return;
    host->addChild(overlay, home_z::kGuide);
    g_current = overlay;
}

// Sends nothing to the server itself; that is left to the checkpoints of the steps shown later.
bool GuideNodeLayer::advance(int from, int to) {
    if (guideId() != from) return false;
    player().setGuidID(to);
    dismiss();
    return true;
}

bool GuideNodeLayer::advanceFrom(Ids ids) {
    // With ids 3 and 7, a player at 7 moves to 8, while one at 5 stays and the overlay is left up.
    return isAt(ids) && advance(guideId(), guideId() + 1);
}

void GuideNodeLayer::dismiss() {
    // Global z 0 puts the target back into the ordinary drawing order; only skipGuide() restores
    // the saved value.
    if (const RefPtr<GuideNodeLayer> overlay = g_current.lock()) overlay->release(0);
    g_current.reset();
}

GuideNodeLayer* GuideNodeLayer::current() {
    GuideNodeLayer* overlay = g_current.lock();
    // An overlay that has been closed may still be referenced somewhere, so being alive is not
    // enough.
    return overlay && overlay->isOpen() ? overlay : nullptr;
}

void GuideNodeLayer::setGuideNodeLayer(Node* node) {
    const int id = guideId();
    log("guideid.........[%d]", id);
    const GuideStep* step = GuideStep::find(id, player().getOldGuideID());
    if (!step || !loadHint(step->layout)) return;
    // Comes after the layout has loaded, so a step that cannot be shown stores no progress.
    passCheckpoint(*step);
    if (Widget* skipButton = layout()->tryFind("m_skipBtn")) {
        skipButton->setGlobalZ(kSkipButtonZ);
        onTap(skipButton, TapSound::kNone, [this] { onTouchBeganGuide(); });
    }
    mark(node);
}

void GuideNodeLayer::setGuideFailed(Node* node) {
    log("guideid failed.........[%d]", guideId());
    if (loadHint("G_guide_7_Layer.json")) mark(node);
}

bool GuideNodeLayer::loadHint(const std::string& file) {
    setName("guide");
    if (!loadLayout(file, kHintZ)) return false;
    layout()->setGlobalZ(kHintZ);
    if (Widget* card = layout()->tryFind("guideHint")) card->setGlobalZ(kHintCardZ);
    return true;
}

void GuideNodeLayer::mark(Node* node) {
    m_target = node;
    // Must be read before the next line overwrites it.
    m_savedGlobalZ = static_cast<int>(node->getGlobalZ());
    node->setGlobalZ(kTargetZ);
    // As a child of the target the hand moves along with it. Its tag is how release() finds it
    // again.
    SkeletonNode* hand = addHand(node);
    hand->setGlobalZ(kHandZ);
    hand->setTag(kHandTag);
    if (const Widget* turn = layout()->tryFind("handTurn")) hand->setRotation(turn->getRotation());

    // The target may yet be placed, scrolled or popped in.
    placeHint();
    schedule("placeHint", 0, [this](float) { placeHint(); });
}

/// One layout serves many targets, so its hint goes below the target, where it hides no dialog's text, or above
/// when there is no room. A "hintPlace" beside the target, or else in the hint's layout, overrules that.
void GuideNodeLayer::placeHint() {
    const RefPtr<Node> target = m_target.lock();
    Widget* hint = layout()->tryFind("guideHint");
    if (!target || !hint) return;
    const Node* place = target->getParent() ? target->getParent()->getChildByName(kHintPlace) : nullptr;
    if (!place) place = layout()->tryFind(kHintPlace);
    // Only the height of the place counts; the hint keeps its own x.
    if (place) return hint->setPositionY(place->getWorldPosition().y);

    const Size size = target->getContentSize();
    const float height = hint->getContentSize().height;
    const float above = target->toWorld(size.at(0.5f, 1)).y + kGapAbove + height / 2;
    const float below = target->toWorld(size.at(0.5f, 0)).y - kGapBelow - height / 2;
    // For a hint 100 high and a target whose bottom is at 300, below is 300 - 64 - 50 = 186, which
    // fits. With the bottom at 150 it is 36, less than half the hint, so the hint would leave the
    // window and goes above instead.
    hint->setPositionY(below >= height / 2 ? below : above);
}

void GuideNodeLayer::release(float targetGlobalZ) {
    if (const RefPtr<Node> target = m_target.lock()) {
        target->removeChildByTag(kHandTag);
        target->setGlobalZ(targetGlobalZ);
    }
    // Makes a second release harmless: when skipGuide() goes on to dismiss() this same overlay,
    // the global z just restored is not overwritten with 0.
    m_target.reset();
    close();
}

void GuideNodeLayer::onTouchBeganGuide() {
    // Only the first tap counts. The reference captured below keeps the overlay alive through the
    // delay, even if it is dismissed meanwhile.
    if (std::exchange(m_skipping, true)) return;
    runningScene()->after(kSkipDelay, [overlay = RefPtr<GuideNodeLayer>(this)] { overlay->skipGuide(); });
}

void GuideNodeLayer::skipGuide() {
    storeProgress(guide::kFinished);
    release(static_cast<float>(m_savedGlobalZ));
    // A press on the target during the delay has put the next step up.
    dismiss();
}

void GuideNodeLayer::setGuideNode(Node* node, bool fromTallDesign) {
    const Vec2 centre = fromTallDesign ? getWorldp(node->getWorldPosition()) : node->getWorldPosition();
    const Size size = node->getContentSize();
    // Takes the world position as the node's middle: a node of 80 by 40 at (200, 300) gives a
    // rectangle starting at (160, 280).
    m_highlight = {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    addHand(node);
}

void GuideNodeLayer::setGuideNode2(Rect rect) {
    m_highlight = rect;
    // No node is given, so the hand hangs on the overlay itself, at the middle of the rectangle's
    // lower edge.
    addHand(this)->setPosition(rect.x + rect.width / 2, rect.y);
    setGlobalZ(kHighlightZ);
}

void GuideNodeLayer::setGuideLayer(const std::string& name) {
    log("layer [%s]", name.c_str());
}

Vec2 GuideNodeLayer::getWorldp(Vec2 point) {
    // Keeps the distance to the top edge: in a window 1280 high, y 1000 becomes 1144, which is 136
    // below the top in both.
    return {point.x, point.y + windowSize().height - kTallDesignHeight};
}

bool GuideNodeLayer::onTouchBegan(const Touch& touch) {
    log("Point [%f, %f]", touch.location.x, touch.location.y);
    if (m_highlight.contains(touch.location)) {
        log("GuideLayer onTouchBegan");
        close();
    }
    // Also true for a touch outside the highlight, which leaves the overlay up.
    return true;
}
