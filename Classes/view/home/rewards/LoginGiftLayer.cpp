/*
 * Marks the calendar on entry from the login counts in the player model, which it only reads.
 */
#include "view/home/rewards/LoginGiftLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "model/Player.h"
#include "tool/QelFormat.h"
#include "view/home/common/MyUIHelper.h"

using namespace engine;

namespace {

constexpr int kLastDay = 7;
constexpr int kWeekendGift = 8;

}  // namespace

bool LoginGiftLayer::init() {
    if (!loadLayout("LoginGiftLayer.json")) return false;
    MyUIHelper::loadBuddyBgParticle(find("m_bgImg"));
    closeOnTap("m_getBtn", TapSound::kClick);
    return true;
}

void LoginGiftLayer::onEnter() {
    const Player& player = *Player::getInstance();
    const int logins = player.getTswkLogin();
    if (logins < 1) return log("[Error] LoginGiftLayer");
    // Today's day is left out: 3 logins tick days 1 and 2, and markToday takes day 3.
    for (int day = 1; day < std::min(logins, kLastDay); ++day) giftOf(day)->find("todayChooseImg")->setVisible(true);
    if (logins <= kLastDay) markToday(logins);
    // The weekend gift follows the seven days as picture 8. On the seventh login it can stand out
    // together with day 7.
    if (logins >= kLastDay && player.getWeekendLogin() == 1) markToday(kWeekendGift);
}

Image* LoginGiftLayer::giftOf(int day) const {
    return find<Image>(QelFormat("m_day%dImg", day));
}

void LoginGiftLayer::markToday(int day) {
    giftOf(day)->setPicture("UI_frameBg_today.png");
    giftOf(day)->find("todayImg")->setVisible(true);
}
