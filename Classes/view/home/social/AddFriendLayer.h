#pragma once

#include <string>

#include "view/home/common/ScreenLayer.h"
#include "view/home/social/PagedList.h"

/// Where the player finds friends. One tab lists nearby players, or the result of a search by user name, to send a
/// request to; the other lists the requests that others have sent.
class AddFriendLayer : public ScreenLayer {
public:
    enum class ListType { kNearby = 0, kRequests = 1, kSearch = 2 };

    static engine::RefPtr<AddFriendLayer> create() { return engine::make<AddFriendLayer>(); }
    bool init() { return loadUI(); }

    /// Shows that list from its start, as the player model holds it now.
    void refreshFriendList(ListType type);
    void refreshApplyListNum();
    void refreshApplyLvpIndex();
    void delApplyItem(const std::string& userName);

protected:
    void onEnter() override;

private:
    using List = PagedList<FriendListItem>;

    bool loadUI();
    void attachLists();
    void initButtonState() { showTab(ListType::kNearby); }
    void addPreloadTips();
    void showTab(ListType tab);
    void showSearchResults(bool shown);

    void fillRequestRow(engine::Widget* row, const List::Entry& applicant, int place);
    void fillStrangerRow(engine::Widget* row, const List::Entry& stranger, int place);

    void search();
    /// Asks that player for friendship.
    void onTouchEventAddFriendBtn(engine::Widget* row, const List::Entry& stranger);
    /// Accepts that player's request.
    void onTouchEventApplyBtn(const std::string& userName);
    void confirmClearingRequests();
    void clearRequests();

    PreloadTips m_spinner;
    List m_nearby;
    List m_requests;
    List m_found;
};
