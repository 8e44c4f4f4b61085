/*
 * Runs the screen that fuses two like buddies into one of the next level. The picker announces a
 * choice by an event, onChooseBuddy copies the pair into m_left and m_right, and fuse checks it
 * and sends it to the server. A successful reply trades the buddies, empties the inputs and starts
 * an animation in three parts, whose end events update the pictures. While m_resultShown is set,
 * the next tap on the panel, an input or the fuse button only clears the result.
 */
#include "view/home/buddy/BuddyCompoundLayer.h"

#include <map>

#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "model/TaskIds.h"
#include "network/Network.h"
#include "util/SummonBuddyInfo.h"
#include "view/home/buddy/BigBuddyLayer.h"
#include "view/home/buddy/BuddyEvents.h"
#include "view/home/buddy/BuddySlots.h"
#include "view/home/buddy/BuddyTrade.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/WidgetHelpers.h"

using namespace engine;

namespace {

struct PlaceWidgets {
    const char* image;
    const char* lookButton;
    const char* stars;
    const char* hint;  ///< Shown while the place is empty.
};
// refreshBuddyImg looks places up with at, which throws for a missing key, so each BuddyType it is
// given needs an entry here.
const std::map<BuddyType, PlaceWidgets> kPlaces{
    {BuddyType::kLeft, {"m_buddyLeftImg", "m_buddyLeftLookBtn", "m_leftStarPgb", "m_tipLeftImg"}},
    {BuddyType::kRight, {"m_buddyRightImg", "m_buddyRightLookBtn", "m_rightStarPgb", "m_tipRightImg"}},
    {BuddyType::kResult, {"m_buddyCompoundImg", "m_buddyLookBtn", "m_compoundStarPgb", "resultHint"}},
};

/// The three parts of the animation each have a track, which tells the end listener which part is over.
enum FuseTrack { kAbsorbTrack = 1, kMergeTrack = 2, kRevealTrack = 3 };
/// From the centre of the frame.
constexpr Vec2 kFusionEffectOffset{0, 135};

// A fusion counts once for the general task, and once more for the strong-buddy task if the result
// reaches kStrongBuddyLevel.
void countForTasks(int resultLevel) {
    player().checkCurTask(1, task::kStudyFusion, task::kEnd);
    if (resultLevel >= task::kStrongBuddyLevel) player().checkCurTask(1, task::kStudyStrongBuddy, task::kEnd);
}

}  // namespace

bool BuddyCompoundLayer::loadUI() {
    if (!loadLayout("BuddyCompoundLayer.json")) return false;
    find("m_parentPal")->setOnTap([this] { dismissResult(); });
    find("m_buddyLeftImg")->setOnTap([this] { touchEventChooseImg(ListType::kLeft); });
    find("m_buddyRightImg")->setOnTap([this] { touchEventChooseImg(ListType::kRight); });
    onTap("m_compoundBtn", [this] { fuse(); });
    onTap("m_backButtonBtn", TapSound::kClose, [this] { leave(); });
    // Copies the key into the handler, so each look button keeps its own place after the loop has
    // moved on.
    for (const auto& [place, widgets] : kPlaces) onTap(widgets.lookButton, [this, looked = place] { look(looked); });
    listen(buddy_event::kPairChosen, [this] { onChooseBuddy(); });
    return true;
}

void BuddyCompoundLayer::onEnter() {
    initVariate();
    initState();
    loadSpine();
    // The server refuses to fuse what it takes to be equipped.
    buddy_slot::report();
}

// One picker serves the whole visit. A choice just hides it, so it keeps its state for the next
// one, and leave closes it.
void BuddyCompoundLayer::initVariate() {
    m_picker = CompoundBuddyListLayer::create();
    open(m_picker);
}

void BuddyCompoundLayer::initState() {
    for (const auto& place : kPlaces) refreshBuddyImg(place.first);
}

