/*
 * Drives three paged lists that read straight from the player model: nearby players, search
 * results and received requests. Opening the screen asks the server for nearby players and
 * requests, and each reply rebuilds its list. Actions on a row go to the server first; when it
 * accepts, the model is changed, and then the rows. The model's part runs even if the screen has
 * closed by then, while the part that touches widgets is wrapped in whileOpen. Search results
 * share the nearby tab and take the place of its list.
 */
#include "view/home/social/AddFriendLayer.h"

#include "model/Player.h"
#include "network/Network.h"
#include "util/StringInfo.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/TipLayer.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/social/PlayerRow.h"

using namespace engine;

namespace {

/// The longitude and latitude that are sent: the game never asks where the player is.
constexpr float kNoPosition = 0;

void showPlayer(Widget* row, const FriendListItem& item, int place) {
    player_row::showNumber(row, place);
    player_row::openCardOnTap(row->find("nearbyFriendListHeadImg"), item.userName, player_row::Card::kPlain);
    row->find<TextWidget>("nearbyFriendListNameLab")->setText(item.nickname);
    row->find<TextWidget>("nearbyFriendListDetailLabA")->setNumber(item.weekScore);
}

// The button and the picture stand for the two states of one row, so exactly one of them is
// visible.
void showInvited(Widget* row, bool invited) {
    row->find("addFriendBtn")->setVisible(!invited);
    row->find("invitedImg")->setVisible(invited);
}

}  // namespace

bool AddFriendLayer::loadUI() {
    if (!loadLayout("AddFriendLayer.json")) return false;
    attachLists();
    onTap("m_backButtonBtn", TapSound::kClose, [this] {
        MyTextField::closeKeyBoard(find<TextField>("m_enterNameTf"));
        close();
    });
    const auto wireTab = [this](const char* name, ListType tab) {
        onTap(name, TapSound::kPage, [this, tab] { showTab(tab); });
    };
    wireTab("m_nearbyFriendBtn", ListType::kNearby);
    wireTab("m_friendRequestBtn", ListType::kRequests);
    onTap("m_searchBtn", [this] { search(); });
    find<TextField>("m_enterNameTf")->setOnEnter([this] { search(); });
    onTap("m_deleteBtn", [this] { confirmClearingRequests(); });
    MyUIHelper::loadBuddyBgParticle(find("friendListBgImg"));
    return true;
}

void AddFriendLayer::attachLists() {
    const Widget* row = find("m_friendItemImg");
    const auto fillStranger = std::bind_front(&AddFriendLayer::fillStrangerRow, this);
    // The lists get pointers to the model's own lists, so a rebuild picks up what a reply has put
    // there without anything being handed over.
    m_nearby.attach({find<ListView>("m_nearbyFriendListLvp"), row, &player().getNearbyFriendList(), &m_spinner,
                     find("nobodyNearPal"), fillStranger, find("awaitNearbyPal")});
    // Nearby and found players use the same row filler, so inviting works alike in both; this list
    // has no note for an empty result.
    m_found.attach({find<ListView>("m_searchFriendListLvp"), row, &player().getSearchFriendList(), &m_spinner, nullptr,
                    fillStranger});
    m_requests.attach({find<ListView>("m_friendRequestListLvp"), row, &player().getApplyFriendList(), &m_spinner,
                       find("noRequestsPal"), std::bind_front(&AddFriendLayer::fillRequestRow, this),
                       find("awaitRequestsPal")});
}

void AddFriendLayer::onEnter() {
    initButtonState();
    const auto onNearbyReply = [this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("Friendsys", ack);
        refreshFriendList(ListType::kNearby);
    };
    Network::getInstance()->do_NearPlayer_Req(kNoPosition, kNoPosition, whileOpen(onNearbyReply));
    Network::getInstance()->do_ApplyPlayer_Req(whileOpen([this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("Friendsys", ack);
        refreshFriendList(ListType::kRequests);
        refreshApplyListNum();
    }));
    addPreloadTips();
}

void AddFriendLayer::addPreloadTips() {
    m_spinner.addTo(find("m_friendListPal"));
}

void AddFriendLayer::showTab(ListType tab) {
    const bool nearby = tab == ListType::kNearby;
    if (nearby) {
        // Choosing the nearby tab also leaves the search: its results give way to the nearby list
        // and the typed name is cleared.
        showSearchResults(false);
        setText("m_enterNameTf", "");
    }
    setShown("m_nearbyFriendPal", nearby);
    setShown("m_friendRequestPal", !nearby);
    MyButton::setSelected(find<Button>("m_nearbyFriendBtn"), nearby);
    MyButton::setSelected(find<Button>("m_friendRequestBtn"), !nearby);
}

void AddFriendLayer::showSearchResults(bool shown) {
    m_found.setVisible(shown);
    m_nearby.setVisible(!shown);
    // A selected tab takes no touches, and this one is the way back from the results.
    if (shown) MyButton::setClickedNormal(find<Button>("m_nearbyFriendBtn"));
}

