// Puts the HUD together. Places on the window are percentages; places inside a part are pixels.

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "model/GameEnums.h"
#include "tool/QelFormat.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hud/BattleUILayer.h"
#include "view/battle/hud/GameTipLayer.h"
#include "view/battle/hud/GoalPanel.h"
#include "view/battle/hud/HPBar.h"
#include "view/battle/hud/HudParts.h"
#include "view/battle/hud/MPBar.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/HeadPictures.h"

using namespace engine;
using namespace hud;

namespace {

// Draws the glows and the countdown over the parts placed at 3 or lower here, and over the attack
// button, which stands at 10.
constexpr int kSkeletonZ = 20;
constexpr float kPauseMargin = 5;
/// The strip above the coins is too low for a finger, so the pause button answers beyond its picture.
constexpr float kPauseTouchHeight = 72;
/// What the height label holds until the first refresh writes the height.
constexpr const char* kHeightLabelText = "85562109";

Vec2 percent(float x, float y) {
    return BattleUILayer::getPositionFormScale(x, y);
}

// Compares the battle mode, which decides what is built. The game mode that sceneUpdate() reads is
// a separate value.
bool isMode(int mode) {
    return battle().getBattleMod() == mode;
}

// One place serves both the stage's goal panel and the match timer; no battle mode has the two
// together.
Place goalPanelPlace() {
    return {.at = percent(50, 92), .anchor = anchor::kCentre, .name = "goalPanel"};
}

}  // namespace

// Expects to run once for a layer, since it adds a full set of children each time. Parts that a
// mode lacks keep their null pointers, and the refresh code tests for those.
void BattleUILayer::onEnter() {
    if (isMode(battlemode::kStage)) buildStageGoal();
    addHiddenSkeleton("mainskillready", {0, 0});
    m_countdown = addHiddenSkeleton("countdown", windowSize().centre());
    buildSkillGlows();
    buildPauseButton();
    buildScore();
    buildBossPanel();
    buildAttackButton();
    buildSupportCards();
    buildCombo();
    buildBars();
    // The timer is not kept in m_goalPanel, which stays null outside stage mode.
    if (isMode(battlemode::kPvp)) put(this, GoalPanel::createMatchTimer(), goalPanelPlace());

    log("BattleMode : %d", battle().getBattleMod());
    if (!isMode(battlemode::kStage)) {
        buildSurpassPanel();
        buildHeight();
    }
    buildHiddenButtons();
    buildGold();
    m_ready = true;
    buildNextHpGauge();
    // Comes last, so that a handler finds the parts of this mode in place.
    listenToEvents();
}

void BattleUILayer::buildStageGoal() {
    // The tip can be null, and then the layer gets no child of this name.
    if (const auto tip = GameTipLayer::create(battle().getBattleLevel())) add(tip)->setName(kGoalTipName);
    m_goalPanel = put(this, GoalPanel::createForStage(battle().getBattleLevel()), goalPanelPlace());
}

// The name picks the skeleton and also becomes the child's name. The card glows share one name, so
// the returned pointer, not the name, tells them apart.
SkeletonNode* BattleUILayer::addHiddenSkeleton(const char* name, Vec2 position) {
    return put(this, SkeletonNode::create(name), {.at = position, .z = kSkeletonZ, .name = name, .shown = false});
}

// The name goes to the item, while the position and z go to the menu around it. `pressed` may be
// null for a button with a single picture.
Node* BattleUILayer::addButton(const char* name, Node* normal, Node* pressed, void (BattleUILayer::*onTap)(),
                               Vec2 position, int z) {
    const auto item = MenuItem::create(normal, pressed, [this, onTap] { (this->*onTap)(); });
    item->setName(name);
    return effects::place(this, Menu::create({item}), position, z);
}

void BattleUILayer::buildPauseButton() {
    const auto look = Node::create();
    const auto picture = Sprite::createFromFrame("Pause.png");
    const Size size = picture->getContentSize();
    look->setContentSize({size.width, kPauseTouchHeight});
    effects::place(look, picture, look->getContentSize().centre());

    // Rests the picture's bottom on the 96 percent line, 5 pixels from the right edge. A picture
    // of 60 x 40 gets its centre 35 pixels left of the edge and 20 above the line; the taller
    // touch area spreads evenly above and below that centre.
    const Vec2 centre = percent(100, 96) + Vec2(-size.width / 2 - kPauseMargin, size.height / 2);
    addButton("pauseBtn", look, nullptr, &BattleUILayer::menuCallBackPause, centre, 1)
        ->setVisible(!isMode(battlemode::kPvp));
}

void BattleUILayer::buildScore() {
    m_scoreLabel =
        putDigits(this, kScoreDigits, {.at = percent(13.7f, 95.7f), .scale = 0.315f, .z = 1, .name = "scoreLab"});
    putFrame(this, "Integral.png", {.at = percent(1.8f, 95.7f)});
}

