/*
 * Shows the day's points, the chests they open and the list of activities, read from the player
 * model once the server has answered in onEnter. A tap on a chest only moves the choice; the claim
 * button sends the chosen number, and a granted claim redraws the chests and moves the choice on.
 * Chest numbers start at 1 in m_chosenChest and in the request, while kChests and m_unclaimed are
 * indexed from 0, so lookups subtract 1.
 */
#include "view/home/rewards/RewardLayer.h"

#include <algorithm>
#include <array>

#include "model/Player.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/ActiveInfo.h"
#include "view/home/buddy/SummonBuddyLayer.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/entry/BuyItemLayerC.h"
#include "view/home/entry/HelpBattleLayer.h"
#include "view/home/entry/ItemUpLayer.h"
#include "view/home/rewards/LevelUpLayer.h"
#include "view/home/rewards/LotteryLayer.h"
#include "view/home/rewards/TaskLayer.h"
#include "view/home/social/MailLayer.h"
#include "view/home/social/RankLayer.h"

using namespace engine;

namespace {

struct Chest {
    const char* button;
    const char* panel;
    int points;
    /// What is shown after a claim; the balances come from the server.
    int rewardType;
    int rewardAmount;
};

// The order is part of the meaning: an entry's index is the value of its RewardBtn, and the points
// must rise, as refreshRewardBtn stops at the first chest out of reach.
constexpr std::array<Chest, 5> kChests{{
    {"m_chestBtn", "m_reward20Pal", 20, asset::kCoin, 1500},
    {"m_chest2Btn", "m_reward40Pal", 40, asset::kCoin, 5000},
    {"m_chest3Btn", "m_reward60Pal", 60, asset::kDiamond, 5},
    {"m_chest4Btn", "m_reward80Pal", 80, asset::kPower, 3},
    {"m_chest5Btn", "m_reward100Pal", 100, asset::kDiamond, 15},
}};

/// The screen numbers of the activity table.
enum class Destination { kRanks = 1, kMail, kFriendHelp, kRoles, kSummon, kChapters, kLottery, kAttributes, kTasks };

RefPtr<Node> createScreen(Destination destination) {
    switch (destination) {
        case Destination::kRanks: return RankLayer::create();
        // It shows the mail that the player model holds.
        case Destination::kMail: return MailLayer::create();
        case Destination::kFriendHelp: return HelpBattleLayer::create();
        case Destination::kRoles: return LevelUpLayer::create();
        case Destination::kSummon: return SummonBuddyLayer::create();
        case Destination::kChapters: return BuyItemLayerC::create();
        case Destination::kLottery: return LotteryLayer::create();
        case Destination::kAttributes: return ItemUpLayer::create("HP");
        case Destination::kTasks: return TaskLayer::create();
    }
    // Reached when the table holds a number outside the enum, such as 0; the caller then opens
    // nothing.
    return nullptr;
}

/// The claim string has a '0' for a closed chest and a '1' for a claimed one; other characters only separate them.
std::vector<bool> readUnclaimed() {
    std::vector<bool> unclaimed;
    for (const char mark : player().getActiveGot()) {
        // "1,0,0" gives false, true, true; an empty claim string gives an empty list, which the
        // callers must expect.
        if (mark == '0' || mark == '1') unclaimed.push_back(mark == '0');
    }
    return unclaimed;
}

bool isDone(const ActiveListItem& activity) {
    return activity.current == ActiveInfo::getInstance()->getCompeleTimes(activity.id);
}

}  // namespace

bool RewardLayer::init() {
    if (!loadLayout("RewardLayer.json")) return false;
    closeOnTap("m_backButtonBtn");
    onTap("m_getBtn", [this] { claim(); });
    for (int i = 0; i < std::ssize(kChests); ++i)
        onTap(kChests[i].button, [this, i] { chooseChestBtn(static_cast<RewardBtn>(i)); });
    MyUIHelper::loadBuddyBgParticle(find("rewardBgImg"));
    return true;
}

void RewardLayer::onEnter() {
    Network::getInstance()->do_MyActive_Req(whileOpen([this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("MyActive", ack);
        initLayer();
    }));
}

void RewardLayer::initLayer() {
    // The order matters: initState reads the claims that initData loads, and the rows are added in
    // the order that sortingActiveList leaves.
    initData();
    initState();
    sortingActiveList();
    refreshLayer();
    refreshActiveList();
    auto* list = find<ListView>("m_shopMailListLvp");
    MyListView::updateInnerContainerSizeV(list);
    list->jumpToStart();
}

void RewardLayer::initData() {
    m_points = player().getActiveSum();
    m_unclaimed = readUnclaimed();
}

// Chooses the first closed chest. With the first two claimed, the search stops at index 2 and the
// number is 3. With all five claimed it stops at the end, and the 6 is cut to 5. An empty list
// gives 0, which chooseChestBtnById ignores.
void RewardLayer::initState() {
    const auto firstClosed = std::find(m_unclaimed.begin(), m_unclaimed.end(), true);
    const auto number = std::min(firstClosed - m_unclaimed.begin() + 1, std::ssize(m_unclaimed));
    chooseChestBtnById(static_cast<int>(number));
}

