// Logging in. The first login under a name makes the account.
#include "server/rules/Login.h"

#include <algorithm>

#include "BuildSettings.h"
#include "UserLogin_Ack.pb.h"
#include "UserLogin_Req.pb.h"
#include "server/model/NumberList.h"
#include "server/rules/ComputerPlayers.h"
#include "server/rules/Mail.h"
#include "server/rules/NewAccounts.h"
#include "server/rules/Ranks.h"
#include "server/rules/Router.h"
#include "server/rules/Tutorial.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

using namespace protodoc;

constexpr Range kUsernameLength{3, 20};
constexpr Range kPasswordLength{6, 15};
constexpr Reward kWelcomeGift{asset::kDiamond, 20};
constexpr Reward kDailyGifts[] = {{asset::kDiamond, 5}, {asset::kPower, 5}};
/// The latest addresses that have entered an account, which its closing spares (LoginThrottle).
constexpr int kEntrancesKept = 4;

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

/// Refuses what the client would not send, and the text that the login panel starts with: every player knows it, so
/// an account with that password would be anybody's. Accounts that were made with it before still take it.
void checkNewAccount(const Credentials& credentials) {
    const std::string& username = credentials.username;
    require(kUsernameLength.contains(static_cast<int>(username.size())), "A name has 3 to 20 characters");
    require(std::ranges::all_of(username, isNameCharacter), "Use letters, digits and . @ _");
    require(kPasswordLength.contains(static_cast<int>(credentials.password.size())),
            "A password has 6 to 15 characters");
    require(credentials.password != settings::kDefaultPassword, "A new account needs a password of your own");
}

/// A new account, within the bound of its address; those that tools make are not bounded.
Account& registerFromLogin(World& world, const PasswordCheck& check) {
    requireRoomForNewAccount(world.store, check.address, world.now);
    Account& account = registerAccount(world, check);
    world.store.setOrigin(check.username, check.address, world.now);
    return account;
}

/// The account that the login's password check lets in, made when it is new.
Account& admit(World& world, const std::string& username) {
    const PasswordCheck* check = world.checkedPassword;
    if (!check || check->username != username) throw std::logic_error("a login without its password check");
    if (world.store.passwordHash(username) != check->storedHash) throw PasswordCheck::Outdated();
    Account* known = world.find(username);
    if (known && !check->newHash.empty()) world.store.setPasswordHash(username, check->newHash);
    Account& me = known ? *known : registerFromLogin(world, *check);
    world.store.addEntrance(username, check->address, world.now, kEntrancesKept);
    return me;
}

Account& userLogin(World& world, const UserLogin_Req& req, UserLogin_Ack& ack) {
    Account& me = admit(world, req.username());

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

Credentials readCredentials(std::string_view body) {
    UserLogin_Req req;
    Router::decode(body, req);
    return {req.username(), req.password()};
}

PasswordCheck checkPassword(const Credentials& credentials, const std::optional<std::string>& storedHash,
                            bool cheapHashes) {
    PasswordCheck check{.username = credentials.username, .storedHash = storedHash};
    if (!storedHash) {
        checkNewAccount(credentials);
        check.newHash = secrets::hashPassword(credentials.password, cheapHashes);
    } else if (storedHash->empty() || !secrets::passwordMatches(*storedHash, credentials.password)) {
        throw WrongPassword();  // Nobody can log in to an account without a password, such as a computer player's.
    } else if (secrets::needsRehash(*storedHash, cheapHashes)) {
        check.newHash = secrets::hashPassword(credentials.password, cheapHashes);
    }
    return check;
}

Account& registerAccount(World& world, const PasswordCheck& check) {
    Account& account = world.create(check.username);
    world.store.setPasswordHash(check.username, check.newHash);
    deliverMail(world, account, "Welcome to Pomble Jump! A little something for the way up.", kWelcomeGift);
    introduceComputerPlayers(world, account);
    return account;
}

void addLoginRules(Router& router) {
    router.addLogin(userLogin);
}

}  // namespace server
