// The custom events that the HUD answers.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/control/PvpEvents.h"
#include "view/battle/hud/BattleUILayer.h"
#include "view/battle/hud/GoalPanel.h"
#include "view/battle/hud/HudParts.h"
#include "view/battle/world/GoldNum.h"

using namespace engine;
using namespace hud;

namespace {

/// No run enters this game mode, but the attack button is allowed in it.
constexpr int kModeAfterBoss = 109;
// The marker's full travel: it stands at 0 for a count of 0 and at 247 when the count equals the
// target.
constexpr float kGaugeHeight = 247;
constexpr const char* kFrenzyTimer = "bossFrenzy";

/// A tip's time above this counts frames.
constexpr int kLongestTipSeconds = 59;
constexpr float kTipExitSeconds = 1;
constexpr Vec2 kTipExit{200, 0};

struct TipIcon {
    int firstId;
    int lastId;
    Picture (*load)(std::string_view);
    const char* picture;
    float scale;
};
// Both ends of a range belong to it, so a range that stops short of another's first id ends at
// that id minus one. The loader stands beside the name because "02.png" is used both as a frame
// and as a file.
constexpr TipIcon kTipIcons[] = {
    {shopprop::kFirstDeathSprint, shopprop::kFirstScoreBonus - 1, Picture::frame, "07.png", 1.25f},
    {shopprop::kFirstSprint, shopprop::kFirstDeathSprint - 1, Picture::frame, "02.png", 1.25f},
    {card::kBlueBlock, card::kBlue33, Picture::file, "energy_blue.png", 0.6f},
    {card::kYellowBlock, card::kBlueBlock - 1, Picture::file, "energy_yellow.png", 0.6f},
    {card::kRedBlock, card::kRedKillAll, Picture::file, "02.png", 1},
};
constexpr TipIcon kOtherTipIcon{0, 0, Picture::file, "energy_green.png", 0.6f};

// Rows are tried from the top and the first match wins, so an overlap would be settled by their
// order. An id in no row gets the green icon.
const TipIcon& tipIconOf(int id) {
    for (const TipIcon& icon : kTipIcons) {
        if (id >= icon.firstId && id <= icon.lastId) return icon;
    }
    return kOtherTipIcon;
}

}  // namespace

void BattleUILayer::listenToEvents() {
    using namespace battleevent;
    const auto on = [this](const char* event, EventHandler handler) {
        listen(event, std::move(handler), Hearing::kAlways);
    };
    // Not every run has a goal panel, but the goal tip is removed in either case.
    on(kGoalReached, [this] {
        if (m_goalPanel) m_goalPanel->showReached();
        removeChildByName(kGoalTipName);
    });
    on(kAlert, [this](const Event& event) {
        if (const GoldNum* alert = event.get<GoldNum*>()) onAlertTip(*alert);
    });
    on(kEnterBackground, [this] { menuCallBackPause(); });
    on(kResume, [this] { readyGo(); });
    on(pvpevent::kGo, [this] { readyGo(); });
    on(pvpevent::kPackage, [this] { showNumber(m_friendScore, battle().getEnemyScore()); });
    on(kHpPedal, [this] { onHpPedalProgress(); });
    on(kBossStart, [this] { onBossCrazyStart(); });
    // The countdown belongs to the scene, so hiding the panel would not stop it.
    on(kBossStop, [this] {
        m_bossPanel->setVisible(false);
        runningScene()->unschedule(kFrenzyTimer);
    });

    on(kRedCardOn, [this] { setShown(m_attackButton, true); });
    on(kRedCardOff, [this] { setShown(m_attackButton, false); });
    on(kRefreshAttack, [this] { onRefreshAttack(); });
    on(kYellowCardOff, [this] { setShown(m_yellowCard.icon, false); });
    on(kBlueCardOff, [this] { setShown(m_blueCard.icon, false); });
    // One test covers two nodes: the glow has to be made wherever the icon is.
    on(kFriendCardOff, [this] {
        if (!m_greenCard.icon) return;
        m_greenCard.icon->setVisible(false);
        m_greenCard.glow->setVisible(false);
    });
}

// Without a red card the button is left as it is, not hidden. With one, the mode alone decides
// whether it shows.
void BattleUILayer::onRefreshAttack() {
    if (battle().getRedCardTimes() < 1) return;
    const int mode = battle().getGameMod();
    setShown(m_attackButton, gamemode::isClimbing(mode) || mode == kModeAfterBoss);
}

// The GoldNum serves as a carrier here: its gold is the tip's id, which picks both the text and
// the icon, and its time is how long the tip stays. An id without a text shows nothing.
void BattleUILayer::onAlertTip(const GoldNum& alert) {
    const JsonDocument texts = JsonConfigUtil::loadConfig("STRING_INFO_1.json");
    const JsonView text = texts.root()[alert.getGold()];
    if (!text.exists()) return;

    Node* tip = putFrame(this, "tipBg.png", {.at = getPositionFormScale(73, 85.9f), .name = "alertTip"});
    const TipIcon& icon = tipIconOf(alert.getGold());
    put(tip, make<Sprite>(icon.load(icon.picture)), {.scale = icon.scale});
    putText(tip, text.asText(), {.at = {60, 15}});

    // On the scene's time, so that the tip waits out a pause.
    const int seconds = alert.getTime() > kLongestTipSeconds ? alert.getTime() / kFramesPerSecond : alert.getTime();
    // A time of 59 waits 59 seconds, while 60 is taken as frames and divided by kFramesPerSecond,
    // dropping any remainder.
    runningScene()->after(static_cast<float>(seconds), tip->whileOpen([tip] {
        tip->run(act::sequence({act::moveBy(kTipExitSeconds, kTipExit), act::removeSelf()}));
    }));
}

void BattleUILayer::onBossCrazyStart() {
    m_bossCrazyCount = battle().getBossCrazy();
    m_bossPanel->setVisible(true);
    showNumber(m_bossCountLabel, m_bossCrazyCount);

    // A count that is still running would make this one run twice as fast.
    runningScene()->unschedule(kFrenzyTimer);
    // With nothing to count, the panel stays up with its number. The test also keeps the last
    // argument of schedule() from going negative.
    if (m_bossCrazyCount < 1) return;
    const auto countDown = [this](float) {
        showNumber(m_bossCountLabel, --m_bossCrazyCount);
        log("BOSS Crazy Count : %d", m_bossCrazyCount);
    };
    runningScene()->schedule(kFrenzyTimer, 1, whileOpen(countDown), m_bossCrazyCount - 1);
}

// Each call counts one step and moves the marker. With a target of 10 and a stored count of 4, it
// stores 5 and puts the marker at 5 / 10 * 247 = 123.5.
void BattleUILayer::onHpPedalProgress() {
    // A tutorial run builds ladder sets before it has started and has a distance to count towards.
    const int target = battle().getNextHPPedal();
    // Besides skipping runs without a target, this keeps the division below from dividing by zero.
    if (target < 1) return;

    int count = battle().getCurrentHPPedal() + 1;
    // The count starts over past the target, not at it: with a target of 10, the tenth step shows
    // a full gauge and the eleventh resets it.
    if (count > target) {
        battle().nextHP();  // comes back in here; the writes below hold
        count = 0;
    }
    battle().setCurrentHPPedal(count);
    // After a reset the target may be outdated, but a count of 0 gives position 0 for whatever
    // target was read.
    m_nextHpMarker->setPositionY(static_cast<float>(count) / static_cast<float>(target) * kGaugeHeight);
}