// The count is a child of the panel, so showing or hiding the panel does the same to it. Its right
// edge is fixed, and longer numbers grow to the left.
void BattleUILayer::buildBossPanel() {
    m_bossPanel = putFrame(this, "BOSS.png", {.at = percent(1.9f, 62.7f), .name = "bossPanel", .shown = false});
    m_bossCountLabel = putDigits(m_bossPanel, kBossDigits,
                                 {.at = {120, 25}, .anchor = anchor::kBottomRight, .z = 1, .name = "bossCountLab"});
}

// The label is a sibling of the skeleton, not its child, so each has to be shown and hidden by
// itself.
void BattleUILayer::buildCombo() {
    const Vec2 at = percent(50, 25);
    m_comboSkeleton = put(this, SkeletonNode::playing("COMBO", effects::kWait), {.at = at, .shown = false});
    m_comboLabel = putDigits(this, kComboDigits,
                             {.at = at + Vec2(0, 30), .anchor = anchor::kCentre, .name = "comboLab", .shown = false});
}

// Both bars are built in every mode, because sceneUpdate() and ntf() use them without a null test;
// outside the endless climb the bonus bar is only hidden.
void BattleUILayer::buildBars() {
    m_hpBar = put(this, MPBar::create(), {.at = percent(96, 22), .z = 1, .name = "hpBar"});
    m_bonusBar = put(this, HPBar::create(),
                     {.at = percent(1.72f, 20), .z = 1, .name = "bonusBar", .shown = isMode(battlemode::kEndless)});
}

// Serves two modes: against a rival it shows his picture and name at once, otherwise the name
// starts empty and refreshFriend() fills it in. The children are placed by window percentages, so
// the panel must stay at the window's origin.
void BattleUILayer::buildSurpassPanel() {
    const bool pvp = isMode(battlemode::kPvp);
    Node* panel = m_surpassPanel = put(this, Layer::create(), {.name = "surpassPanel"});
    const Place caption{.at = percent(13.3f, 87.8f), .z = 1};
    const Vec2 headAt = percent(2.8f, 84.1f);
    if (pvp) {
        putPicture(panel, "RivalScore.png", caption);
        putPicture(panel, roleHeadPicture(battle().getEnemyIcon()), {.at = headAt, .scale = 0.55f, .z = 1});
    } else {
        putFrame(panel, "surpassLab.png", caption);
        putFrame(panel, "headFrame.png", {.at = percent(1.9f, 83.5f), .z = 2});
        putFrame(panel, "head.png", {.at = headAt, .z = 1});
    }
    m_friendScore =
        putDigits(panel, kSmallDigits, {.at = percent(13.3f, 83.7f), .scale = 0.6f, .z = 2, .name = "friendScoreLab"});
    m_friendName = putText(panel, pvp ? battle().getEnemyName() : "",
                           {.at = percent(13.3f, 85.7f), .z = 2, .name = "friendNameLab"});
}

void BattleUILayer::buildHeight() {
    putFrame(this, "height.png", {.at = percent(1.7f, 91.9f)});
    m_heightLabel =
        putDigits(this, kSmallDigits, {.at = percent(15.2f, 92.8f), .scale = 0.8f, .z = 1, .name = "heightLab"},
                  kHeightLabelText);
    // Starts where placeMetreSign() puts it for a height of one digit; later only its x changes.
    m_metreSign = putFrame(this, "M.png", {.at = percent(18.5f, 92.5f), .scale = 1.3f, .name = "metreSign"});
    schedule("metreSign", 0, [this](float) { placeMetreSign(); });
}

// Built in every mode, so hidePauseButtons() needs no null test. Their places are fixed pixels,
// not percentages.
void BattleUILayer::buildHiddenButtons() {
    m_continueButton = addButton("continueBtn", Sprite::createFromFrame("paly_button_up_2.png"),
                                 Sprite::createFromFrame("paly_button_down_2.png"),
                                 &BattleUILayer::menuCallBackContinue, {300, 500}, 3);
    m_giveUpButton = addButton("giveUpBtn", Sprite::createFromFrame("paly_button_up_3.png"), nullptr,
                               &BattleUILayer::menuCallBackGiveUp, {300, 300}, 3);
    m_continueButton->setVisible(false);
    m_giveUpButton->setVisible(false);
}

// The number ends at 93 percent and grows to the left, away from the coin at 93.3.
void BattleUILayer::buildGold() {
    m_goldLabel =
        putDigits(this, kSmallDigits,
                  {.at = percent(93, 93), .anchor = anchor::kBottomRight, .scale = 0.8f, .z = 1, .name = "goldLab"});
    putPicture(this, assetIcon(asset::kCoin),
               {.at = percent(93.3f, 92.5f), .scale = battle().getSxFllag() ? 1.6f : 0.8f});
}

// The marker's place is in pixels of the gauge, and it moves and hides with it.
void BattleUILayer::buildNextHpGauge() {
    m_nextHpGauge = putFrame(this, "nextHp.png",
                             {.at = percent(92, 23.7f), .name = "nextHpGauge", .shown = isMode(battlemode::kEndless)});
    m_nextHpMarker =
        putFrame(m_nextHpGauge, "you.png", {.at = {13, 0}, .anchor = anchor::kCentre, .name = "nextHpMarker"});
}
