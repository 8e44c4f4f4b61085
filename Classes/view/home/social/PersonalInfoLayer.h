#pragma once

#include <string>

#include "view/home/common/NodeSingleton.h"
#include "view/home/common/ScreenLayer.h"

/// The player card: another player's role, records, crowns and buddies. It attaches itself to the scene that runs when
/// it is first used, and stays hidden until the server has sent the profile that was asked for.
class PersonalInfoLayer : public ScreenLayer, public NodeSingleton<PersonalInfoLayer> {
public:
    /// Posted when a friend has been removed; its data is the user name, a std::string.
    static constexpr const char* kFriendRemoved = "Refresh_friendRankList";

    bool init();

    /// Opens that player's card.
    void onToucnEventHeadImg(const std::string& userName);
    /// Opens a friend's card, which also has a button that ends the friendship.
    void onTouchEventFriendHeadImg(const std::string& userName);

    /// Fills the card from the profile that came last. An id below 1 is not shown.
    void refreshInfo(int playerId);
    void showLayer();

protected:
    void onEnter() override { loadSpine(); }

private:
    bool loadUI();
    void loadSpine();
    void requestProfile(const std::string& userName, bool asFriend);
    void showBuddy(const char* headName, int buddyId);
    void showRole(int roleId);
    void removeFriend();

    /// Whose card was last shown as a friend's.
    std::string m_friendName;
};
