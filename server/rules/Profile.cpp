// The nickname, the player card, settings, the tutorial's progress, and what the operator and the player tell each
// other.
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <algorithm>

#include "ActivityNotice_Ack.pb.h"
#include "ActivityNotice_Req.pb.h"
#include "Cdkey_Ack.pb.h"
#include "Cdkey_Req.pb.h"
#include "CreateRole_Ack.pb.h"
#include "CreateRole_Req.pb.h"
#include "Feedback_Ack.pb.h"
#include "Feedback_Req.pb.h"
#include "GetGuide_Ack.pb.h"
#include "GetGuide_Req.pb.h"
#include "GetPowerrRecoverTime_Ack.pb.h"
#include "GetPowerrRecoverTime_Req.pb.h"
#include "PlayerInfo_Ack.pb.h"
#include "PlayerInfo_Req.pb.h"
#include "SetGuide_Ack.pb.h"
#include "SetGuide_Req.pb.h"
#include "SetSystem_Ack.pb.h"
#include "SetSystem_Req.pb.h"
#include "server/model/NumberList.h"
#include "server/pvp/Frames.h"
#include "server/rules/Ranks.h"
#include "server/rules/Router.h"
#include "tool/PvpProtocol.h"

namespace server {
namespace {

using namespace protodoc;

constexpr Range kNicknameWidth{1, 12};
constexpr Range kPlayModes{1, 2};
constexpr Range kSensitivities{1, 3};
constexpr Range kGuideIds{kFirstGuideId, kTutorialOver};
constexpr Range kFeedbackLength{1, 1000};
/// Every text is kept for the operator, so that is all the room on disk that one account may take in a day.
constexpr int kMostFeedbackPerDay = 5;

struct Notice {
    const char* title;
    /// Empty for a notice that always holds.
    const char* period;
    const char* content;
    const char* remark;
};

/// The client shows only the title of the first, as the headline.
constexpr Notice kNotices[] = {
    {"Welcome to Pomble Jump!", "", "", ""},
    {"Weekly crowns", "Every Monday, 00:00 UTC",
     "End the week among the best three of your friends in the endless climb to win a crown and rank points.",
     "Prizes arrive by mail."},
    {"Daily gifts", "Every day, 00:00 UTC",
     "Each new day brings diamonds and power in your mail, five tasks, five chests and two free lucky draws.",
     "Unopened chests do not carry over."},
    {"Better with friends", "", "Send power to your friends every hour, and take their buddies on the endless climb.",
     "Each friend's first help of the day is free."},
};

/// An ASCII character is one unit wide and any other two. Refuses what is not printable UTF-8.
int displayWidth(const std::string& text) {
    constexpr unsigned kDelete = 0x7f;
    rapidjson::MemoryStream stream(text.data(), text.size());
    int width = 0;
    while (stream.Tell() < text.size()) {
        unsigned character = 0;
        require(rapidjson::UTF8<>::Decode(stream, &character) && character >= ' ' && character != kDelete,
                "That nickname cannot be shown");
        width += character < kDelete ? 1 : 2;
    }
    return width;
}

void createRole(Call& call, const CreateRole_Req& req, CreateRole_Ack&) {
    // A repeat is let through until the tutorial has begun, since the first reply may have been lost.
    require(call.me.nickname.empty() || call.me.guideId == kFirstGuideId, "You already have a nickname");
    require(kNicknameWidth.contains(displayWidth(req.nickname())), "A nickname has 1 to 12 letters");
    require(req.nickname().find_first_not_of(' ') != std::string::npos, "A nickname cannot be blank");
    // A rival of that name is taken for the computer, and shown under a made-up one.
    require(textAsRead(req.nickname()) != pvp::kComputerName, "That nickname is the computer's");
    call.me.nickname = req.nickname();
    call.me.guideId = kFirstGuideId;
    call.me.settings.playMode = kTiltControl;
}

void playerInfo(Call& call, const PlayerInfo_Req& req, PlayerInfo_Ack& ack) {
    const Account& player = call.world.player(req.username());
    ack.set_username(player.username);
    ack.set_nickname(player.nickname);
    ack.set_roleid(player.roleId);
    ack.set_level(player.roles.at(player.roleId));
    ack.set_cardredid(player.equippedBuddy(Color::kRed));
    ack.set_cardyellowid(player.equippedBuddy(Color::kYellow));
    ack.set_cardblueid(player.equippedBuddy(Color::kBlue));
    ack.set_stage(joinNumbers(player.stages));
    ack.set_historyheight(player.best.height);
    ack.set_tswkheight(player.weekBest.height);
    describeRecords(player, ack);
}

void setSystem(Call& call, const SetSystem_Req& req, SetSystem_Ack&) {
    require(kPlayModes.contains(req.playmode()) && kSensitivities.contains(req.sensitivity()), "No such setting");
    Settings& settings = call.me.settings;
    settings.playMode = req.playmode();
    settings.sensitivity = req.sensitivity();
    settings.music = req.bgvolum();
    settings.effects = req.effvolum();
}

void setGuide(Call& call, const SetGuide_Req& req, SetGuide_Ack&) {
    require(kGuideIds.contains(req.guide()), "No such tutorial step");
    // A resumed tutorial walks through earlier checkpoints again; the steps that were paid for must stay passed.
    call.me.guideId = std::max(call.me.guideId, req.guide());
}

/// For the requests that only ask for balances, which every reply gets.
template <class Req, class Ack>
void balancesOnly(Call&, const Req&, Ack&) {}

void activityNotice(Call&, const ActivityNotice_Req&, ActivityNotice_Ack& ack) {
    for (const Notice& notice : kNotices) {
        auto& row = *ack.add_notices();
        row.set_title(notice.title);
        row.set_playtime(notice.period);
        row.set_content(notice.content);
        row.set_remark(notice.remark);
    }
}

void feedback(Call& call, const Feedback_Req& req, Feedback_Ack&) {
    require(kFeedbackLength.contains(static_cast<int>(req.contents().size())), "Write 1 to 1000 characters");
    require(call.me.today.feedbackSent < kMostFeedbackPerDay, "Thank you! You can send more feedback tomorrow");
    ++call.me.today.feedbackSent;
    call.world.store.addFeedback(call.me.username, call.world.now, req.contents());
}

/// This server issues no gift codes, and the game has no screen for entering one.
void cdkey(Call&, const Cdkey_Req&, Cdkey_Ack&) {
    throw Refusal("No such gift code");
}

}  // namespace

void addProfileRules(Router& router) {
    router.add(createRole);
    router.add(playerInfo);
    router.add(setSystem);
    router.add(setGuide, Router::Notices::kIgnored);
    router.add(balancesOnly<GetGuide_Req, GetGuide_Ack>);
    router.add(balancesOnly<GetPowerrRecoverTime_Req, GetPowerrRecoverTime_Ack>);
    router.add(activityNotice);
    router.add(feedback);
    router.add(cdkey);
}

}  // namespace server
