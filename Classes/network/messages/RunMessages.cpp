// The start and end of a run, and what prepares one: stages, attributes and battle items.

#include "AttributeUp_Ack.pb.h"
#include "AttributeUp_Req.pb.h"
#include "BuyItem_Ack.pb.h"
#include "BuyItem_Req.pb.h"
#include "GameEnd_Ack.pb.h"
#include "GameEnd_Req.pb.h"
#include "GameStart_Ack.pb.h"
#include "GameStart_Req.pb.h"
#include "MyItems_Ack.pb.h"
#include "MyItems_Req.pb.h"
#include "StageUnlock_Ack.pb.h"
#include "StageUnlock_Req.pb.h"
#include "network/messages/Exchange.h"
#include "network/messages/ReplyEffects.h"
#include "util/BattleItemInfo.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/AssetsLayer.h"

using namespace protodoc;

namespace {

// Only the first string, the key, reaches the network and finds the closure again. The other two
// name the request and the reply in the log.
constexpr Exchange<GameStart_Req, GameStart_Ack> kGameStart{{"GameStart", "GameStart", "gameStart_ack"}};
constexpr Exchange<GameEnd_Req, GameEnd_Ack> kGameEnd{{"GameEnd", "GameEnd", "gameEnd_ack"}};
constexpr Exchange<StageUnlock_Req, StageUnlock_Ack> kStageUnlock{{"StageUnlock", "StageUnlock", "StageUnlock_Ack"}};
constexpr Exchange<AttributeUp_Req, AttributeUp_Ack> kAttributeUp{{"AttributeUp", "AttributeUp", "AttributeUp_Ack"}};
constexpr Exchange<MyItems_Req, MyItems_Ack> kMyItems{{"MyItems", "MyItems", "myItems_ack"}};
constexpr Exchange<BuyItem_Req, BuyItem_Ack> kBuyItem{{"BuyItem", "BuyItem", "buyItem_ack"}};

/// Not 0, which the battle controller keeps for a death flight that has been used up.
constexpr int kNoDeathFlight = -1;

// Hands the server's item choices to the battle controller. It runs inside the apply step, so the
// controller is set up before the closure of do_GameStart_Req is called. Each reply value is
// turned into a battle item id by BattleItemInfo, except for an absent death flight.
void prepareBattle(const GameStart_Ack& reply) {
    BattleControl& battle = *BattleControl::getInstance();
    BattleItemInfo& items = *BattleItemInfo::getInstance();
    battle.setSpropSprite(items.getBattleItemId(reply.fly()));
    // A dfly of 2 stores the item id that BattleItemInfo gives for 2; a dfly of 0 stores -1
    // without a lookup.
    battle.setSpropDieSprite(reply.dfly() > 0 ? items.getBattleItemId(reply.dfly()) : kNoDeathFlight);
    battle.setSpropScoreAdd(items.getBattleItemId(reply.score()));
    battle.setSpropGoldAdd(items.getBattleItemId(reply.gold()));
    battle.setSpropSheild(items.getBattleItemId(reply.shield()));
    battle.setResultTotal(reply.chapterscore());
    // Total and score both start from the chapter score in the reply, so they are equal until the
    // run changes them.
    battle.setResultScore(reply.chapterscore());
    battle.setResultHeightTotal(reply.chapterhigh());
}

// The chapter is stored from every accepted reply, but a score only if its field is present. A
// reply with chapter2 alone updates the dream score and keeps the hard and abyss scores, which
// would otherwise fall to the field default.
void storeChapters(const GameEnd_Ack& reply, Player& player) {
    player.setChapter(reply.chapter());
    if (reply.has_chapter1()) player.setScoreHard(reply.chapter1());
    if (reply.has_chapter2()) player.setScoreDream(reply.chapter2());
    if (reply.has_chapter3()) player.setScoreAbyss(reply.chapter3());
}

void storeRecommendedFriend(const GameEnd_Ack& reply, Player& player) {
    // Stored before the check on purpose of replacing the old name: without a username the field's
    // default is written. Nickname and score then still belong to the earlier recommendation, so
    // they are meaningful only together with a present username.
    player.setRecommendUsername(reply.username());
    if (!reply.has_username()) return;
    player.setRecommendNickname(reply.nickname());
    player.setRecommendScore(reply.tswkscore());
}

}  // namespace

void Network::do_GameStart_Req(int chapter, const std::string& helpfriend, int helpcost, AckUIHandler closure) {
    auto request = kGameStart.newRequest();
    request.set_chapter(chapter);
    request.set_helpfriend(helpfriend);
    request.set_helpcost(helpcost);
    kGameStart.send(request, std::move(closure));
}

