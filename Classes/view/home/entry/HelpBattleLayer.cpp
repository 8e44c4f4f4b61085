/*
 * Lists the friends who can help in a climb and carries the chosen one to the chapter screen.
 * Entering the scene requests the list, and the reply handler builds the rows from the player's
 * data. Tapping a row sets the chosen helper together with its visible frame, and the start button
 * reads that choice. Nothing is paid here: the name, price and card travel on in a FriendHelp.
 */
#include "view/home/entry/HelpBattleLayer.h"

#include "model/Player.h"
#include "network/Network.h"
#include "view/EffectNames.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/HeadPictures.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/entry/BuyItemLayerC.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/social/PersonalInfoLayer.h"

using namespace engine;

namespace {

// Which of the day's helps from one friend this would be.
constexpr int kFreeHelp = 1;
constexpr int kLastHelpForCoins = 2;

constexpr int kNoCurrency = -1;
constexpr int kLentBuddyLevel = 1;

// A helpTimes of 0 gives no currency, 1 and 2 give coins, and 3 or more gives diamonds. The first
// help thus counts as coins, with helpCost as its amount.
int currencyOf(const FriendHelpItem& helper) {
    if (helper.helpTimes < kFreeHelp) return kNoCurrency;
    return helper.helpTimes <= kLastHelpForCoins ? asset::kCoin : asset::kDiamond;
}

// At helpTimes 1 only the separate tip shows, from 2 on the three price parts do, and at 0
// neither.
void showCost(Widget* row, const FriendHelpItem& helper) {
    row->find("helpBattleCostNumTip2Lab")->setVisible(helper.helpTimes == kFreeHelp);
    for (const char* part : {"helpBattleCostNumTipLab", "helpBattleCostImg", "helpBattleCostNumLab"}) {
        row->find(part)->setVisible(helper.helpTimes > kFreeHelp);
    }
    row->find<TextWidget>("helpBattleCostNumLab")->setNumber(helper.helpCost);
    // Coin rows keep the picture that the template came with.
    if (currencyOf(helper) == asset::kDiamond)
        row->find<Image>("helpBattleCostImg")->setPicture(assetIcon(asset::kDiamond));
}

}  // namespace

bool HelpBattleLayer::init() {
    if (!loadLayout("HelpBattleLayer.json")) return false;
    m_list = find<ListView>("m_helpBattleListLvp");
    m_rowTemplate = find("m_helpBattleListFrameImg");
    m_list->setOnScroll([this](ScrollEvent event) { onTouchEventListLvp(event); });
    closeOnTap("m_backButtonBtn");
    onTap("m_startGameBtn", [this] { openChapters(); });
    MyUIHelper::loadBuddyBgParticle(find("m_helpBattleListBgImg"));
    GuideNodeLayer::showAt({guide::kEndlessPickHelper}, find("m_startGameBtn"));
    return true;
}

void HelpBattleLayer::onEnter() {
    Network::getInstance()->do_FriendHelp_Req(whileOpen([this](const AckInfo& ack) { onFriendHelpAck(ack); }));
}

void HelpBattleLayer::onFriendHelpAck(const AckInfo& ack) {
    if (!ack.succeeded()) return logRefusal("FriendHelp", ack);
    refreshFriendHelpList();
    loadSpine();
    MyListView::updateInnerContainerSizeV(m_list);
    m_list->jumpToStart();
}

void HelpBattleLayer::refreshFriendHelpList() {
    const auto& helpers = player().getFriendHelpList();
    // The number of rows is also the index of the first helper without one: with 10 rows and 12
    // helpers, indexes 10 and 11 are added. This needs new helpers to be appended, since existing
    // rows are not updated or reordered.
    for (auto i = static_cast<size_t>(m_list->countItems()); i < helpers.size(); ++i) addRow(helpers[i]);
    setShown("noHelpersPal", helpers.empty());
}

void HelpBattleLayer::addRow(const RefPtr<FriendHelpItem>& helper) {
    Widget* row = m_list->addCloneOf(m_rowTemplate);
    // Read after the clone was added, so the first row gets number 1.
    row->find<TextWidget>("listOrderLabA")->setNumber(m_list->countItems());
    row->find<TextWidget>("helpBattleListNameLab")->setText(helper->nickname);
    row->find<TextWidget>("helpBattleListDetailLabA")->setNumber(helper->weekScore);
    MyUIHelper::seekBuddyHeadImgById(helper->cardId, kLentBuddyLevel, row->find<Image>("friendBuddyHeadImg"));
    showCost(row, *helper);

    Image* head = row->find<Image>("helpBattleListHeadImg");
    head->setPicture(roleHeadPicture(helper->roleId));
    // The handler holds a reference to the helper, so the item lives on even if the player's list
    // is replaced.
    onTap(head, [helper] {
        if (auto* card = PersonalInfoLayer::getInstance()) card->onToucnEventHeadImg(helper->userName);
    });
    onTap(row, [this, frame = row->find("chooseFrameImg"), helper] { onTouchEventHelpBtn(frame, helper); });
}

void HelpBattleLayer::loadSpine() {
    MySpineHelper::addCentred(find("m_startGameBtn"), "start", effects::kWait, true);
}

void HelpBattleLayer::onTouchEventListLvp(ScrollEvent event) {
    // Pulling the list past its end picks up helpers that the player's data gained since the last
    // refresh.
    if (event == ScrollEvent::kBounceEnd) refreshFriendHelpList();
}

void HelpBattleLayer::onTouchEventHelpBtn(Widget* frame, const RefPtr<FriendHelpItem>& helper) {
    // Decided before the old choice is cleared, so that a second tap on the same row leaves no
    // helper chosen. Tapping A and then B hides A's frame and shows B's.
    const bool choosing = frame != m_chosenFrame;
    if (m_chosenFrame) m_chosenFrame->setVisible(false);
    frame->setVisible(choosing);
    m_chosenFrame = choosing ? frame : nullptr;
    m_chosen = choosing ? helper : nullptr;
}

void HelpBattleLayer::openChapters() {
    GuideNodeLayer::advanceFrom({guide::kEndlessPickHelper});
    if (!m_chosen) return open(BuyItemLayerC::create());
    // A price that the player cannot pay keeps this screen open with the choice intact.
    if (!player().assetIsAfford(currencyOf(*m_chosen), m_chosen->helpCost)) return;
    open(BuyItemLayerC::create({m_chosen->userName, m_chosen->helpCost, m_chosen->cardId}));
}