void AddFriendLayer::refreshFriendList(ListType type) {
    switch (type) {
        case ListType::kNearby: return m_nearby.rebuild();
        case ListType::kRequests: return m_requests.rebuild();
        case ListType::kSearch:
            // The search results are built out to their last page at once, whereas the other two
            // lists stop after rebuild.
            m_found.rebuild();
            while (m_found.hasMore()) m_found.addPage();
    }
}

void AddFriendLayer::fillRequestRow(Widget* row, const List::Entry& applicant, int place) {
    showPlayer(row, *applicant, place);
    // All three lists clone one row template, so the button for accepting is made visible here,
    // for requests alone.
    row->find("agreeBtn")->setVisible(true);
    onTap(row->find("agreeBtn"), [this, applicant] { onTouchEventApplyBtn(applicant->userName); });
}

void AddFriendLayer::fillStrangerRow(Widget* row, const List::Entry& stranger, int place) {
    showPlayer(row, *stranger, place);
    // Any value but 0 means the player was already asked, so a rebuilt row shows the invited
    // picture in place of the button.
    showInvited(row, stranger->applyToday != 0);
    onTap(row->find("addFriendBtn"), [this, row, stranger] { onTouchEventAddFriendBtn(row, stranger); });
}

void AddFriendLayer::refreshApplyListNum() {
    const auto count = std::ssize(player().getApplyFriendList());
    setBadgeCount("m_friendRequestNumLab", count);
    setShown("m_deleteBtn", count > 0);
}

void AddFriendLayer::refreshApplyLvpIndex() {
    m_requests.renumber(player_row::showNumber);
}

void AddFriendLayer::delApplyItem(const std::string& userName) {
    m_requests.removeRow([&userName](const FriendListItem& item) { return item.userName == userName; });
    // The rows below the removed one move up, so their numbers are written again to leave no gap.
    refreshApplyLvpIndex();
}

void AddFriendLayer::search() {
    const std::string userName = find<TextField>("m_enterNameTf")->getText();
    if (userName.empty()) return;
    const auto onReply = [this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("FriendSearch", ack);
        // The results are rebuilt before they are shown, so the list of an earlier search does not
        // appear first.
        refreshFriendList(ListType::kSearch);
        showSearchResults(true);
    };
    Network::getInstance()->do_FriendSearch_Req(userName, whileOpen(onReply));
}

void AddFriendLayer::onTouchEventAddFriendBtn(Widget* row, const List::Entry& stranger) {
    // The counted reference keeps the row valid until the reply, even if its list has been rebuilt
    // and has dropped it meanwhile.
    const auto show = whileOpen([this, row = RefPtr<Widget>(row)] {
        showInvited(row, true);
        MyUIHelper::TextTipsByStringInfo("friendApple_success");
        refreshFriendList(ListType::kNearby);
    });
    Network::getInstance()->do_FriendApply_Req(stranger->userName, [stranger, show](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("FriendApply", ack);
        stranger->applyToday = 1;
        // A player found by search may also be listed nearby under a separate entry. Both are
        // marked, or the nearby list would still offer to invite the player.
        if (auto* nearby = player_row::find(player().getNearbyFriendList(), stranger->userName)) nearby->applyToday = 1;
        show();
    });
}

void AddFriendLayer::onTouchEventApplyBtn(const std::string& userName) {
    // The name is captured by value, because the reference passed in belongs to the applicant's
    // entry, which may be gone when the reply arrives.
    const auto show = whileOpen([this, userName](bool wasNearby) {
        delApplyItem(userName);
        refreshApplyListNum();
        if (wasNearby) refreshFriendList(ListType::kNearby);
    });
    const auto onReply = [userName, show](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("FriendAdd", ack);
        player_row::erase(player().getApplyFriendList(), userName);
        // An accepted player is no stranger any more and leaves the nearby list too. The result
        // tells show whether that list changed and needs a rebuild.
        const bool wasNearby = player_row::erase(player().getNearbyFriendList(), userName);
        show(wasNearby);
    };
    Network::getInstance()->do_FriendAdd_Req(Network::kAcceptApplication, userName, onReply);
}

void AddFriendLayer::confirmClearingRequests() {
    if (player().getApplyFriendList().empty()) return;
    // The screen may close while the question is up, so the answer is wrapped as the replies are.
    TipLayer::getInstance()->show(StringInfo::getInstance()->getString("clear_friend_list"),
                                  whileOpen([this] { clearRequests(); }));
}

void AddFriendLayer::clearRequests() {
    const auto show = whileOpen([this] {
        refreshFriendList(ListType::kRequests);
        refreshApplyListNum();
    });
    // The request names no player because its type covers all applications. The model's list is
    // emptied only once the server has agreed, so a refusal leaves the rows as they were.
    Network::getInstance()->do_FriendAdd_Req(Network::kClearApplications, "", [show](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("FriendAdd type3", ack);
        player().getApplyFriendList().clear();
        show();
    });
}