void RewardLayer::sortingActiveList() {
    // false sorts before true, so open activities come first and done ones last, each group by
    // rising id.
    std::ranges::sort(player().getActiveList(), {},
                      [](const auto& activity) { return std::pair(isDone(*activity), activity->id); });
}

void RewardLayer::chooseChestBtnById(int number) {
    if (number >= 1 && number <= std::ssize(kChests)) chooseChestBtn(static_cast<RewardBtn>(number - 1));
}

void RewardLayer::chooseChestBtn(RewardBtn chest) {
    m_chosenChest = static_cast<int>(chest) + 1;
    for (int i = 0; i < std::ssize(kChests); ++i) {
        setChestBtnState(find<Button>(kChests[i].button), i + 1 == m_chosenChest);
        setShown(kChests[i].panel, i + 1 == m_chosenChest);
    }
    setShown("noChestLab", false);
    refreshChestList();
}

void RewardLayer::setChestBtnState(Button* button, bool chosen) {
    MyButton::setSelected(button, chosen);
}

void RewardLayer::refreshLayer() {
    setNumber("m_percentTipNumLab", m_points);
    // The points serve directly as percent, since the last chest takes 100.
    find<LoadingBar>("m_activePercentPgb")->setPercent(static_cast<float>(m_points));
    refreshChestList();
    refreshRewardBtn();
}

void RewardLayer::refreshChestList() {
    initData();
    // The size is checked here because the claim test below indexes m_unclaimed, and the server
    // may have named fewer chests.
    const bool named = m_chosenChest != kNoChest && m_chosenChest <= std::ssize(m_unclaimed);
    const bool earned = named && m_points >= kChests[m_chosenChest - 1].points;
    const bool claimed = earned && !m_unclaimed[m_chosenChest - 1];
    // With 45 points, chest 2 at 40 can be claimed if it is still closed, and chest 3 at 60 shows
    // the button disabled. A claimed chest shows the image in place of the button.
    MyButton::setOnPressEnable(find<Button>("m_getBtn"), earned && !claimed);
    setShown("m_getBtn", !claimed);
    setShown("m_getedImg", claimed);
}

void RewardLayer::refreshRewardBtn() {
    // With 65 points the loop ends at the fourth chest, at 80; chests out of reach keep the
    // pictures they have.
    for (size_t i = 0; i < std::min(kChests.size(), m_unclaimed.size()) && m_points >= kChests[i].points; ++i) {
        const char* state = m_unclaimed[i] ? "yes" : "get";
        auto* button = find<Button>(kChests[i].button);
        button->setPicture(QelFormat("rewardUI/cut/UI_reward_chest_%s_01.png", state));
        button->setPressedPicture(QelFormat("rewardUI/cut/UI_reward_chest_%s_02.png", state));
    }
}

void RewardLayer::refreshActiveList() {
    auto* list = find<ListView>("m_shopMailListLvp");
    list->removeAllItems();
    setShown("waitingPal", false);
    const Widget* rowTemplate = find("m_rewardListFrameImg");
    for (const auto& activity : player().getActiveList()) fillRow(list->addCloneOf(rowTemplate), *activity);
}

void RewardLayer::fillRow(Widget* row, const ActiveListItem& activity) {
    const ActiveInfo& table = *ActiveInfo::getInstance();
    row->find<TextWidget>("conditionLab")->setText(table.getCondition(activity.id));
    row->find<TextWidget>("compeleTimesLab")
        ->setText(QelFormat("%d/%d", activity.current, table.getCompeleTimes(activity.id)));
    row->find<TextWidget>("rewardLabA")->setText(QelFormat("+%d", table.getReward(activity.id)));
    row->find("doneImg")->setVisible(isDone(activity));

    Widget* button = row->find("correlationLayerBtn");
    // The handler reads the screen number back from the tag, and so needs no reference to the
    // activity once the row is filled.
    button->setTag(table.getCorrelationLayer(activity.id));
    onTap(button, [this, button] { touchEventCorrelationLayerBtn(button->getTag()); });
}

void RewardLayer::touchEventCorrelationLayerBtn(int screenNumber) {
    if (const RefPtr<Node> screen = createScreen(static_cast<Destination>(screenNumber))) open(screen);
    // Closes even when the number leads to no screen.
    close();
}

void RewardLayer::claim() {
    if (m_chosenChest == kNoChest) return;
    // The number is copied at the tap, because the player may choose another chest before the
    // reply comes.
    const auto showClaim = whileOpen([this, number = m_chosenChest] {
        showRewardGetItem(number);
        refreshChestList();
        refreshRewardBtn();
        // Comes last, as it picks the next closed chest from the claims that refreshChestList has
        // just reloaded.
        initState();
    });
    Network::getInstance()->do_GetActive_Req(m_chosenChest, [showClaim](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("MyActive", ack);
        // The currency bar is not part of this screen, so its refresh stays outside the whileOpen
        // part.
        AssetsLayer::getInstance()->refreshAssets();
        showClaim();
    });
}

void RewardLayer::showRewardGetItem(int number) {
    const Chest& chest = kChests[number - 1];
    MyUIHelper::showGetItem(this, chest.rewardType, chest.rewardAmount);
}
