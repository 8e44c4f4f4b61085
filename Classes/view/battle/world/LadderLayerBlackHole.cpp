// The black hole, which leads into the missile mode or the wall mode, and the hints on how to play them.
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectBodies.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

constexpr float kShowSeconds = 3.5f;
constexpr float kGuideSeconds = 3.4f;
constexpr int kTitleZ = battlez::kHud;
constexpr int kHeroZDuringShow = 1;
constexpr int kHeroZAfterShow = 8;

/// Two of five draws give the missile mode, except in the stages that are built around one of the modes.
bool leadsToMissiles() {
    const bool drawn = Function::draw(5) >= 3;
    if (battle().getBattleMod() != battlemode::kStage) return drawn;
    if (battle().getBattleType() == stagegoal::kPerfects) return true;
    return drawn && battle().getBattleType() != stagegoal::kScoreToo;
}

/// One of the full-screen effects that cover the switch.
SkeletonNode* addToShow(const char* skeleton, int z) {
    SkeletonNode* part = effects::play(runningScene(), skeleton, effects::kIn, windowSize().centre(), z);
    effects::removeAfter(runningScene(), kShowSeconds, part);
    return part;
}

// The parts of a show leave together and the layer outlives them, so their listeners may borrow both.

void enterMissileMode(LadderLayer* ladders) {
    battle().changeGameMode(gamemode::kMissile);
    addToShow("scenechange", battlez::kSceneChange)->setCompleteListener([ladders](int) {
        ladders->getHero()->setLocalZ(kHeroZAfterShow);
    });
    addToShow("PropBlackhole1", battlez::kBlackHoleChange)->setCompleteListener([ladders](int) {
        ladders->showArrowGuide();
    });
    addToShow("missilewarning", kTitleZ);
}

void enterWallMode(LadderLayer* ladders) {
    battle().changeGameMode(gamemode::kWall);
    SkeletonNode* hole = addToShow("PropBlackhole1", battlez::kSceneChange);
    SkeletonNode* curtain = addToShow("scenechange", battlez::kSceneChange);
    SkeletonNode* title = addToShow("parkour", kTitleZ);
    hole->setCompleteListener([ladders](int) { ladders->showClickGuide(); });
    title->setCompleteListener([](int) { engine::log("skeletonNode1 end..."); });
    curtain->setCompleteListener([ladders, hole, title](int) {
        hole->setVisible(false);
        title->setVisible(false);
        ladders->getHero()->setLocalZ(kHeroZAfterShow);
    });
}

}  // namespace

void LadderLayer::touchBlackHole(Node* hole) {
    GameSound::playEffectMusic(sound::kBlackHole);
    objectbody::setEnabled(hole, false);
    hole->setTag(tag::kSpent);
    hole->setVisible(false);
    getHero()->setLocalZ(kHeroZDuringShow);
    if (leadsToMissiles()) {
        enterMissileMode(this);
    } else {
        enterWallMode(this);
    }
}

void LadderLayer::showArrowGuide() {
    showGuide(m_arrowGuide, "Arrow", effects::kWait);
}

void LadderLayer::showClickGuide() {
    engine::log("skeletonNode end...");
    showGuide(m_clickGuide, "click", "EffectWait_2");
}

void LadderLayer::showGuide(WeakPtr<Node>& slot, const char* skeleton, const char* animation) {
    removeGuide(slot);
    slot = effects::loop(runningScene(), skeleton, animation, windowSize().centre(), kTitleZ);
    effects::removeAfter(runningScene(), kGuideSeconds, slot);
}

void LadderLayer::removeGuide(Node* guide) {
    if (guide) guide->removeFromParent();
}
