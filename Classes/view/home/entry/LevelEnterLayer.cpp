/*
 * Shows the panel before a run and starts the run. The same number is a stage or a chapter,
 * depending on the type given to init. The enter button sends the start request, and only a
 * successful reply fills the battle controller and then replaces the scene. Tutorial steps run
 * alongside: init shows the fitting one, the attribute block's callbacks lead through the
 * upgrades, and starting moves on.
 */
#include "view/home/entry/LevelEnterLayer.h"

#include "engine/core/Log.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "network/Network.h"
#include "util/StageInfo.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/entry/AttributeBlock.h"
#include "view/home/entry/BattleSetup.h"
#include "view/home/entry/ItemShelf.h"
#include "view/home/guide/GuideNodeLayer.h"

using namespace engine;

namespace {

// Marks a step that is tried for each panel, whatever its number.
constexpr int kAnyRun = 0;

/// A tutorial step that is shown when the panel of that stage is built.
struct PanelStep {
    int guideId;
    int stageNumber;
    const char* target = "m_enterBtn";
};
// Stage 3 has two steps with different targets: the HP attribute first, then the enter button.
constexpr PanelStep kPanelSteps[] = {
    {guide::kStage1Fight, 1}, {guide::kStage2Fight, 2},        {guide::kPickHp, 3, "m_itemBg1Img"},
    {guide::kStage3Fight, 3}, {guide::kStage4Fight, 4},        {guide::kStage5Fight, 5},
    {guide::kStage6Fight, 6}, {guide::kStage6Unlock, kAnyRun}, {guide::kEndlessFight, kAnyRun},
};

}  // namespace

bool LevelEnterLayer::init(CreateType type, int number, const FriendHelp& help) {
    if (!loadLayout("levelEnterLayer.json")) return false;
    m_type = type;
    m_battleVar = number;
    m_help = help;
    m_attributes = add(AttributeBlock::create(layout()));
    if (!isStage()) addChild(ItemShelf::create(layout()));

    onTap("m_enterBtn", [this] {
        passGuideStep();
        startGame();
    });
    onTap("m_closeBtn", TapSound::kClose, [this] {
        Events::post(player_event::kAttribute);
        close();
    });
    guideThroughUpgrades();
    setGuide();
    return true;
}

void LevelEnterLayer::onEnter() {
    initWidget();
    m_attributes->initState(AttributeBlock::kHp);
}

void LevelEnterLayer::initWidget() {
    setShown("m_questTargetImg", isStage());
    setShown("m_itemListImg", !isStage());
    // The number is a chapter from here on, which must not be looked up in the stage table.
    if (!isStage()) return;
    const StageInfo& stages = *StageInfo::getInstance();
    setNumber("m_levelNumLabA", m_battleVar);
    setRowText("condition1Lab", stages.getConditionText1(m_battleVar));
    setRowText("condition2Lab", stages.getConditionText2(m_battleVar));
    setShown("condition1Img", !stages.getConditionImg1(m_battleVar).empty());
}

void LevelEnterLayer::startGame() {
    if (m_battleVar < 0) return log("[ERROR] int LevelEnterLayer - var : m_battleVar");
    // Only checks that one power is there; nothing is deducted at this point.
    if (!player().assetIsAfford(asset::kPower, 1)) return;
    // A stage sends kNoChapter in place of its number, so the request itself does not say which
    // stage it is.
    const int chapter = isStage() ? Network::kNoChapter : m_battleVar;
    const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) { onGameStartAck(ack); });
    Network::getInstance()->do_GameStart_Req(chapter, m_help.userName, m_help.cost, onAck);
}

void LevelEnterLayer::onGameStartAck(const AckInfo& ack) {
    if (!ack.succeeded()) return logRefusal("GameStart", ack);
    // A late reply finds the step put back.
    if (GuideNodeLayer::current()) passGuideStep();
    // Has to wait for the successful reply, because a climb spends items here and a refused start
    // must not cost any. It also has to precede the scene change, since the battle reads these
    // values.
    setBattleData();
    // The first stage's panel turned this mode on in the shared controller, where it would
    // otherwise stay on for players who are past that step.
    if (player().getGuidID() > guide::kStage1Stars) battle().setGuideMod(false);
    if (isStage()) {
        battlesetup::enterStage(m_battleVar);
    } else {
        battlesetup::enterChapter(m_battleVar);
    }
}

void LevelEnterLayer::setBattleData() {
    if (isStage()) {
        battlesetup::forStage(m_help.card);
    } else {
        battlesetup::forChapter(m_battleVar, m_help.card);
    }
}

void LevelEnterLayer::setGuide() {
    const Player& player = *Player::getInstance();
    log("%d", player.getGuidID());
    // A tutorial that was resumed after the upgrades does not ask for them again.
    if (player.getOldGuideID() == guide::kStage3Fight) GuideNodeLayer::advance(guide::kPickHp, guide::kStage3Fight);

    // Runs after the jump above, so a resumed tutorial points at the enter button and not at the
    // HP attribute.
    for (const PanelStep& step : kPanelSteps) {
        if (step.stageNumber != kAnyRun && step.stageNumber != m_battleVar) continue;
        const bool shown = GuideNodeLayer::showAt({step.guideId}, find(step.target));
        if (shown && step.guideId == guide::kStage1Fight) battle().setGuideMod(true);
    }
}

// Leads through three taps: choosing HP points at the price button, the first upgrade points there
// again, and the second points at the enter button.
void LevelEnterLayer::guideThroughUpgrades() {
    m_attributes->setOnHpTapped([this] {
        if (GuideNodeLayer::advanceFrom({guide::kPickHp})) GuideNodeLayer::show(find("m_costBtn"));
    });
    m_attributes->setOnUpgraded([this] {
        if (GuideNodeLayer::advanceFrom({guide::kUpgradeHp1})) {
            // The second check must stay an alternative to the first. Otherwise one upgrade could
            // pass both steps, if the first advance ends at kUpgradeHp2.
            GuideNodeLayer::show(find("m_costBtn"));
        } else if (GuideNodeLayer::advanceFrom({guide::kUpgradeHp2})) {
            GuideNodeLayer::show(find("m_enterBtn"));
        }
    });
}

void LevelEnterLayer::passGuideStep() {
    // This step lasts until its stage is won.
    if (GuideNodeLayer::isAt({guide::kStage6Fight})) GuideNodeLayer::dismiss();
    // The steps kPickHp and kUpgradeHp1 are not listed, so starting a run does not count as having
    // done them.
    GuideNodeLayer::advanceFrom({guide::kStage1Fight, guide::kStage2Fight, guide::kUpgradeHp2, guide::kStage3Fight,
                                 guide::kOpenRoles, guide::kStage4Fight, guide::kStage5Fight, guide::kStage6Unlock,
                                 guide::kEndlessFight});
}
