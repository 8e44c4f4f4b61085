// The PvP match: the messages that the game sends to the referee, what it does with the replies, and the match's end.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "model/GuideIds.h"
#include "model/Player.h"
#include "network/pvp/SrvGame.h"
#include "network/pvp/XClinet.h"
#include "tool/KeyPairs.h"
#include "tool/LevelManage.h"
#include "tool/PvpProgress.h"
#include "tool/PvpProtocol.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/PvpEvents.h"
#include "view/home/shell/HomeScene.h"

using namespace engine;
namespace command = pvp::command;
namespace section = pvp::section;

namespace {

/// Leaves the last message time to go out.
constexpr float kCloseLinkDelay = 0.5f;
constexpr float kBattleEndDelay = 0.5f;

// Returns false so that it can close a return statement or an || chain: the box then appears only
// when the steps before it have failed.
bool failWithBox() {
    showMessageBox("format");
    return false;
}

/// Sends a message of one section, which `fill` writes.
bool send(int id, const char* sectionName, const std::function<void(Levels&)>& fill) {
    XClinet* link = SrvGame::getInstance()->getClinetHand();
    if (!link) return failWithBox();
    LevelManage body;
    fill(*body.add(sectionName));

    auto packet = std::make_unique<sMap>(BUFFERTYPE::kQuoted);
    packet->fastSet(link->GetSocket(), body.getBuffer(pvp::kHeaderSize, BUFFERTYPE::kQuoted), true, true,
                    pvp::kHeaderSize, tool::kPvpKey.seed, tool::kPvpKey.word);
    // Send() runs only if packing succeeded, and takes over the packet. A failure of either shows
    // the message box and yields false.
    return (packet->autoPack(id, pvp::body::kRecords) && link->Send(std::move(packet))) || failWithBox();
}

/// For the messages that have nothing to say but their command.
bool sendSignal(int id) {
    return send(id, section::kError, [](Levels& data) { data.insert("ErrorCode", 1); });
}

// Capturing the progress by reference works because send() calls the filler before it returns.
bool sendProgress(int id, const char* sectionName, const pvp::Progress& progress) {
    return send(id, sectionName, [&progress](Levels& data) { progress.writeTo(data); });
}

// Only the text "false" refuses the payment, and this stops the match. Any other value counts as
// confirmed.
void onPaidAck(const Levels& data) {
    if (data.getStrValue("confirm") == "false") {
        battle().stopPvp();
        return;
    }
    // The callback is called through a local copy, so it may set a new one while it runs.
    if (const auto payAck = battle().getPayAck()) payAck(1);
    Events::post(pvpevent::kPaymentConfirmed);
}

// The rival's details are stored at once and the event follows after the socket delay, so its
// listeners find them in the controller.
void onOpponent(const Levels& data) {
    battle().setEnemyName(data.getStrValue("name"));
    battle().setEnemyIcon(data.getIntValue("iconType"));
    battle().setEnemyLevel(data.getIntValue("level"));
    // From here until the go signal, a lost link sends the player home; see pvpLinkLost().
    battle().setPvpAwaitsGo(true);
    runningScene()->after(battle().getSocketDelay(), [] { Events::post(pvpevent::kOpponentFound); });
}

void onRivalReport(const Levels& data) {
    const auto rival = pvp::Progress::readFrom(data);
    battle().setPvpPlayerPos(rival.height);
    battle().setEnemyH(static_cast<int>(rival.meter));
    battle().setEnemyScore(static_cast<int>(rival.score));
    Events::post(pvpevent::kPackage);
}

void onTime(const Levels& data) {
    Events::post(pvpevent::kPackage);
    battle().setPvpTime(static_cast<int>(pvp::readNumber(data, "time")));
}

// Settles the match if that has not happened yet, then sends the result. After a death that is
// already settled, only the sending is left.
void endBattle(bool knockedOut) {
    BattleControl& match = battle();
    // This runs after a delay, in which the match may have been stopped.
    if (!match.getIsPvpRunning()) return;
    if (!match.getPvpSettled()) {
        // Cleared before pvpGameOver() adds the score to the total, so a knocked-out player gains
        // nothing from this race.
        if (knockedOut) match.setResultScore(0);
        // Must be set before pvpGameOver(), which reads it to choose the race time.
        match.setEndType(knockedOut ? pvpend::kKnockedOut : pvpend::kRivalOut);
        match.pvpGameOver();
    }
    // Read after settling, so the total sent includes the points of this race.
    match.sendResult(match.getEndType(), match.getCurrentHeight(), static_cast<float>(match.getResultTotal()),
                     match.getCurrentH());
    match.setEndType(pvpend::kReported);
}

// The battle scene may give way to the home scene at any moment now, so the last two replies wait on the director.

void onBattleEnd(const Levels& data) {
    // The flag is taken out of the data now, because the reference need not outlive this handler.
    // A value other than 0 means that this player was knocked out.
    director().after(kBattleEndDelay, [knockedOut = data.getIntValue("battleEnd") != 0] { endBattle(knockedOut); });
}

// Stores the verdict at once but calls the end callback only after the socket delay, and only if
// the match is still running then.
void onVerdict(const Levels& data) {
    const auto rival = pvp::Progress::readFrom(data);
    const float win = pvp::readNumber(data, "win");
    battle().setPvpWin(win);
    battle().setPvpHeight(rival.height);
    battle().setPvpScore(rival.score);
    battle().setPvpMeter(rival.meter);
    director().after(battle().getSocketDelay(), [rival, win] {
        const auto endAck = battle().getEndAck();
        if (battle().getIsPvpRunning() && endAck) endAck(rival.height, rival.score, rival.meter, win);
    });
}

// Ties a command to the section that carries its data and to the function that reads it. Handlers
// are called only when the section exists.
struct Reply {
    int id;
    const char* sectionName;
    void (*handle)(const Levels& data);
};

// The account reply and the go signal need no data, so pvpProtocolAck() deals with them before it
// searches this table.
constexpr Reply kRepliesWithData[] = {
    {command::kPaidAck, section::kPayConfirm, onPaidAck},     {command::kOpponent, section::kOpponent, onOpponent},
    {command::kRivalReport, section::kReport, onRivalReport}, {command::kTime, section::kTime, onTime},
    {command::kBattleEnd, section::kBattleEnd, onBattleEnd},  {command::kVerdict, section::kVerdict, onVerdict},
};

// A reply without a body or without an error section counts as free of errors.
int errorCodeOf(const LevelManage* body) {
    const Levels* error = body ? body->getLevels(section::kError) : nullptr;
    return error ? error->getIntValue("code") : 0;
}

}  // namespace

