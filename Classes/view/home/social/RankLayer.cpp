/*
 * Shows two paged rankings cloned from one row template and runs the cool-downs of gifts to
 * friends. Entering requests both rankings. The friend reply collects the running cool-downs,
 * builds the rows and starts a tick each second; world rows are built when their tab is opened
 * while it has none. m_coolDowns ties a waiting friend to the row, once built, so that the tick
 * can count down and redraw the button. The gift switch stays local until the screen is left.
 */
#include "view/home/social/RankLayer.h"

#include "model/Player.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/StringInfo.h"
#include "util/TimeUnits.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/TipLayer.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/social/PersonalInfoLayer.h"
#include "view/home/social/PlayerRow.h"

using namespace engine;

namespace {

/// The values of FriendListItem::sendPower.
enum SendState { kCanGift = 0, kCoolingDown = 1, kTakesNoGifts = 2, kOwnRow = 3 };
/// The values of FriendListItem::scoreType.
enum ScoreType { kDigitScore = 0, kTextScore = 1 };

constexpr int kWorldRankType = 1;
constexpr int kGiftCoolDown = kSecondsPerHour;
constexpr float kTickSeconds = 1;

void showRanked(Widget* row, const FriendListItem& item, int place, player_row::Card card) {
    player_row::showPlace(row, place);
    player_row::openCardOnTap(row->find("rankListHeadImg"), item.userName, card);
    row->find<TextWidget>("rankListNameLab")->setText(item.nickname);
    // The two score types have a label each. Any other type falls to the digit label, which is
    // then hidden.
    auto* score = row->find<TextWidget>(item.scoreType == kTextScore ? "rankListScore2Lab" : "rankListScoreLabA");
    score->setNumber(item.weekScore);
    score->setVisible(item.scoreType == kDigitScore || item.scoreType == kTextScore);
    row->find("rankListScore2tipLab")->setVisible(item.scoreType == kTextScore);
}

void markAsOwn(Widget* row) {
    row->find<Image>("m_rankListFrame2Img")->setPicture(player_row::kOwnFrame);
}

void fillWorldRow(Widget* row, const RefPtr<FriendListItem>& item, int place) {
    showRanked(row, *item, place, player_row::Card::kPlain);
    if (item->userName != player().getUserName()) return;
    markAsOwn(row);
    // The rank from the player model replaces the position in the list. showNumber leaves medals
    // alone, so within the first three places the number is written to a hidden label.
    player_row::showNumber(row, player().getMyRank());
}

/// Shows the gift button: ready, or locked for that many seconds more.
void showGiftButton(Widget* row, std::optional<int> lockedFor) {
    Button* button = row->find<Button>("presentBtn");
    button->setVisible(true);
    // A locked button stays visible but cannot be pressed, with the time left beside it.
    MyButton::setOnPressEnable(button, !lockedFor);
    auto* label = row->find<TextWidget>("delayTimeLab");
    label->setVisible(lockedFor.has_value());
    if (lockedFor) label->setText(RankLayer::convertToTimeString(*lockedFor));
}

}  // namespace

bool RankLayer::loadUI() {
    if (!loadLayout("RankLayer.json")) return false;
    const Widget* row = find("m_rankListFrameImg");
    // The friend list has a note for the time before its first page but none for being empty; the
    // world list has it the other way round.
    m_friends.attach({find<ListView>("m_friendRankListLvp"), row, &player().getFriendRankList(), &m_spinner, nullptr,
                      std::bind_front(&RankLayer::fillFriendRow, this), find("awaitFriendRankPal")});
    m_world.attach({find<ListView>("m_worldRankListLvp"), row, &player().getWorldRankList(), &m_spinner,
                    find("noWorldRankPal"), fillWorldRow});
    onTap("m_friendRankBtn", TapSound::kPage, [this] { showTab(RankType::kFriends); });
    onTap("m_worldRankBtn", TapSound::kPage, [this] { showTab(RankType::kWorld); });
    onTap("m_backButtonBtn", TapSound::kClose, [this] { leave(); });
    listen(PersonalInfoLayer::kFriendRemoved, [this](const Event& event) { delFriend(event.get<std::string>()); });
    MyUIHelper::loadBuddyBgParticle(find("m_rankBgImg"));
    return true;
}

void RankLayer::onEnter() {
    Network::getInstance()->do_FriendRanklist_Req(whileOpen([this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("FriendRank", ack);
        onFriendRanking();
    }));
    // This reply only logs a refusal. It captures nothing of the screen and so needs no whileOpen.
    Network::getInstance()->do_WorldRanklist_Req(kWorldRankType, player().getWorldRankTimes(), [](const AckInfo& ack) {
        if (!ack.succeeded()) logRefusal("WorldRanklist", ack);
    });
    initButtonState();
    addPreloadTips();
}

void RankLayer::addPreloadTips() {
    m_spinner.addTo(find("m_rankFrameBgImg"));
}

void RankLayer::onFriendRanking() {
    // The cool-downs have to exist before the rows are built, because fillFriendRow looks them up
    // to enter its row. In the other order, the countdown on these buttons would stand still.
    initData();
    m_giftSwitch = player().getIsSendPower();
    refreshRankList(RankType::kFriends);
    schedule("sendPowerDelayTime", kTickSeconds, [this](float) { sendPowerDelayTimeSchedule(); });
}

