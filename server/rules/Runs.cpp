// Starting and ending runs, and the gates of the stage map. The server takes the client's word for how a run went,
// but only once for each run that was paid for.
#include <algorithm>
#include <utility>

#include "GameEnd_Ack.pb.h"
#include "GameEnd_Req.pb.h"
#include "GameStart_Ack.pb.h"
#include "GameStart_Req.pb.h"
#include "StageUnlock_Ack.pb.h"
#include "StageUnlock_Req.pb.h"
#include "server/model/NumberList.h"
#include "server/rules/ComputerPlayers.h"
#include "server/rules/Friends.h"
#include "server/rules/Router.h"
#include "server/rules/Tutorial.h"
#include "server/rules/Wallet.h"

namespace server {
namespace {

using namespace protodoc;

constexpr Price kRunPrice{asset::kPower, 1};
constexpr Reward kPerfectRewards[] = {{asset::kDiamond, 5}, {asset::kPower, 1}, {asset::kCoin, 1000}};
/// The diamonds that 0 to 3 revives cost together, at 20, 40 and 80.
constexpr int kReviveBills[] = {0, 20, 60, 140};
constexpr int kRankScorePerStar = 5;
constexpr int kScorePerRankPoint = 5000;
constexpr Range kStars{0, kMaxStars};

// The random items, by the slot that they fill.
constexpr Range kStartItems{7, 9};
constexpr Range kDashItems{10, 12};
constexpr Range kScoreItems{13, 16};
constexpr Range kCoinItems{17, 20};
constexpr Range kShieldItems{21, 21};
constexpr std::initializer_list<int> kCountedDashItems = {item::kMegaDash, item::kLastDash};

/// The tutorial waits at this step for a player to be recommended as a friend.
constexpr int kAddFriendGuideId = 88;
/// Later, one run in this many brings a recommendation to a player with few friends.
constexpr int kRecommendationOdds = 3;
constexpr std::size_t kFewFriends = 5;

constexpr const char* kBadReport = "That result cannot be right";

/// The item that fills a slot: the random one if it fits, else the first of `counted` that is in stock, else 0.
/// The client chooses in the same order without telling.
int chooseItem(Account& me, Range random, std::initializer_list<int> counted = {}) {
    if (random.contains(me.randomItem)) return me.randomItem;
    const auto found = std::ranges::find_if(counted, [&](int id) { return me.amountOf(id) > 0; });
    return found == counted.end() ? 0 : *found;
}

int useItem(Account& me, Range random, std::initializer_list<int> counted = {}) {
    const int id = chooseItem(me, random, counted);
    if (id == 0) return 0;
    if (id == me.randomItem) {
        me.randomItem = 0;
    } else {
        --me.amountOf(id);
    }
    me.count(Deed::kItemsUsed);
    return id;
}

/// The score with which a run from this chapter begins.
int startingScore(const Account& me, int chapter) {
    return chapter > kChapters.first ? me.chapterScores.at(chapter - kChapters.first - 1) : 0;
}

void startEndless(Call& call, const GameStart_Req& req, GameStart_Ack& ack) {
    Account& me = call.me;
    require(Range{kChapters.first, me.chapter}.contains(req.chapter()), "That chapter is locked");
    if (!req.helpfriend().empty()) hireHelper(call.world, me, req.helpfriend(), req.helpcost());

    ack.set_fly(useItem(me, kStartItems, {item::kMegaStart, item::kHeadStart}));
    ack.set_score(useItem(me, kScoreItems));
    ack.set_gold(useItem(me, kCoinItems));
    ack.set_shield(useItem(me, kShieldItems, {item::kShield}));
    ack.set_dfly(chooseItem(me, kDashItems, kCountedDashItems));  // Used up only if the run comes to need it.
    ack.set_chapterscore(startingScore(me, req.chapter()));
}

void gameStart(Call& call, const GameStart_Req& req, GameStart_Ack& ack) {
    charge(call.world, call.me, kRunPrice);
    keepPowerForLessons(call.me);
    if (req.chapter() == kStageRun) {
        require(req.helpfriend().empty(), "Friends cannot help in stages");
    } else {
        startEndless(call, req, ack);
    }
    // A lost stage is never reported, so an open run may be replaced.
    call.me.run = Run{req.chapter()};
}

void countDeeds(Account& me, const GameEnd_Req& req) {
    const std::pair<Deed, int> deeds[] = {
        {Deed::kRuns, 1},
        {Deed::kCoins, req.getcoin()},
        {Deed::kBestScore, req.score()},
        {Deed::kHeight, req.high()},
        {Deed::kBestHeight, req.high()},
        {Deed::kAttacks, req.attack()},
        {Deed::kRewardFlights, req.reward()},
        {Deed::kFriendsPassed, req.surpass()},
        {Deed::kSprints, req.sprint()},
        {Deed::kSprings, req.spring()},
        {Deed::kBosses, req.boss()},
    };
    for (const auto& [deed, amount] : deeds) {
        require(amount >= 0, kBadReport);
        me.count(deed, amount);
    }
}

void chargeRevives(Account& me, int revives) {
    require(revives >= 0 && revives < std::ssize(kReviveBills), kBadReport);
    // The revives have been used and cannot be taken back, so a bill beyond the balance takes what there is.
    me.diamond -= std::min(kReviveBills[revives], me.diamond);
}

void winStage(Call& call, int stage, int stars) {
    Account& me = call.me;
    require(kStages.contains(stage) && kStars.contains(stars), kBadReport);
    const int before = me.starsOf(stage);
    require(before != kStageLocked, "That stage is locked");
    me.count(Deed::kStageWins);
    if (stars <= before) return;

    me.starsOf(stage) = stars;
    grant(call.world, me, {asset::kRankScore, (stars - before) * kRankScorePerStar});
    if (stars == kMaxStars) {
        for (const Reward reward : kPerfectRewards) grant(call.world, me, reward);
    }
    const int next = stage + 1;
    if (kStages.contains(next) && !call.world.tables.gates.contains(next)) {
        me.starsOf(next) = std::max(me.starsOf(next), 0);
    }
}

void storeChapterScores(Account& me, const std::string& list) {
    if (list.empty()) return;
    const auto scores = splitNumbers(list);
    require(scores && scores->size() >= me.chapterScores.size(), kBadReport);
    for (std::size_t i = 0; i < me.chapterScores.size(); ++i) {
        if ((*scores)[i] > 0) me.chapterScores[i] = (*scores)[i];  // 0: the run did not pass that border.
    }
}

void recommendFriend(Call& call, int guideId, GameEnd_Ack& ack) {
    const bool wanted = guideId == kAddFriendGuideId ||
                        (call.me.friends.size() < kFewFriends && call.world.chance.below(kRecommendationOdds) == 0);
    const Account* stranger = wanted ? pickComputerStranger(call.world, call.me) : nullptr;
    if (!stranger) return;
    ack.set_username(stranger->username);
    ack.set_nickname(stranger->nickname);
    ack.set_tswkscore(stranger->weekBest.score);
}

void endEndless(Call& call, const Run& run, const GameEnd_Req& req, GameEnd_Ack& ack) {
    Account& me = call.me;
    // Only what was climbed pays, or giving up at the start of a late chapter would be the best way to earn.
    const int climbed = std::max(req.score() - startingScore(me, run.chapter), 0);
    grant(call.world, me, {asset::kRankScore, climbed / kScorePerRankPoint});
    me.count(Deed::kEndlessRuns);
    me.chapter = std::clamp(req.chapter(), me.chapter, kChapters.last);
    storeChapterScores(me, req.prescore());
    for (Record* record : {&me.best, &me.weekBest}) {
        record->score = std::max(record->score, req.score());
        record->height = std::max(record->height, req.high());
    }
    if (req.deathitem() == 1) useItem(me, kDashItems, kCountedDashItems);
    recommendFriend(call, req.guide(), ack);
}

void gameEnd(Call& call, const GameEnd_Req& req, GameEnd_Ack& ack) {
    Account& me = call.me;
    const std::optional<Run> run = std::exchange(me.run, std::nullopt);
    const bool isStage = req.stagenow() > 0;
    require(run && isStage == (run->chapter == kStageRun), "That run was not started");

    countDeeds(me, req);
    chargeRevives(me, req.revive());
    grant(call.world, me, {asset::kCoin, req.getcoin()});
    if (isStage) {
        winStage(call, req.stagenow(), req.star());
    } else {
        endEndless(call, *run, req, ack);
    }
    ack.set_chapter(me.chapter);
    ack.set_chapter1(me.chapterScores[0]);
    ack.set_chapter2(me.chapterScores[1]);
    ack.set_chapter3(me.chapterScores[2]);
}

void stageUnlock(Call& call, const StageUnlock_Req& req, StageUnlock_Ack&) {
    Account& me = call.me;
    const int needed = requireEntry(call.world.tables.gates, req.stage(), "That stage has no gate");
    require(me.starsOf(req.stage() - 1) > 0, "Win the stage before it first");
    require(me.starCount() >= needed, "You need more stars");
    me.starsOf(req.stage()) = std::max(me.starsOf(req.stage()), 0);  // Stars are shown at the gate, not spent.
}

}  // namespace

void addRunRules(Router& router) {
    router.add(gameStart);
    router.add(gameEnd);
    router.add(stageUnlock);
}

}  // namespace server
