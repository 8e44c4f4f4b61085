/*
 * Offers the recommended player as a friend. onEnter copies the recommendation from the player
 * model and shows it, and the confirm button sends a request for the copied user name. An accepted
 * request closes the screen, while a refused one is logged and leaves it open.
 */
#include "view/home/results/RecommendFriendLayer.h"

#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "network/Network.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/guide/GuideNodeLayer.h"

bool RecommendFriendLayer::loadUI() {
    if (!loadLayout("RecommendFriendLayer.json")) return false;
    onTap("m_ensureBtn", [this] { apply(); });
    closeOnTap("m_cancleBtn");
    return true;
}

void RecommendFriendLayer::onEnter() {
    // Has to run before initLayer, because refreshInfo takes an empty user name to mean that there
    // is nobody to show.
    initData();
    initLayer();
}

void RecommendFriendLayer::initLayer() {
    refreshInfo();
    GuideNodeLayer::showAt({guide::kAddFriend}, find("m_ensureBtn"));
}

void RecommendFriendLayer::initData() {
    const Player& player = *Player::getInstance();
    m_userName = player.getRecommendUsername();
    m_nickname = player.getRecommendNickname();
    m_weekScore = player.getRecommendScore();
}

void RecommendFriendLayer::refreshInfo() {
    if (m_userName.empty()) {
        setShown("m_ensureBtn", false);
        setShown("m_cancleBtn", false);
        return;
    }
    setText("m_personalInfoNameLab", m_nickname);
    setNumber("m_personalInfoScoreLabA", m_weekScore);
}

void RecommendFriendLayer::apply() {
    const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("FriendApply", ack);
        // The event goes out only if this moved the tutorial on; EndlessGameOverLayer listens for
        // it to show the step at its continue button.
        if (GuideNodeLayer::advanceFrom({guide::kAddFriend})) engine::Events::post(player_event::kGuide);
        MyUIHelper::TextTipsByStringInfo("friendApple_success");
        close();
    });
    Network::getInstance()->do_FriendApply_Req(m_userName, onAck);
}
