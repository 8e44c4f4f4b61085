// The steps that follow the tutorials as a newcomer does: read, touch where the hand points, and climb.

#include <algorithm>
#include <optional>
#include <set>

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
/// Seven runs are asked for, and the others are lost ones.
constexpr int kMostRuns = 20;
/// Long enough for the game to give a request up.
constexpr float kOutageSeconds = 12;
/// Enough for any stage. The autoplayer would go on for ever in the endless climb, so it then lets go of the keys.
constexpr float kSteeringSeconds = 120;
constexpr float kLongestRunSeconds = 900;

/// The battle tutorial's pictures that wait for a touch, by what is to be touched.
constexpr const char* kPictureButtons[] = {"m_ensureBtn_0", "m_ButtonBgBtn", "C_guideHpLayer/shadowImg",
                                           "C_guideHp2Layer/shadowImg", "C_guideHp3Layer/shadowImg"};
constexpr const char* kEndPanel = "Z_guide3Layer";

int guideId() {
    return player().getGuidID();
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
void playRun(Playground& game, Autoplayer::Skill skill) {
    Autoplayer player(skill);
    for (int frame = 0; BattleScene::running() && !findShown(kEndPanel); ++frame) {
        if (frame > toFrames(kLongestRunSeconds)) throw stuck("the run does not end");
        if (BattleScene::running()->isPaused()) {
            const auto* button = std::ranges::find_if(kPictureButtons, findShown);
            if (button != std::end(kPictureButtons)) {
                player.letGo();
                putPictureAway(game, *button);
                continue;
            }
            if (findShown(GuideLayer::kSkillPicture)) read(game, GuideLayer::kSkillPicture);
        }
        if (frame > toFrames(kSteeringSeconds)) {
            player.letGo();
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

/// Follows the hand through the home tutorial.
class Newcomer {
public:
    /// The words after the line's first argument are the mishaps.
    Newcomer(Playground& game, const Line& line) : m_game(game) {
        for (size_t i = 1; i < line.arguments.size(); ++i) {
            if (line.word(i) == "human") {
                m_skill = Autoplayer::Skill::kHuman;
            } else if (line.word(i) == "outages") {
                m_meetsOutages = true;
            } else {
                throw Failure("the tutorial has no mishap " + line.word(i));
            }
        }
    }

    void followTo(int goal) {
        const auto isLed = [] { return handTarget() || BattleScene::running() || guideId() == guide::kFinished; };
        for (int lastId = 0, tries = 0, runs = 0;;) {
            try {
                m_game.waitUntil(isLed, "a hint at tutorial step " + std::to_string(guideId()));
            } catch (const Failure&) {
                if (++tries > kMostTriesOfAStep || !pressAgain()) throw;
                continue;
            }
            if (guideId() == goal) return;
            if (guideId() > goal) throw stuck("the step to stop at has been passed");
            if (BattleScene::running()) {
                if (++runs > kMostRuns) throw stuck("too many runs are lost");
                const auto play = [this] { playRun(m_game, m_skill); };
                // The game asks for the first run's result until it comes. Without a later one the tutorial waits
                // for the next stage that is won.
                runs == 1 ? perhapsInOutage("run", play) : play();
                lastId = 0;
            } else {
                tries = std::exchange(lastId, guideId()) == guideId() ? tries + 1 : 0;
                if (tries > kMostTriesOfAStep) throw stuck("touching the target leads nowhere");
                touchWhereTheHandPoints();
            }
        }
    }

private:
    static bool isInReach(Node* target) {
        return target && target->isShown() && isWithin(swallowerAt(centreOf(*target)), target);
    }

    /// The game gives a step that its server did not answer no hint again, so a newcomer tries the buttons pressed
    /// before once more, the latest first.
    bool pressAgain() {
        for (auto pressed = m_pressed.rbegin(); pressed != m_pressed.rend(); ++pressed) {
            const RefPtr<Node> target = pressed->lock();
            if (!isInReach(target)) continue;
            m_game.tap(centreOf(*target));
            return true;
        }
        return false;
    }

    void touchWhereTheHandPoints() {
        const auto isInReach = [] {
            return handTarget() && isWithin(swallowerAt(centreOf(*handTarget())), handTarget());
        };
        m_game.waitUntil(isInReach,
                         "the target of tutorial step " + std::to_string(guideId()) + " to come within reach");
        // A step that is a checkpoint has the id of the next already.
        const std::string number = std::to_string(guideId());
        read(m_game, "step-" + std::string(number.size() < 2 ? "0" : "") + number + "-" + handTarget()->getName());
        if (!handTarget()) throw stuck("the hand went away by itself");
        checkNothingCovers(*handTarget());
        if (const Node* skip = findShown("m_skipBtn"); skip && m_lastTouch && areaOf(*skip).contains(*m_lastTouch))
            throw stuck("a double click would skip the tutorial");
        m_lastTouch = centreOf(*handTarget());
        m_pressed.emplace_back(handTarget());
        perhapsInOutage(handTarget()->getName(), [this] { m_game.tap(*m_lastTouch); });
    }

    /// With outages, the server is down the first time that each deed of a step is done, and at the end of the first
    /// run.
    void perhapsInOutage(const std::string& name, const std::function<void()>& deed) {
        if (!m_meetsOutages || !m_tried.emplace(guideId(), name).second) return deed();
        runSteps(m_game, {"server stop"});
        deed();
        m_game.wait(kOutageSeconds);
        runSteps(m_game, {"server start"});
    }

    Playground& m_game;
    Autoplayer::Skill m_skill = Autoplayer::Skill::kExpert;
    bool m_meetsOutages = false;
    std::set<std::pair<int, std::string>> m_tried;
    std::optional<Vec2> m_lastTouch;
    std::vector<WeakPtr<Node>> m_pressed;
};

void followTutorial(Playground& game, const Line& line) {
    Newcomer(game, line).followTo(static_cast<int>(line.number(0)));
}

void followRun(Playground& game, const Line&) {
    game.waitUntil([] { return BattleScene::running() != nullptr; }, "a run to begin");
    playRun(game, Autoplayer::Skill::kExpert);
}

constexpr Step kSteps[] = {
    {"tutorial", "ID [human] [outages]",
     "follows the home tutorial, runs and all, until that step shows; with the autoplayer's handicap; with the server "
     "down at the first try of every step and at the end of the first run; --shots gets every step",
     followTutorial},
    {"tutorial-run", "", "climbs and puts the tutorial's pictures away, until the run or the practice ends", followRun},
};

}  // namespace

std::span<const Step> tutorialSteps() {
    return kSteps;
}

}  // namespace play