// Opens a link only if no match is running; a further call during a match just sends the account
// again.
bool BattleControl::startPvpConnect(PlainAck startAck) {
    setBattleMod(battlemode::kPvp);
    setStartAck(std::move(startAck));
    if (!getIsPvpRunning()) {
        const SrvGame::Address server = SrvGame::getServerAddress(getPvpDebug() != 0);
        if (!SrvGame::getInstance()->CreateCilent(server.ip, server.port)) return failWithBox();
        // Set only once the link exists, so a failed attempt can simply be repeated.
        setIsPvpRunning(true);
        setPvpAwaitsGo(false);
    }
    return send(command::kAccount, section::kAccount,
                [](Levels& data) { data.insert("acount", player().getUserName()); });
}

// The callback is stored before the message goes out, so that onPaidAck() finds it when the reply
// comes.
bool BattleControl::sendPaySucesse(int type, int count, PayAck payAck) {
    setPayAck(std::move(payAck));
    return send(command::kPaid, section::kPaid, [type, count](Levels& data) {
        data.insert("type", type);
        data.insert("count", count);
    });
}

bool BattleControl::findPlayer(FindAck findAck) {
    setFindAck(std::move(findAck));
    return sendSignal(command::kFind);
}

// A set result flag and a cleared settled flag are what pvpGameOver() requires, so this call lets
// the coming match be settled once.
bool BattleControl::startFighting(PlainAck fightAck, EndAck endAck) {
    setBattleMod(battlemode::kPvp);
    setIsResult(true);
    setPvpSettled(false);
    setGuideMod(false);
    setFightAck(std::move(fightAck));
    setEndAck(std::move(endAck));
    return sendSignal(command::kStart);
}

