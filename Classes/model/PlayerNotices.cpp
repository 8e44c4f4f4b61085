// How the player model reads the type and text that open every reply of the game server.

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "network/Network.h"
#include "tool/Strings.h"
#include "view/home/common/MyUIHelper.h"
#include "view/login/LoginScene.h"

namespace {

/// A notice that carries one number, and the event that announces it, if any.
struct CounterNotice {
    // A null event means that the number is stored without telling the screens.
    int type;
    void (Player::*store)(int);
    const char* event;
};

constexpr CounterNotice kCounterNotices[] = {
    {notice::kRank, &Player::setRank, nullptr},
    {notice::kMail, &Player::setMail, player_event::kMailCount},
    {notice::kReward, &Player::setReward, player_event::kRewardCount},
    {notice::kPower, &Player::setPower, nullptr},
    {notice::kActivity, &Player::setActiveSum, nullptr},
    {notice::kFriendRequests, &Player::setApply, player_event::kApplyCount},
    {notice::kTasks, &Player::setTaskState, player_event::kTaskCount},
};

// Takes a text such as "-3:5|-4:2" apart and applies it as notice -3 with value "5" and notice -4
// with value "2". Each jumpString() call removes what it returns from the piece, so the code must
// be taken before the value. The answers of the single notices are not used.
void applyNoticeList(Player& player, const std::string& text) {
    for (std::string piece : tool::split(text, "|")) {
        if (piece.empty()) continue;
        const int code = tool::toInt(tool::jumpString(piece, ':'));
        const std::string value = tool::jumpString(piece, ':');
        player.msgInfoactive(code, value);
        engine::log("ACK_MULT_Count [%d][%s]", code, value.c_str());
    }
}

}  // namespace

// Sorts replies by the sign of the type: 0 is plain success, a positive type is a refusal whose
// text is shown to the player, and a negative one is a notice. The type is recorded first, so that
// it is known for refusals as well.
bool Player::msgInfo(int type, const std::string& text) {
    Network::getInstance()->setLastMessageType(type);
    if (type == 0) return true;
    if (type > 0) {
        MyUIHelper::TextTips(text);
        return false;
    }
    if (type == notice::kSeveral) {
        applyNoticeList(*this, text);
        return true;
    }
    engine::log("m_messageType [%d][%s]", type, text.c_str());
    return msgInfoactive(type, text);
}

// Notices that carry a number are settled by the table; the switch handles those that need an
// action. The number is stored before the event goes out, so listeners read the new one.
bool Player::msgInfoactive(int type, const std::string& value) {
    for (const CounterNotice& counter : kCounterNotices) {
        if (counter.type != type) continue;
        (this->*counter.store)(tool::toInt(value));
        if (counter.event) engine::Events::post(counter.event);
        return true;
    }
    switch (type) {
        // Only a request goes out here. The screens hear of the roles in onNoticeRolesAck(), once
        // the answer has arrived and succeeded.
        case notice::kRolesChanged: Network::getInstance()->do_MyRoles_Req(onNoticeRolesAck); return true;
        // False keeps the caller from applying the fields of a reply to a player who has just been
        // logged out.
        case notice::kForcedLogout: returnToLogin(); return false;
        case notice::kSilentRefusal: return false;
        // A notice that this version does not know must not spoil the reply that carries it.
        default: return type < 0;
    }
}

void Player::onNoticeRolesAck(const AckInfo& ack) {
    if (!ack.succeeded()) return logRefusal("MyRoles", ack);
    engine::Events::post(player_event::kRoleList);
}

void Player::returnToLogin() {
    // The credentials go before the login scene is created, so that it starts without a stored
    // login.
    forgetLogin();
    Network::getInstance()->noteForcedLogout();
    engine::director().replaceScene(LoginScene::create());
}