// The effect stays hidden between fusions. Its end listener is what carries a fusion from one part
// to the next.
void BuddyCompoundLayer::loadSpine() {
    Widget* frame = find("frameBgImg");
    m_fusionEffect = frame->add(SkeletonNode::create("petfuse"), 1);
    m_fusionEffect->setPosition(frame->getContentSize().centre() + kFusionEffectOffset);
    m_fusionEffect->setEndListener([this](int track) { onFuseAnimationEnd(track); });
    m_fusionEffect->setVisible(false);
}

// The inputs come from the chosen items and the result from m_result, so a picture changes only
// when refreshBuddyImg is called after the data did. An empty input gives a default Face, which
// the callers treat as no buddy.
BuddyCompoundLayer::Face BuddyCompoundLayer::faceAt(BuddyType place) const {
    if (place == BuddyType::kResult) return m_result;
    const RefPtr<BuddyListItem>& input = place == BuddyType::kLeft ? m_left : m_right;
    return input ? Face{input->buddyid, input->level} : Face{};
}

void BuddyCompoundLayer::refreshBuddyImg(BuddyType place) {
    const PlaceWidgets& widgets = kPlaces.at(place);
    const Face face = faceAt(place);
    const bool filled = face.id >= buddy::kFirstId;
    setShown(widgets.hint, !filled);
    setBuddyImg(find(widgets.image), find<Button>(widgets.lookButton), face.id);
    MyUIHelper::setLevelStar(face.id, face.level, find<LoadingBar>(widgets.stars));
    setShown(widgets.stars, filled);
}

// The old picture is removed before the id is checked, so an emptied place is cleared as well and
// its look button disabled.
void BuddyCompoundLayer::setBuddyImg(Widget* image, Button* lookButton, int id) {
    image->removeAllChildren();
    if (id < buddy::kFirstId) return MyButton::setClickedDisabled(lookButton);
    MyUIHelper::addBuddySpine(image, id, 1);
    MyButton::setClickedNormal(lookButton);
}

// Does nothing until both inputs are chosen. Two buddies of level 2 show the price for level 2;
// levels 2 and 3 hide the price. Only levels are compared here, so a price can be on view for a
// pair that fuse then refuses as no twins.
void BuddyCompoundLayer::setCompoundCost() {
    if (!m_left || !m_right) return;
    const int level = m_left->level;
    const bool priced = level > 0 && level == m_right->level;
    setShown("m_costBgImg", priced);
    if (!priced) return;
    const SummonBuddyInfo& prices = *SummonBuddyInfo::getInstance();
    const int costType = prices.getCompoundCostType(level);
    // Any other cost type keeps the icon that is there, while the amount is still updated.
    if (costType == asset::kCoin || costType == asset::kDiamond) setPicture("m_costImg", assetIcon(costType));
    setNumber("m_costNumLab", prices.getCompoundCostNum(level));
}

void BuddyCompoundLayer::showCaption(bool obtained) {
    setShown("m_compoundLabImg", !obtained);
    setShown("m_getImg", obtained);
}

// The first tap after a fusion just clears the result; it takes a second one to open the picker.
void BuddyCompoundLayer::touchEventChooseImg(ListType side) {
    if (dismissResult() || !m_picker) return;
    m_picker->setVisible(true);
    m_picker->setBuddyListType(side);
}

// Reads both sides again, whichever was tapped, because the picker holds the pair as a whole.
void BuddyCompoundLayer::onChooseBuddy() {
    m_picker->setVisible(false);
    m_left = m_picker->getLeftBuddyItem();
    m_right = m_picker->getRightBuddyItem();
    refreshBuddyImg(BuddyType::kLeft);
    refreshBuddyImg(BuddyType::kRight);
    setCompoundCost();
}

void BuddyCompoundLayer::look(BuddyType place) {
    const Face face = faceAt(place);
    if (face.id != 0) BigBuddyLayer::getInstance()->showBigBuddy(face.id, face.level, false);
}

