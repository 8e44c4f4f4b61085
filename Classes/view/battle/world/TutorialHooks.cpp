/*
 * Stops the run at set points of a course and puts a guide panel over it. beforeFetch decides by
 * the last character of the tutorial list's next code, afterFetch by the ladder set's name
 * together with the player's guide step. Both hand a Panel to show, which pauses the scene, marks
 * the battle as paused for the guide and adds a GuideLayer of the right kind. The end of the
 * tutorial has its own path through showEnd.
 */
#include "view/battle/world/TutorialHooks.h"

#include "engine/core/Log.h"
#include "model/GuideIds.h"
#include "model/Player.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/LevelBook.h"
#include "view/battle/world/LevelHelper.h"
#include "view/home/guide/GuideLayer.h"

namespace tutorialhook {
namespace {

constexpr int kEndPanelZ = 100;
// The step is the fifth character of a code that is exactly five long. A code ending in '2' at
// that place brings up the shield panel; a shorter or longer code has no step.
constexpr size_t kStepIndex = 4;

// startType is read for kStart alone, and layout for the other two kinds, so each panel fills just
// one of them.
struct Panel {
    enum Kind {
        kStart,    ///< starts the run when it is closed
        kOrder,    ///< explains a prop or a move, with the hero out of the way
        kPicture,  ///< points at a part of the HUD
    };
    Kind kind;
    int startType = 0;
    const char* layout = "";
};

constexpr Panel startPanel(int type) {
    return {Panel::kStart, type};
}
constexpr Panel kShield{Panel::kOrder, 0, "X_guideShieldLayer"};
constexpr Panel kTrample{Panel::kOrder, 0, "X_guideTrampleLayer"};
constexpr Panel kMagnet{Panel::kOrder, 0, "X_guideMagnetLayer"};
constexpr Panel kRedCard{Panel::kOrder, 0, "X_guideEnergyRedLayer"};

// guideId and entersGuideMode are read for kLaterHooks only; entries of kFirstStageHooks leave
// them at their defaults, and setting them there would have no effect.
struct NamedHook {
    std::string_view setName;
    Panel panel;
    int guideId = 0;
    bool entersGuideMode = false;
};

/// These fire at every step up to the first stage's.
constexpr NamedHook kFirstStageHooks[] = {
    {"G002", startPanel(GuideLayer::kSteering)},
    {"G005", kShield},
    {"G908", kTrample},
    {"G0012", kShield},
};

/// These fire at exactly their step.
constexpr NamedHook kLaterHooks[] = {
    {"G004", kMagnet, guide::kStage1Fight},
    {"G014", startPanel(GuideLayer::kTrampling), guide::kStage2Stars},
    {"G031", startPanel(GuideLayer::kMagnet), guide::kStage3Stars},
    {"G047", kRedCard, guide::kStage4Stars, true},
    {"G058", kRedCard, guide::kStage5Stars, true},
    {"G055", startPanel(GuideLayer::kRedCard), guide::kStage5Stars, true},
    {"G072", kRedCard, guide::kStage4Continue, true},
    {"G039", {Panel::kPicture, 0, "C_guideHpLayer"}, guide::kStage3Stars, true},
    {"G040", {Panel::kPicture, 0, "C_guideHp3Layer"}, guide::kStage3Stars, true},
};

// Needs a running battle scene. A start panel becomes a child of the ladder layer, while the other
// kinds are added to the scene itself, so they do not move or hide with the ladders.
void show(const Panel& panel, LadderLayer& ladders) {
    BattleScene* scene = BattleScene::running();
    ladders.setLocalZ(battlez::kTutorial);
    scene->pause();
    battle().setGuideModPause(true);

    const auto layer = GuideLayer::create();
    switch (panel.kind) {
        case Panel::kStart:
            layer->StartGame(panel.startType);
            ladders.addChild(layer, battlez::kTutorial);
            break;
        case Panel::kOrder:
            layer->GuideOrder(panel.layout);
            scene->addChild(layer, battlez::kTutorial);
            scene->getHeroLayer()->setVisible(false);
            break;
        case Panel::kPicture:
            layer->GuideOrderImg(panel.layout);
            scene->addChild(layer, battlez::kTutorial);
            break;
    }
}

/// An unknown step has no panel, so nothing could end a pause: the run goes on.
void showStep(char step, LadderLayer& ladders) {
    if (step == '1') show(startPanel(GuideLayer::kSteering), ladders);
    if (step == '2') show(kShield, ladders);
    if (step == '3') show(kTrample, ladders);
    engine::log("scenestr[%s] [%d]pause", std::string(1, step).c_str(), ladders.getLocalZ());
}

// Pauses the scene but, unlike show, neither sets the battle's guide pause nor moves the ladder
// layer.
void showEnd(LadderLayer& ladders) {
    BattleScene::running()->pause();
    const auto layer = GuideLayer::create();
    layer->EndGame();
    ladders.addChild(layer, kEndPanelZ);
    engine::log("GUIDE end...........................");
}

}  // namespace

// Goes on when a guide is running, or when guide mode is on and the player has not passed
// kStage1Stars. Otherwise the tutorial list's code is not even asked for.
void beforeFetch(LadderLayer& ladders) {
    const int guideId = player().getGuidID();
    engine::log("%d !!!!!", guideId);
    const bool guided = battle().getGuideMod() && guideId <= guide::kStage1Stars;
    if (!guided && !battle().getIsGuideRunning()) return;

    const std::string code = LevelHelper::getInstance()->getGuideLedder();
    if (code == LevelBook::kEnd) showEnd(ladders);
    if (code.size() == kStepIndex + 1) showStep(code[kStepIndex], ladders);
    // With no guide running, this point is reached in guide mode for steps after kTutorialBattle
    // up to kStage1Stars. The run then continues, and a pause set by the calls above is lifted
    // again. While a guide is running the pause stays.
    if (guideId > guide::kTutorialBattle && !battle().getIsGuideRunning()) {
        BattleScene::running()->resume();
        battle().setGuideModPause(false);
    }
}

// Neither loop stops at a match, but no set name occurs twice in the two tables, so one call shows
// at most one panel. A repeated name would stack panels.
void afterFetch(LadderLayer& ladders) {
    const int guideId = player().getGuidID();
    engine::log("%d", guideId);
    const std::string name = LevelBook::getInstance()->getLadderName();
    for (const NamedHook& hook : kFirstStageHooks) {
        if (hook.setName == name && guideId <= guide::kStage1Stars) show(hook.panel, ladders);
    }
    for (const NamedHook& hook : kLaterHooks) {
        // Name and step must both match: "G031" shows the magnet panel at kStage3Stars and passes
        // without a panel at any other step.
        if (hook.setName != name || hook.guideId != guideId) continue;
        // Set before show, so that guide mode is already on when the panel is created.
        if (hook.entersGuideMode) battle().setGuideMod(true);
        show(hook.panel, ladders);
    }
}

}  // namespace tutorialhook
