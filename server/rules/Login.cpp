// Logging in. The first login under a name makes the account.
#include "server/rules/Login.h"

#include <algorithm>

#include "UserLogin_Ack.pb.h"
#include "UserLogin_Req.pb.h"
#include "server/model/NumberList.h"
#include "server/rules/ComputerPlayers.h"
#include "server/rules/Mail.h"
#include "server/rules/Ranks.h"
#include "server/rules/Router.h"
#include "server/rules/Tutorial.h"

namespace server {
namespace {

using namespace protodoc;

constexpr Range kUsernameLength{3, 20};
constexpr Range kPasswordLength{6, 15};
constexpr Reward kWelcomeGift{asset::kDiamond, 20};
constexpr Reward kDailyGifts[] = {{asset::kDiamond, 5}, {asset::kPower, 5}};

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '@' ||
           c == '_';
}

void deliverDailyGifts(World& world, Account& me) {
    for (const Reward gift : kDailyGifts) deliverMail(world, me, "Good to see you again! Here is today's gift.", gift);
    receiveComputerGifts(world, me);
}

void describeProfile(const Account& me, UserLogin_Ack& ack) {
    ack.set_username(me.username);
    ack.set_nickname(me.nickname);
    ack.set_createtime(me.createdAt);
    ack.set_lastlogintime(me.lastLoginAt);
    ack.set_logintimes(me.loginCount);
    ack.set_guideid(me.guideId);
    ack.set_playmode(me.settings.playMode);
    ack.set_sensitivity(me.settings.sensitivity);
    ack.set_bgvolum(me.settings.music);
    ack.set_effvolum(me.settings.effects);
    ack.set_powerstate(me.settings.acceptsGifts);
    ack.set_lotcoin(me.today.freeDrawsUsed.contains(asset::kCoin));
    ack.set_lotdiamond(me.today.freeDrawsUsed.contains(asset::kDiamond));
}

void describeProgress(const Account& me, UserLogin_Ack& ack) {
    ack.set_roleid(me.roleId);
    ack.set_level(me.roles.at(me.roleId));
    ack.set_stage(joinNumbers(me.stages));
    ack.set_chapter(me.chapter);
    ack.set_chapter1(me.chapterScores[0]);
    ack.set_chapter2(me.chapterScores[1]);
    ack.set_chapter3(me.chapterScores[2]);
    describeRecords(me, ack);
}

void describeCards(Account& me, UserLogin_Ack& ack) {
    ack.set_bag(me.bag);
    ack.set_cardredid(me.slot(Color::kRed));
    ack.set_cardyellowid(me.slot(Color::kYellow));
    ack.set_cardblueid(me.slot(Color::kBlue));
    for (const Card& card : me.cards) {
        auto& row = *ack.add_mycards();
        row.set_mark(card.mark);
        row.set_cardid(card.buddyId);
        row.set_level(card.level);
        row.set_gettime(card.obtainedAt);
    }
}

Account& userLogin(World& world, const UserLogin_Req& req, UserLogin_Ack& ack) {
    Account* known = world.find(req.username());
    require(!known || world.store.passwordMatches(req.username(), req.password()), "Wrong password for that name");
    Account& me = known ? *known : registerAccount(world, req.username(), req.password());

    const bool returning = me.lastLoginAt != 0;
    const bool firstOfDay = dayOf(me.lastLoginAt) < dayOf(world.now);
    if (returning && firstOfDay) deliverDailyGifts(world, me);
    // The client shows last week's ranking at every login that carries it.
    if (returning && weekOf(me.lastLoginAt) < weekOf(world.now)) listLastWeek(world, me, ack);
    me.lastLoginAt = std::max(me.lastLoginAt, world.now);
    me.loginCount = addCapped(me.loginCount, 1);
    passFinishedLessons(me);

    ack.set_token(world.store.issueToken(me.username));
    ack.set_dayfirstlogin(firstOfDay);
    describeProfile(me, ack);
    describeProgress(me, ack);
    describeCards(me, ack);
    return me;
}

}  // namespace

Account& registerAccount(World& world, const std::string& username, const std::string& password) {
    require(kUsernameLength.contains(static_cast<int>(username.size())), "A name has 3 to 20 characters");
    require(std::ranges::all_of(username, isNameCharacter), "Use letters, digits and . @ _");
    require(kPasswordLength.contains(static_cast<int>(password.size())), "A password has 6 to 15 characters");

    Account& account = world.create(username);
    world.store.setPassword(username, password);
    deliverMail(world, account, "Welcome to Pomble Jump! A little something for the way up.", kWelcomeGift);
    introduceComputerPlayers(world, account);
    return account;
}

void addLoginRules(Router& router) {
    router.addLogin(userLogin);
}

}  // namespace server