void BuddyCompoundLayer::fuse() {
    if (dismissResult()) return;
    if (!m_left || !m_right) return MyUIHelper::TextTipsByStringInfo("chooseBuddy_null");
    // The result is one level up, so the inputs may be at most kMaxLevel - 1; level 0 is refused
    // too. An unequal pair gets the same message as one that cannot grow.
    const bool canGrow = m_left->level >= 1 && m_left->level < buddy::kMaxLevel;
    if (!canGrow || !BuddyGridLayer::isTwin(*m_left, *m_right)) {
        return MyUIHelper::TextTipsByStringInfo("buddyLevel_different");
    }
    sendPair();
}

// The reply handler holds its own copies and does not use the screen directly. Just showResult is
// tied to the screen being open; the trade and the task count go through even after it has closed.
// Two buddies of level 2 give a result of level 3, worked out before sending.
void BuddyCompoundLayer::sendPair() {
    // By the time of the reply the inputs may have changed, or the screen have closed.
    const MyUIHelper::Buddies pair{m_left, m_right};
    const Face result{m_left->buddyid, m_left->level + 1};
    const auto showResult = whileOpen([this, result] { onComposeCardAck(result); });
    const auto onReply = [pair, result, showResult](const AckInfo& ack) {
        // A refusal is only logged: the player's buddies, the inputs and the screen stay as they
        // were.
        if (!ack.succeeded()) return logRefusal("ComposeCard", ack);
        // Must come before showResult, which has the picker rebuild its list from the player's
        // buddies.
        applyBuddyTrade(pair);
        showResult();
        countForTasks(result.level);
    };
    Network::getInstance()->do_ComposeCard_Req(m_left->mark, m_right->mark, onReply);
}

// The inputs are emptied at once, but their pictures stay until the absorbing part of the
// animation ends. m_resultShown is not set yet either, so taps during the first two parts do not
// clear the result.
void BuddyCompoundLayer::onComposeCardAck(Face result) {
    m_result = result;
    ++m_fusionCount;
    m_left = nullptr;
    m_right = nullptr;
    setShown("m_costBgImg", false);
    showCaption(true);
    m_picker->refreshMyBuddyList();
    showSpine();
}

void BuddyCompoundLayer::showSpine() {
    m_fusionEffect->setVisible(true);
    m_fusionEffect->setAnimation(kAbsorbTrack, "EffectIn1", false);
}

// Each part starts the next on a track of its own number. The inputs vanish after the first, the
// result appears and can be dismissed after the second, and the effect is hidden after the third.
void BuddyCompoundLayer::onFuseAnimationEnd(int track) {
    switch (track) {
        case kAbsorbTrack:
            refreshBuddyImg(BuddyType::kLeft);
            refreshBuddyImg(BuddyType::kRight);
            return m_fusionEffect->setAnimation(kMergeTrack, "EffectIn2", false);
        case kMergeTrack:
            refreshBuddyImg(BuddyType::kResult);
            m_resultShown = true;
            return m_fusionEffect->setAnimation(kRevealTrack, "EffectIn3", false);
        case kRevealTrack: return m_fusionEffect->setVisible(false);
        default: return;
    }
}

// Returns true if a result was on view, which tells the caller that the tap is used up. m_result
// has to be emptied before the refresh, which draws from it.
bool BuddyCompoundLayer::dismissResult() {
    if (!m_resultShown) return false;
    m_result = {};
    m_resultShown = false;
    refreshBuddyImg(BuddyType::kResult);
    showCaption(false);
    return true;
}

// The event goes out only if at least one fusion succeeded during this visit. The picker was
// opened separately, so it has to be closed separately.
void BuddyCompoundLayer::leave() {
    if (m_fusionCount > 0) Events::post(buddy_event::kNewBuddySign);
    if (m_picker) m_picker->close();
    close();
}
