#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/model/Calendar.h"
#include "server/model/Deed.h"
#include "server/model/Ids.h"

namespace server {

inline constexpr int kFirstGuideId = 1;
inline constexpr int kTutorialOver = 91;
inline constexpr int kStageLocked = -1;
inline constexpr int kMaxStars = 3;
/// Power comes back by itself while it is below this.
inline constexpr int kRestedPower = 5;
inline constexpr Time kPowerInterval = 600;
/// No balance or count grows beyond this.
inline constexpr int kMaxAmount = 999'999'999;
inline constexpr int kTiltControl = 2;
/// Stands for the chapter in a run of the stage mode.
inline constexpr int kStageRun = -1;

/// An owned buddy.
struct Card {
    /// Its number in the collection, from 1. No number is given twice.
    int mark = 0;
    int buddyId = 0;
    int level = 1;
    Time obtainedAt = 0;
};

struct Mail {
    int id = 0;
    /// A friend's nickname; empty in system mail.
    std::string sender;
    std::string text;
    Reward gift;
    Time expiresAt = 0;
};

/// A run that has been paid for and not reported yet.
struct Run {
    int chapter = kStageRun;
};

/// The right to one race.
struct RaceEntry {
    /// What was paid; the amount is 0 in the race that a win earns. The prize is in the same currency.
    Price fee;
    /// Where the payment came from.
    std::string address;
};

/// What starts afresh each day.
struct Today {
    int day = 0;
    std::map<Deed, int> deeds;
    int dailyTasksClaimed = 0;
    std::set<int> openedChests;
    /// The currencies of the lottery pages whose free draw is gone.
    std::set<int> freeDrawsUsed;
    /// How often each friend has helped.
    std::map<std::string, int> helpTaken;
    std::set<std::string> appliedTo;
    int feedbackSent = 0;
};

struct Settings {
    int playMode = kTiltControl;
    int sensitivity = 2;
    bool music = true;
    bool effects = true;
    bool acceptsGifts = true;
};

/// The best of the endless climb.
struct Record {
    int score = 0;
    int height = 0;
};

/// All that the server knows of one player, apart from the password and the token. The initial values are those of
/// a new account: enough for the tutorial's upgrades, its summon and its seven runs, with losses to spare.
struct Account {
    std::string username;
    /// Empty until the player has chosen one. Until then nobody else sees the account.
    std::string nickname;
    bool isComputer = false;
    Time createdAt = 0;
    Time lastLoginAt = 0;
    int loginCount = 0;
    int guideId = kFirstGuideId;
    Settings settings;

    int coin = 6000;
    int diamond = 40;
    int rankScore = 0;
    int friendship = 0;
    int power = 20;
    /// When the next point of power began to grow. It counts only below kRestedPower.
    Time powerSince = 0;

    int roleId = role::kPomble;
    /// The level of each owned role.
    std::map<int, int> roles{{role::kPomble, 1}};
    /// The level of each attribute.
    std::map<int, int> attributes{{attribute::kHp, 1}, {attribute::kAttack, 1}, {attribute::kScore, 1}};
    /// The count of each counted item.
    std::map<int, int> items;
    int randomItem = 0;

    std::vector<Card> cards;
    int lastMark = 0;
    int bag = 100;
    /// The marks in the red, yellow and blue slot; 0 is none.
    std::array<int, 3> equipped{};

    /// The stars of each stage: 0 when it is open and not won yet, else kStageLocked.
    std::array<int, kStages.last> stages = firstStageOpen();
    int chapter = kChapters.first;
    /// The scores with which chapters 2 to 4 begin.
    std::array<int, 3> chapterScores{};
    std::optional<Run> run;

    Record best;
    Record weekBest;
    int lastWeekScore = 0;
    /// Weeks finished first, second and third among friends.
    std::array<int, 3> crowns{};

    /// The deeds of all time.
    std::map<Deed, int> deeds;
    int studyTasksClaimed = 0;
    Today today;

    std::set<std::string> friends;
    /// Who asks to be this player's friend, oldest first.
    std::vector<std::string> applicants;
    /// When each friend may be sent power again.
    std::map<std::string, Time> nextGiftAt;
    std::vector<Mail> mail;
    int lastMailId = 0;

    std::optional<RaceEntry> raceEntry;
    /// The entry that the race under way has used up.
    std::optional<RaceEntry> race;
    int racesEntered = 0;

    /// Applies what time does by itself: power grows, mail expires, a new day begins.
    void catchUp(Time now);
    /// From 1 to kPowerInterval while power grows, else 0.
    int secondsToNextPower(Time now) const;

    /// The balance of an asset or the count of an item.
    int& amountOf(int type);

    Card addCard(int buddyId, int level = 1, Time now = 0);
    const Card* findCard(int mark) const;
    void removeCard(int mark);
    int& slot(Color color) { return equipped[static_cast<int>(color) - 1]; }
    /// The kind of buddy in a slot, or 0.
    int equippedBuddy(Color color) const;

    int& starsOf(int stage) { return stages.at(stage - 1); }
    int starCount() const;
    /// Marks the first `count` stages as won and opens the next, even behind a gate.
    void clearStages(int count, int stars = kMaxStars);

    /// Records a deed, for today and for all time.
    void count(Deed deed, int amount = 1);
    int doneToday(Deed deed) const;
    int doneEver(Deed deed) const;

private:
    static std::array<int, kStages.last> firstStageOpen();
};

/// `total` + `amount`, stopping at kMaxAmount.
int addCapped(int total, int amount);

}  // namespace server
