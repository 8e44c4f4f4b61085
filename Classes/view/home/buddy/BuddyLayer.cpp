/*
 * Wires the buddy home screen and keeps its slot cards and signs in step with the player's data.
 * The table kSlots links each colour to its card and choose button, and loadUI and both refreshes
 * walk it. Changes made on other screens arrive as events, which repaint the cards, turn on signs
 * or move the tutorial's pointer. On the way out, leave sends the slots' marks to the server.
 */
#include "view/home/buddy/BuddyLayer.h"

#include <algorithm>
#include <map>

#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "view/home/buddy/BuddyChooseLayer.h"
#include "view/home/buddy/BuddyCompoundLayer.h"
#include "view/home/buddy/BuddyEvents.h"
#include "view/home/buddy/BuddyListLayer.h"
#include "view/home/buddy/BuddySlots.h"
#include "view/home/buddy/SummonBuddyLayer.h"
#include "view/home/guide/GuideNodeLayer.h"

using namespace engine;

namespace {

struct SlotWidgets {
    const char* card;
    const char* chooseButton;
};
const std::map<int, SlotWidgets> kSlots{
    {buddy::kRed, {"m_buddyRedBgImg", "m_chooseBuddyRedBtn"}},
    {buddy::kYellow, {"m_buddyYellowBgImg", "m_chooseBuddyYellowBtn"}},
    {buddy::kBlue, {"m_buddyBlueBgImg", "m_chooseBuddyBlueBtn"}},
};

constexpr const char* kSignName = "newBuddySign";
/// From a choose button's top-right corner.
constexpr Vec2 kSignOffset{-2, -10};

// The sign is a child of its button and is found again by name. It starts hidden, until
// refreshNewBuddySign finds a new buddy of that colour.
void addSign(Widget* button) {
    Image* sign = button->add(Image::create("partnerUI/cut/newBuddySign.png"));
    sign->setName(kSignName);
    sign->setPosition(button->getContentSize().at(1, 1) + kSignOffset);
    sign->setMotion(Motion::kPulse);
    sign->setVisible(false);
}

}  // namespace

bool BuddyLayer::loadUI() {
    if (!loadLayout("BuddyLayer.json")) return false;
    onTap("m_getBuddyBtn", [this] { openSummon(); });
    onTap("m_buddyListBtn", [this] { open(BuddyListLayer::create()); });
    onTap("m_buddyCompoundBtn", [this] { open(BuddyCompoundLayer::create()); });
    onTap("m_backButtonBtn", TapSound::kClose, [this] { leave(); });
    for (const auto& [color, widgets] : kSlots) {
        // The colour is copied into the handler, which outlives this loop.
        onTap(widgets.chooseButton, [this, picked = color] { openPicker(picked); });
        addSign(find(widgets.chooseButton));
    }
    MyUIHelper::loadBuddyBgParticle(find("m_layerBgImg"));

    listen(player_event::kEquipBuddy, [this] { refreshEquipBuddy(); });
    listen(player_event::kGuide, [this] { setGuide(); });
    setGuide();
    return true;
}

void BuddyLayer::onEnter() {
    refreshNewBuddySign();
    listen(buddy_event::kNewBuddySign, [this] { refreshNewBuddySign(); });
    refreshEquipBuddy();
}

void BuddyLayer::refreshEquipBuddy() {
    for (const auto& [color, widgets] : kSlots) {
        const int mark = buddy_slot::markOf(color);
        // An empty slot has mark 0 and is not looked up; its id and level stay 0, and the 0 id
        // brings up the emptySlot picture below.
        const int id = mark != 0 ? MyUIHelper::getBuddyIdByMark(mark) : 0;
        const int level = mark != 0 ? MyUIHelper::getBuddyLevelByMark(mark) : 0;
        Widget* card = find(widgets.card);
        MyUIHelper::seekBuddyImgById(id, level, card, true, mark != 0);
        card->find("emptySlot")->setVisible(id == 0);
    }
}

void BuddyLayer::refreshNewBuddySign() {
    MyUIHelper::collatingBuddyList();
    for (const auto& [color, widgets] : kSlots) {
        // One buddy with isNew among those that fit the slot is enough.
        if (std::ranges::any_of(buddy_slot::candidates(color), [](const auto& buddy) { return buddy->isNew; })) {
            find(widgets.chooseButton)->find(kSignName)->setVisible(true);
        }
    }
}

void BuddyLayer::setGuide() {
    // A tutorial that resumes after its summon goes straight to equipping.
    const bool summoned = player().getOldGuideID() == guide::kEquipBuddy;
    // One tutorial step, kGetBuddy, can point at either button, which is why openSummon and
    // openPicker both advance from it.
    GuideNodeLayer::showAt({guide::kGetBuddy}, find(summoned ? "m_chooseBuddyRedBtn" : "m_getBuddyBtn"));
    GuideNodeLayer::showAt({guide::kLeaveBuddies}, find("m_backButtonBtn"));
}

void BuddyLayer::openSummon() {
    GuideNodeLayer::advance(guide::kGetBuddy, guide::kSummonBuddy);
    open(SummonBuddyLayer::create());
}

void BuddyLayer::openPicker(int color) {
    // Only red moves the tutorial on, as setGuide points at no other colour's choose button.
    if (color == buddy::kRed) GuideNodeLayer::advance(guide::kGetBuddy, guide::kChooseBuddy);
    open(BuddyChooseLayer::create(buddy_slot::candidates(color), color));
    // at() throws for a colour without an entry; the colours that get here are the keys of kSlots
    // itself.
    find(kSlots.at(color).chooseButton)->find(kSignName)->setVisible(false);
}

void BuddyLayer::leave() {
    // The handler captures nothing of this screen, so the reply may come after close().
    buddy_slot::report([](const AckInfo& ack) {
        if (!ack.succeeded()) logRefusal("EquipCard", ack);
    });
    // The guide event goes out only if advance returns true, the equip event below on every leave.
    if (GuideNodeLayer::advance(guide::kLeaveBuddies, guide::kStage5Start)) Events::post(player_event::kGuide);
    close();
    Events::post(player_event::kEquipBuddy);
}
