#pragma once

#include <optional>
#include <string>
#include <vector>

#include "view/home/common/ScreenLayer.h"
#include "view/home/social/PagedList.h"

/// This week's rankings, among friends and in the world. A friend's row has a button that sends a gift of power, once
/// an hour; the player's own row has the switch for taking such gifts, which is stored when the screen is left.
class RankLayer : public ScreenLayer {
public:
    enum class RankType { kFriends = 0, kWorld = 1 };

    static engine::RefPtr<RankLayer> create() { return engine::make<RankLayer>(); }
    bool init() { return loadUI(); }

    /// Shows that ranking from its start, as the player model holds it now.
    void refreshRankList(RankType type);
    /// Forgets the row and the cool-down of somebody who is no longer a friend.
    void delFriend(const std::string& userName);
    void refreshFriendLvpIndex();
    /// "M:SS".
    static std::string convertToTimeString(int seconds);

protected:
    void onEnter() override;
    void onExit() override { m_coolDowns.clear(); }

private:
    using List = PagedList<FriendListItem>;

    /// One running cool-down. The seconds left are the friend's `nextTime`.
    struct SendPowerDelayS {
        List::Entry friendItem;
        /// Null until the friend's row has been built.
        engine::RefPtr<engine::Widget> row;
    };

    bool loadUI();
    void onFriendRanking();
    void initData();
    void initButtonState() { showTab(RankType::kFriends); }
    void addPreloadTips();
    void showTab(RankType tab);
    void leave();

    void fillFriendRow(engine::Widget* row, const List::Entry& item, int place);
    void fillOwnRow(engine::Widget* row);

    void onTouchEventSendPowerBtn(engine::Widget* row, const List::Entry& item);
    void dropCoolDown(const std::string& userName);
    void sendPowerDelayTimeSchedule();
    void onTouchEventSendSwitchBtn(engine::Widget* row);
    void setGiftSwitch(engine::Widget* row, bool on);

    PreloadTips m_spinner;
    List m_friends;
    List m_world;
    std::vector<SendPowerDelayS> m_coolDowns;
    /// Whether the player takes gifts; unknown until the friend ranking has come.
    std::optional<bool> m_giftSwitch;
};
