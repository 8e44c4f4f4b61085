/*
 * Asks the server for one player's profile and opens the card when the reply succeeds, filled from
 * the profile the player model then holds. Both ways in set the delete button first and share one
 * request; the friend's way also keeps the user name, which the delete button needs later. Ending
 * a friendship goes through the server, then the local friend list, then an event, so that a
 * ranking on screen can drop its row.
 */
#include "view/home/social/PersonalInfoLayer.h"

#include "engine/scene/Director.h"
#include "model/Player.h"
#include "network/Network.h"
#include "util/RoleInfo.h"
#include "view/EffectNames.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/shell/RoleFigures.h"
#include "view/home/social/PlayerRow.h"

using namespace engine;

namespace {

/// Everybody's first friend, who cannot be removed.
constexpr const char* kReservedUserName = "vqk";
// Any id below 1 makes refreshInfo hide the id line; a profile reply passes this one.
constexpr int kNoPlayerId = 0;
constexpr int kNoStars = 0;
constexpr float kCrownLightScale = 2.2222223f;

}  // namespace

bool PersonalInfoLayer::init() {
    // The card hangs in the running scene, so without one init fails before any layout is loaded.
    Scene* scene = runningScene();
    if (!scene || !loadUI()) return false;
    setVisible(false);
    scene->addChild(this, home_z::kPlayerCard);
    return true;
}

bool PersonalInfoLayer::loadUI() {
    if (!loadLayout("PersonalInfoLayer.json")) return false;
    // Closing only hides the layer. It stays in its scene and is filled again for the next player.
    const Tap hide = [this] { setVisible(false); };
    onTap("m_parentPal", TapSound::kNone, hide);
    onTap("m_personalInfoPal", TapSound::kNone, hide);
    onTap("m_backButtonBtn", TapSound::kClose, hide);
    find("m_friendDelBtn")->setOnTap([this] { removeFriend(); });
    return true;
}

void PersonalInfoLayer::loadSpine() {
    for (const char* crown : {"m_crown1BgImg", "m_crown2BgImg", "m_crown3BgImg"}) {
        MySpineHelper::addCentred(find(crown), "crownlight", effects::kWait, true, kCrownLightScale);
    }
}

// One card serves both kinds of opening, so the button that a friend's card may have left visible
// is hidden here.
void PersonalInfoLayer::onToucnEventHeadImg(const std::string& userName) {
    setShown("m_friendDelBtn", false);
    requestProfile(userName, false);
}

void PersonalInfoLayer::onTouchEventFriendHeadImg(const std::string& userName) {
    // The player's own row in the friend ranking opens this card too, hence the test against the
    // own name.
    setShown("m_friendDelBtn", userName != player().getUserName() && userName != kReservedUserName);
    requestProfile(userName, true);
}

void PersonalInfoLayer::requestProfile(const std::string& userName, bool asFriend) {
    // The name is captured by value, because the reply comes after the caller's reference may have
    // gone.
    const auto onReply = [this, userName, asFriend](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("PlayerInfo", ack);
        // The card is filled before it is shown, or the player before would flash up.
        refreshInfo(kNoPlayerId);
        showLayer();
        // Stored only on success: a refused request leaves the name belonging to the friend's card
        // shown last.
        if (asFriend) m_friendName = userName;
    };
    Network::getInstance()->do_PlayerInfo_Req(userName, whileOpen(onReply));
}

void PersonalInfoLayer::showLayer() {
    setVisible(true);
    find("m_personalInfoPal")->setMotion(Motion::kPop);
}

void PersonalInfoLayer::refreshInfo(int playerId) {
    setNumber("m_playerIdLab", playerId);
    if (Node* idLine = find("m_playerIdLab")->getParent()) idLine->setVisible(playerId >= 1);

    const PlayerInfoItem& info = *player().getPlayerInfo();
    setText("m_personalInfoNameLab", info.nickname);
    setNumber("m_historyScoreNumLabA", info.historyScore);
    setNumber("m_historyHighNumLab", info.historyHeight);
    setNumber("m_crown1NumLabA", info.goldNum);
    setNumber("m_crown2NumLabA", info.silverNum);
    setNumber("m_crown3NumLabA", info.copperNum);
    setNumber("m_levelLab", info.level);
    showBuddy("m_buddyRedHeadImg", info.cardRedId);
    showBuddy("m_buddyYellowHeadImg", info.cardYellowId);
    showBuddy("m_buddyBlueHeadImg", info.cardBlueId);
    showRole(info.roleId);
}

void PersonalInfoLayer::showBuddy(const char* headName, int buddyId) {
    Image* head = find<Image>(headName);
    MyUIHelper::seekBuddyHeadImgById(buddyId, kNoStars, head, HeadType::kLarge);
    // An empty slot would keep the picture from the card before.
    head->setVisible(buddyId >= 1);
}

void PersonalInfoLayer::showRole(int roleId) {
    setText("m_nameLab", RoleInfo::getInstance()->getName(roleId));
    Widget* stand = find("m_usedRoleImageImg");
    // Without this, the figure of the role shown before would stay beneath the new one. A role
    // without figures leaves the stand empty.
    stand->removeAllChildren();
    if (const RoleFigures* figures = RoleFigures::of(roleId)) {
        MySpineHelper::setShrunkenRoleSpine(stand, figures->small, 1);
    }
}

void PersonalInfoLayer::removeFriend() {
    if (m_friendName.empty()) return;
    const auto hide = whileOpen([this] { setVisible(false); });
    // The handler owns a copy of the name and uses no member. Only hiding depends on the card, so
    // the list and the event are handled even if it has gone.
    Network::getInstance()->do_FriendDel_Req(m_friendName, [hide, userName = m_friendName](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("FriendDel", ack);
        // The entry must leave the list before the event is posted, because a listener may build
        // further rows from that list. If the name is no longer there, nothing is posted and the
        // card stays.
        if (!player_row::erase(player().getFriendRankList(), userName)) return;
        Events::post(kFriendRemoved, userName);
        hide();
    });
}