void Network::do_GameStart_Ack(const std::string& body) {
    kGameStart.receive(body, [](const GameStart_Ack& reply, Player& player) {
        // Power and balances are taken as the server reports them after the start, so nothing is
        // deducted on the client.
        storePowerAndRecoverTime(reply, player);
        storeCoinAndDiamond(reply, player);
        prepareBattle(reply);
    });
}

void Network::do_GameEnd_Req(const RunReport& run, AckUIHandler closure) {
    // The fields are copied one by one, so a value added to RunReport reaches the server only if a
    // line is added here too.
    auto request = kGameEnd.newRequest();
    request.set_stagenow(run.stagenow);
    request.set_star(run.star);
    request.set_getcoin(run.getcoin);
    request.set_score(run.score);
    request.set_chapter(run.chapter);
    request.set_high(run.high);
    request.set_prescore(run.prescore);
    request.set_preheight(run.preheight);
    request.set_attack(run.attack);
    request.set_reward(run.reward);
    request.set_surpass(run.surpass);
    request.set_sprint(run.sprint);
    request.set_spring(run.spring);
    request.set_boss(run.boss);
    request.set_jumpagain(run.jumpagain);
    request.set_flycoin(run.flycoin);
    request.set_revive(run.revive);
    request.set_deathitem(run.deathitem);
    request.set_footstep(run.footstep);
    // The one value that comes from the player model and not from the run report. It is read when
    // the request is built.
    request.set_guide(player().getGuidID());
    kGameEnd.send(request, std::move(closure));
}

void Network::do_GameEnd_Ack(const std::string& body) {
    kGameEnd.receive(body, [](const GameEnd_Ack& reply, Player& player) {
        storeCoinAndDiamond(reply, player);
        storePowerAndRecoverTime(reply, player);
        storeChapters(reply, player);
        storeRecommendedFriend(reply, player);
        // Follows the store calls, so that whatever the layer reads from the player is already up
        // to date. It precedes the closure, which receive calls after this lambda.
        AssetsLayer::getInstance()->refreshAssets();
        // The test is strict: at exactly kFullPower or above there is nothing to recover and the
        // schedule is not opened.
        if (reply.power() < asset::kFullPower) AssetsLayer::getInstance()->openSchedule();
    });
}

void Network::do_StageUnlock_Req(int stage, AckUIHandler closure) {
    auto request = kStageUnlock.newRequest();
    request.set_stage(stage);
    kStageUnlock.send(request, std::move(closure));
}

void Network::do_StageUnlock_Ack(const std::string& body) {
    // The unlocked stage and its cost are not stored from this reply; the closure is just told
    // that it has arrived.
    kStageUnlock.receive(body);
}

void Network::do_AttributeUp_Req(int attributeid, AckUIHandler closure) {
    auto request = kAttributeUp.newRequest();
    request.set_attributeid(attributeid);
    kAttributeUp.send(request, std::move(closure));
}

void Network::do_AttributeUp_Ack(const std::string& body) {
    kAttributeUp.receive(body, [](const AttributeUp_Ack& reply, Player& player) {
        storeCoinAndDiamond(reply, player);
        // The reply names its fields differently from the player: hp goes to HP, killscore to
        // attack and coinscore to score.
        storeAttributes(reply, player);
    });
}

void Network::do_MyItems_Req(AckUIHandler closure) {
    kMyItems.send(kMyItems.newRequest(), std::move(closure));
}

void Network::do_MyItems_Ack(const std::string& body) {
    kMyItems.receive(body, [](const MyItems_Ack& reply, Player& player) {
        player.setRandomItemId(reply.itemrandom());
        // Sets a count for each listed item and clears nothing beforehand, unlike the lists built
        // with refill. An item that the reply leaves out is not touched, so a count of 0 has to be
        // sent explicitly.
        for (const auto& item : reply.myitems()) player.setItemNum(item.id(), item.num());
    });
}

void Network::do_BuyItem_Req(int itemid, AckUIHandler closure) {
    auto request = kBuyItem.newRequest();
    request.set_itemid(itemid);
    kBuyItem.send(request, std::move(closure));
}

void Network::do_BuyItem_Ack(const std::string& body) {
    kBuyItem.receive(body, [](const BuyItem_Ack& reply, Player& player) {
        // The random item changes only when the reply names one; otherwise the id from
        // do_MyItems_Ack or an earlier purchase stays. The count of the bought item is not updated
        // here.
        if (reply.has_itemrandom()) player.setRandomItemId(reply.itemrandom());
        storeCoinAndDiamond(reply, player);
    });
}
