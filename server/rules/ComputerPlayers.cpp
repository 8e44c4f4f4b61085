/*
 * Keeps a fixed table of computer players and turns each row into an account with a role, buddies
 * and weekly scores. The accounts must be made by addMissingComputerPlayers before the other
 * functions look them up by username. From then on the table decides who they are and in which
 * order they are visited, while scores live in the accounts. Friendships with them are read from
 * the human player's side, since a computer account keeps no friend list.
 */
#include "server/rules/ComputerPlayers.h"

#include <algorithm>

#include "server/rules/Friends.h"

namespace server {
namespace {

struct ComputerPlayer {
    const char* username;
    const char* nickname;
    int roleId;
    int roleLevel;
    /// The score of an average week.
    int skill;
};

// After the coach, the rows rise in skill. pickComputerStranger depends on that order, and
// receiveComputerGifts favours the earlier rows, so a new row belongs at the place its skill gives
// it.
constexpr ComputerPlayer kPlayers[] = {
    {kCoachName, "Coach Pip", role::kPomble, 5, 15'000},   {"cpu.tansy", "Tansy", role::kPomble, 2, 8'000},
    {"cpu.bramble", "Bramble", role::kPomble, 4, 22'000},  {"cpu.mallow", "Mallow", role::kPomble, 6, 30'000},
    {"cpu.figgy", "Figgy", role::kZuzu, 2, 40'000},        {"cpu.juniper", "Juniper", role::kPomble, 8, 52'000},
    {"cpu.otto", "Otto", role::kFenn, 3, 65'000},          {"cpu.peaches", "Peaches", role::kZuzu, 5, 80'000},
    {"cpu.wren", "Wren", role::kPomble, 11, 95'000},       {"cpu.basil", "Basil", role::kFenn, 6, 115'000},
    {"cpu.marzipan", "Marzipan", role::kZuzu, 8, 135'000}, {"cpu.scout", "Scout", role::kPomble, 15, 160'000},
    {"cpu.loopy", "Loopy Lou", role::kNimbo, 3, 190'000},  {"cpu.ginger", "Ginger", role::kFenn, 10, 225'000},
    {"cpu.thistle", "Thistle", role::kZuzu, 12, 265'000},  {"cpu.kite", "Kite", role::kNimbo, 7, 310'000},
    {"cpu.saffron", "Saffron", role::kZuzu, 15, 360'000},  {"cpu.hopscotch", "Hopscotch", role::kFenn, 15, 420'000},
    {"cpu.breezy", "Breezy", role::kNimbo, 12, 490'000},   {"cpu.rook", "Rook", role::kFenn, 20, 570'000},
    {"cpu.aurora", "Aurora", role::kNimbo, 17, 660'000},   {"cpu.zenith", "Zenith", role::kNimbo, 20, 780'000},
};

constexpr const char* kFirstApplicants[] = {"cpu.tansy", "cpu.mallow"};
/// A week's score, in thousandths of the skill.
constexpr Range kForm{750, 1250};
constexpr int kScorePerMetre = 80;
constexpr int kRoleLevelsPerCardLevel = 5;
constexpr int kMaxDailyGifts = 5;

// Adds a new card of a random buddy of that colour and puts its mark in the slot. With no buddy of
// the colour in the tables, the slot is left as it was.
void equipAnyBuddy(World& world, Account& account, Color color, int level) {
    std::vector<int> choices;
    for (const auto& [id, buddy] : world.tables.buddies) {
        if (buddy.color == color) choices.push_back(id);
    }
    if (!choices.empty()) account.slot(color) = account.addCard(world.chance.pick(choices), level, world.now).mark;
}

void create(World& world, const ComputerPlayer& player) {
    Account& account = world.create(player.username);
    account.isComputer = true;
    account.nickname = player.nickname;
    account.guideId = kTutorialOver;
    account.roleId = player.roleId;
    account.roles[player.roleId] = player.roleLevel;
    // The division drops the remainder: role level 4 gives card level 1, level 5 gives 2 and level
    // 20 gives 5, unless the highest card level is lower.
    const int cardLevel = std::min(1 + player.roleLevel / kRoleLevelsPerCardLevel, kCardLevels.last);
    for (const Color color : {Color::kRed, Color::kYellow, Color::kBlue})
        equipAnyBuddy(world, account, color, cardLevel);
    // Half of them lend a blue buddy rather than a yellow one.
    if (player.roleLevel % 2 == 0) account.slot(Color::kYellow) = 0;
}

}  // namespace

void addMissingComputerPlayers(World& world) {
    for (const ComputerPlayer& player : kPlayers) {
        // Existing accounts are left alone, so this can be repeated, and a row added to the table
        // gets its account at the next call.
        if (!world.find(player.username)) create(world, player);
    }
}

std::set<std::string> computerUsernames() {
    std::set<std::string> names;
    for (const ComputerPlayer& player : kPlayers) names.insert(player.username);
    return names;
}

void playComputerWeek(World& world) {
    for (const ComputerPlayer& player : kPlayers) {
        Account& account = world.account(player.username);
        // A skill of 570,000 with a form of 1000 scores 570,000, which is 7,125 metres. The
        // division comes first, so skills should be whole thousands or the rest is lost.
        const int score = player.skill / 1000 * world.chance.within(kForm);
        account.weekBest = {score, score / kScorePerMetre};
        // The week's result is replaced even by a lower score; the all-time best only gives way to
        // a higher one.
        if (score > account.best.score) account.best = account.weekBest;
    }
}

void introduceComputerPlayers(World& world, Account& newcomer) {
    Account& coach = world.account(kCoachName);
    befriend(newcomer, coach);
    sendPowerGift(world, coach, newcomer);
    // This replaces the whole list of applicants, so it suits only an account that has none yet.
    newcomer.applicants.assign(std::begin(kFirstApplicants), std::end(kFirstApplicants));
}

void receiveComputerGifts(World& world, Account& me) {
    int gifts = 0;
    for (const ComputerPlayer& player : kPlayers) {
        if (!me.friends.contains(player.username)) continue;
        sendPowerGift(world, world.account(player.username), me);
        // Friends count towards the limit in table order, so the coach comes first. They count
        // even when the player takes no gifts and sendPowerGift sends nothing.
        if (++gifts == kMaxDailyGifts) return;
    }
}

/// The weakest one who is ahead of the player, as a rival within reach; failing that the strongest.
const Account* pickComputerStranger(World& world, const Account& me) {
    const Account* stranger = nullptr;
    for (const ComputerPlayer& player : kPlayers) {
        if (me.friends.contains(player.username)) continue;
        stranger = &world.account(player.username);
        // Table order decides, not a comparison of the week's scores. If nobody is ahead, the last
        // one who is not a friend remains; if all are friends, the result stays null.
        if (stranger->weekBest.score > me.weekBest.score) break;
    }
    return stranger;
}

}  // namespace server