void RankLayer::initData() {
    m_coolDowns.clear();
    for (const List::Entry& item : player().getFriendRankList()) {
        if (item->sendPower != kCoolingDown) continue;
        // A negative time would be shown as such. At 0, the next tick unlocks the button.
        item->nextTime = std::max(item->nextTime, 0);
        m_coolDowns.push_back({item, nullptr});
    }
}

void RankLayer::showTab(RankType tab) {
    const bool friends = tab == RankType::kFriends;
    m_friends.setVisible(friends);
    m_world.setVisible(!friends);
    MyButton::setSelected(find<Button>("m_friendRankBtn"), friends);
    MyButton::setSelected(find<Button>("m_worldRankBtn"), !friends);
    // Rows that are already there are kept, so switching back and forth does not rebuild the list.
    if (!friends && m_world.countRows() == 0) refreshRankList(RankType::kWorld);
}

void RankLayer::leave() {
    // While the switch is unknown, as before the friend ranking has come, there is nothing to
    // store.
    if (m_giftSwitch) Network::getInstance()->do_MySend_Req(*m_giftSwitch, nullptr);
    close();
}

void RankLayer::refreshRankList(RankType type) {
    (type == RankType::kFriends ? m_friends : m_world).rebuild();
}

void RankLayer::fillFriendRow(Widget* row, const List::Entry& item, int place) {
    showRanked(row, *item, place, player_row::Card::kFriend);
    // The handler sits on a child of the row, so a plain pointer is enough; a counted one would
    // make the row keep itself alive.
    onTap(row->find("presentBtn"), [this, row, item] { onTouchEventSendPowerBtn(row, item); });
    switch (item->sendPower) {
        case kOwnRow: return fillOwnRow(row);
        case kTakesNoGifts: return row->find("sendOffImg")->setVisible(true);
        case kCanGift: return showGiftButton(row, std::nullopt);
        case kCoolingDown:
            showGiftButton(row, item->nextTime);
            // Rows come ten at a time, so a friend in twelfth place is linked here only when the
            // second page is built. Until then the tick counts without drawing.
            for (SendPowerDelayS& coolDown : m_coolDowns) {
                if (coolDown.friendItem == item) coolDown.row = row;
            }
    }
}

void RankLayer::fillOwnRow(Widget* row) {
    markAsOwn(row);
    for (const char* name : {"sendOnBtn", "sendOffBtn"}) {
        onTap(row->find(name), [this, row] { onTouchEventSendSwitchBtn(row); });
    }
    // A choice made on this visit wins over the stored one if the row is built again.
    setGiftSwitch(row, m_giftSwitch.value_or(player().getIsSendPower()));
}

void RankLayer::delFriend(const std::string& userName) {
    // The entry has already left the player's list, so a page added by removeRow continues at the
    // right index. Renumbering comes last and covers those rows too: with place 3 gone, the old
    // place 4 gets the third medal.
    m_friends.removeRow([&userName](const FriendListItem& item) { return item.userName == userName; });
    dropCoolDown(userName);
    refreshFriendLvpIndex();
}

void RankLayer::refreshFriendLvpIndex() {
    m_friends.renumber(player_row::showPlace);
}

void RankLayer::onTouchEventSendPowerBtn(Widget* row, const List::Entry& item) {
    // The counted pointer keeps the row alive until the reply, even if the list has dropped it by
    // then.
    const auto onReply = [this, row = RefPtr<Widget>(row), item](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("SendPower", ack);
        item->nextTime = kGiftCoolDown;
        showGiftButton(row, item->nextTime);
        m_coolDowns.push_back({item, row});
        MyUIHelper::TextTipsByStringInfo("sendPower_success");
    };
    Network::getInstance()->do_SendPower_Req(item->userName, whileOpen(onReply));
}

void RankLayer::dropCoolDown(const std::string& userName) {
    std::erase_if(m_coolDowns, [&](const SendPowerDelayS& entry) { return entry.friendItem->userName == userName; });
}

void RankLayer::sendPowerDelayTimeSchedule() {
    // A friend with 1 second left goes to 0 and shows "0:00"; the tick after that unlocks the
    // button and erases the entry. Only the first branch advances the iterator, since erase
    // already returns the next one.
    for (auto entry = m_coolDowns.begin(); entry != m_coolDowns.end();) {
        FriendListItem& item = *entry->friendItem;
        if (item.nextTime > 0) {
            --item.nextTime;
            if (entry->row) showGiftButton(entry->row, item.nextTime);
            ++entry;
        } else {
            item.sendPower = kCanGift;  // for a row that is built later
            if (entry->row) showGiftButton(entry->row, std::nullopt);
            entry = m_coolDowns.erase(entry);
        }
    }
}

std::string RankLayer::convertToTimeString(int seconds) {
    // There is no field for hours: 65 seconds give "1:05" and a full hour gives "60:00".
    return QelFormat("%d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void RankLayer::onTouchEventSendSwitchBtn(Widget* row) {
    // True only if the switch is known to be off. Turning it on takes effect at once, turning it
    // off waits for the player to confirm.
    if (m_giftSwitch == false) return setGiftSwitch(row, true);
    TipLayer::getInstance()->show(StringInfo::getInstance()->getString("close_power_send_btn"),
                                  whileOpen([this, row = RefPtr<Widget>(row)] { setGiftSwitch(row, false); }));
}

void RankLayer::setGiftSwitch(Widget* row, bool on) {
    m_giftSwitch = on;
    row->find("sendOnBtn")->setVisible(on);
    row->find("sendOffBtn")->setVisible(!on);
}
