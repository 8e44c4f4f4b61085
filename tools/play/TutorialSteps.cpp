// The steps that follow the tutorials as a newcomer does: read, touch where the hand points, and climb.

#include <algorithm>

#include "engine/scene/Director.h"
#include "model/Player.h"
#include "tools/play/SceneQuery.h"
#include "tools/play/Steps.h"
#include "tools/play/autoplay/Autoplayer.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/guide/GuideLayer.h"
#include "view/home/guide/GuideNodeLayer.h"

namespace play {

using namespace engine;

namespace {

constexpr float kReadingSeconds = 0.7f;
/// No step takes more touches than this.
constexpr int kMostTriesOfAStep = 3;
/// Enough for any stage. The autoplayer would go on for ever in the endless climb, so it then lets go of the keys.
constexpr float kSteeringSeconds = 120;
constexpr float kLongestRunSeconds = 900;

/// The battle tutorial's pictures that wait for a touch, by what is to be touched.
constexpr const char* kPictureButtons[] = {"m_ensureBtn_0", "m_ButtonBgBtn", "C_guideHpLayer/shadowImg",
                                           "C_guideHp2Layer/shadowImg", "C_guideHp3Layer/shadowImg"};
constexpr const char* kEndPanel = "Z_guide3Layer";

int guideId() {
    return Player::getInstance()->getGuidID();
}

Failure stuck(const std::string& why) {
    return Failure("at tutorial step " + std::to_string(guideId()) + " " + why);
}

Rect areaOf(const Node& node) {
    return node.toWorldTransform().apply(Rect::of(node.getContentSize()));
}

void read(Playground& game, const std::string& shotName) {
    game.wait(kReadingSeconds);
    if (!game.options().shots.empty()) game.shot(shotName);
}

void putPictureAway(Playground& game, const char* button) {
    const Node* picture = findShown(button);
    while (!dynamic_cast<const GuideLayer*>(picture)) picture = picture->getParent();
    read(game, picture->getName());
    game.tap(button);
}

/// Until the run is left, or the practice run's end panel is up.
void playRun(Playground& game) {
    Autoplayer player;
    for (int frame = 0; BattleScene::running() && !findShown(kEndPanel); ++frame) {
        if (frame > toFrames(kLongestRunSeconds)) throw stuck("the run does not end");
        if (BattleScene::running()->isPaused()) {
            const auto* button = std::ranges::find_if(kPictureButtons, findShown);
            if (button != std::end(kPictureButtons)) {
                putPictureAway(game, *button);
                continue;
            }
            if (findShown(GuideLayer::kSkillPicture)) read(game, GuideLayer::kSkillPicture);
        }
        if (frame > toFrames(kSteeringSeconds)) {
            director().setTilt({});
        } else if (Autoplayer::canPlay()) {
            player.act();
        }
        game.step();
    }
}

void checkNothingCovers(const Node& target) {
    for (const char* part : {"guideHint", "m_skipBtn"}) {
        const Node* node = findShown(part);
        if (node && areaOf(*node).intersects(areaOf(target))) throw stuck(std::string(part) + " overlaps the target");
    }
}

Node* handTarget() {
    return GuideNodeLayer::current() ? GuideNodeLayer::current()->getTarget() : nullptr;
}

void touchWhereTheHandPoints(Playground& game) {
    const auto isInReach = [] { return handTarget() && isWithin(swallowerAt(centreOf(*handTarget())), handTarget()); };
    game.waitUntil(isInReach, "the target of tutorial step " + std::to_string(guideId()) + " to come within reach");
    // A step that is a checkpoint has the id of the next already.
    const std::string number = std::to_string(guideId());
    read(game, "step-" + std::string(number.size() < 2 ? "0" : "") + number + "-" + handTarget()->getName());
    if (!handTarget()) throw stuck("the hand went away by itself");
    checkNothingCovers(*handTarget());
    game.tap(centreOf(*handTarget()));
}

void followTutorial(Playground& game, const Line& line) {
    const int goal = static_cast<int>(line.number(0));
    const auto isLed = [] { return handTarget() || BattleScene::running() || guideId() == guide::kFinished; };
    for (int lastId = 0, tries = 0;;) {
        game.waitUntil(isLed, "a hint at tutorial step " + std::to_string(guideId()));
        if (guideId() == goal) return;
        if (guideId() > goal) throw stuck("the step to stop at has been passed");
        tries = std::exchange(lastId, guideId()) == guideId() ? tries + 1 : 0;
        if (tries > kMostTriesOfAStep) throw stuck("touching the target leads nowhere");
        if (BattleScene::running()) {
            playRun(game);
        } else {
            touchWhereTheHandPoints(game);
        }
    }
}

void followRun(Playground& game, const Line&) {
    game.waitUntil([] { return BattleScene::running() != nullptr; }, "a run to begin");
    playRun(game);
}

constexpr Step kSteps[] = {
    {"tutorial", "ID", "follows the home tutorial, runs and all, until that step shows; --shots gets every step",
     followTutorial},
    {"tutorial-run", "", "climbs and puts the tutorial's pictures away, until the run or the practice ends", followRun},
};

}  // namespace

std::span<const Step> tutorialSteps() {
    return kSteps;
}

}  // namespace play
