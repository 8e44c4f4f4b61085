/*
 * Passes sharing and account reports from the game to the platform. showShareBox() opens the kit's
 * menu, and the kit answers later through shareResultHandler(), which tells the player the outcome
 * in a toast. The account setters and the two item reports go to VexelToAndroidAPI; setAccount()
 * is the entry that sends a whole account, and m_accountReported keeps it from doing so twice.
 */
#include "view/home/common/ShareToIntenet.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "model/Player.h"
#include "util/VexelToAndroidAPI.h"
#include "view/home/common/MyUIHelper.h"

using engine::log;

namespace {

constexpr int kGuestAccount = 1;
constexpr const char* kInvitationTitle =
    R"(俊男美女大作战，蹦蹦跳跳小伙伴！炒鸡萌、炒鸡好玩的跳跃游戏，还很有技术含量喔，基友们快来和我一起“Pomble”个痛快~~~)";

SharingKit::Dictionary invitation() {
    return {{"content", "大家一起来玩吧"},
            {"image", std::string("http://") + settings::kImageHost + ":8080/bulletin_img/notice_20141231.jpg"},
            {"title", kInvitationTitle},
            {"description", "Pomblejump"},
            {"url", settings::kWebSite},
            {"type", "2"},
            {"siteUrl", settings::kWebSite},
            {"extInfo", "extInfo"}};
}

// Adds up the levels of the roles at level 1 or higher: levels 3, 0 and 5 give 8. An empty role
// list gives 0.
int sumOfRoleLevels() {
    int sum = 0;
    for (const auto& role : player().getRoleList()) {
        if (role->level >= 1) sum += role->level;
    }
    return sum;
}

}  // namespace

void ShareToIntenet::showShareBox() {
    log("11111111111111111");
    const SharingKit::Menu menu{
        .platforms = {SharingKit::Platform::kWeChatFriend, SharingKit::Platform::kWeChatTimeline},
        .x = 100,
        .y = 100,
        .arrowDirection = 4};
    // The handler is a static function, so a result that comes in after this object was destroyed
    // with its scene still has somewhere to go.
    SharingKit::current().showShareMenu(menu, invitation(), shareResultHandler);
}

void ShareToIntenet::shareResultHandler(SharingKit::State state, SharingKit::Platform, const SharingKit::Dictionary&,
                                        const std::string&) {
    log("shareResultHandler");
    switch (state) {
        case SharingKit::State::kSuccess: return SharingKit::current().toast("分享成功");
        case SharingKit::State::kFailure: return SharingKit::current().toast("分享失败");
        // Every state other than success and failure is shown to the player as a cancelled share.
        default: return SharingKit::current().toast("分享取消");
    }
}

void ShareToIntenet::authResultHandler(SharingKit::State state, SharingKit::Platform, const std::string&) {
    if (state == SharingKit::State::kSuccess) log("授权成功");
    if (state == SharingKit::State::kFailure) log("授权失败");
}

void ShareToIntenet::getUserResultHandler(SharingKit::State state, SharingKit::Platform,
                                          const SharingKit::UserInfo& user, const std::string&) {
    if (state != SharingKit::State::kSuccess) return;
    for (const auto& [key, value] : user) {
        log("key = %s", key.c_str());
        // A value holds one of several types, so each is tried in turn and printed with the format
        // that fits it. The first value of another type ends the whole listing, not just its own
        // entry.
        if (const auto* text = std::get_if<std::string>(&value)) {
            log("value = %s", text->c_str());
        } else if (const int* integer = std::get_if<int>(&value)) {
            log("value = %d", *integer);
        } else if (const double* real = std::get_if<double>(&value)) {
            log("value = %f", *real);
        } else {
            return log("==============error");
        }
    }
}

void ShareToIntenet::setAccount(const std::string& accountId) {
    log("setAccount");
    // A later call on the same object changes nothing, even with another account id.
    if (m_accountReported) return;
    VexelToAndroidAPI::setAccount(accountId);
    setAccountName("guest");
    setAccountType(kGuestAccount);
    // The level reported is the sum over the roles as it stands now; a role that gains a level
    // later is not reported from here.
    setLevel(sumOfRoleLevels());
    m_accountReported = true;
}

void ShareToIntenet::setAccountName(const std::string& name) {
    log("setAccountName");
    VexelToAndroidAPI::setAccountName(name);
}

void ShareToIntenet::setAccountType(int type) {
    log("setAccountType");
    VexelToAndroidAPI::setAccountType(type);
}

void ShareToIntenet::setLevel(int level) {
    log("setLevel");
    VexelToAndroidAPI::setLevel(level);
}

void ShareToIntenet::onPurchase(const std::string& itemName, int count, double price) {
    log("onPurchase");
    // An offline purchase is dropped, not kept for later. The same holds for onUse().
    if (MyUIHelper::isNetwork(CheckNetworkType::kSilent)) VexelToAndroidAPI::onPurchase(itemName, count, price);
}

void ShareToIntenet::onUse(const std::string& itemName, int count) {
    log("onUse");
    if (MyUIHelper::isNetwork(CheckNetworkType::kSilent)) VexelToAndroidAPI::onUse(itemName, count);
}