// With a score of zero or less nothing is sent, and the result is false without a message box.
bool BattleControl::sendFightPackage(float height, float score, float meter) {
    return score > 0 && sendProgress(command::kReport, section::kReport, {height, score, meter});
}

// Only reports the death. Settling the match is left to pvpGameOver().
bool BattleControl::pvpDie() {
    return send(command::kDeath, section::kDeath, [](Levels& data) { data.insert("Node", 0); });
}

// The end type is not part of the message: only the height, score and meter go out.
bool BattleControl::sendResult(int /*endType*/, float height, float score, float meter) {
    return sendProgress(command::kResult, section::kResult, {height, score, meter});
}

// Replies with an error code are dropped, as is a verdict that arrives after the match was
// stopped. Commands missing from the table and replies without their section are ignored too.
void BattleControl::pvpProtocolAck(int id, LevelManage* body) {
    if (errorCodeOf(body) != 0 || (id == command::kVerdict && !getIsPvpRunning())) return;
    if (id == command::kAccountAck) return Events::post(pvpevent::kAccountAccepted);
    if (id == command::kGo) {
        setPvpAwaitsGo(false);
        return Events::post(pvpevent::kGo);
    }

    const Reply* reply = std::ranges::find(kRepliesWithData, id, &Reply::id);
    if (reply == std::end(kRepliesWithData)) return;
    if (!body) return engine::log("levelManage is Null !!!");
    if (const Levels* data = body->getLevels(reply->sectionName)) reply->handle(*data);
}

// Before an opponent is named the screens deal with a lost link, and a race that has begun runs to its end alone.
// In between there is only a battle that would never start.
void BattleControl::pvpLinkLost() {
    if (!getIsPvpRunning() || !getPvpAwaitsGo()) return;
    // This clears the running flag, so a second report of the lost link changes nothing.
    stopPvp();
    director().replaceScene(HomeScene::create(HomeType::kPlain));
}

// Takes effect once per match, guarded by the settled flag. It books the score and changes the
// screen; the result is sent to the referee by endBattle().
void BattleControl::pvpGameOver() {
    if (!getIsResult() || getPvpSettled()) return;
    setPvpSettled(true);
    setPvpAwaitsGo(false);
    // In double precision, as the totals of the other runs.
    setResultTotal(getResultTotal() + static_cast<int>(getResultScore() * (1 + getAddScore() + heroBonus())));
    setResultHeight(static_cast<int>(getCurrentH()));
    // Cleared only after the total has taken the points in: a player who died keeps them there,
    // unlike one who was knocked out.
    if (getEndType() == pvpend::kDied) setResultScore(0);
    // When the rival drops out, the race counts as run for its full time.
    if (getEndType() == pvpend::kRivalOut) setPvpCount(pvp::kRaceSeconds);

    Scene* scene = runningScene();
    // Without a running scene the totals are still booked; only the change of screen is left out.
    if (!scene) return;
    if (getGuideMod() && player().getGuidID() <= guide::kTutorialBattle) {
        showTutorialEnd(scene);
    } else {
        director().replaceScene(HomeScene::create(HomeType::kPvpResult));
    }
    // The pointer was taken before the home scene was requested, so the battle is what gets
    // paused.
    scene->pause();
}

RefPtr<Scene> BattleControl::getPvpScene() {
    // Set before the scene is created, so that whatever create() runs already sees a PvP match.
    setBattleMod(battlemode::kPvp);
    return BattleScene::create();
}

// The match counts as stopped at once, while the link stays open for kCloseLinkDelay.
bool BattleControl::stopPvp() {
    setIsPvpRunning(false);
    director().after(kCloseLinkDelay, [] {
        // A match that has begun meanwhile has a new link.
        XClinet* link = SrvGame::getInstance()->getClinetHand();
        if (link && !battle().getIsPvpRunning()) link->Close();
    });
    return true;
}
