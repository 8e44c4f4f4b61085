#include "tools/play/Monkey.h"

#include <algorithm>

#include "model/Player.h"
#include "tools/play/LocalServer.h"
#include "tools/play/SceneQuery.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"

namespace play {

using namespace engine;

namespace {

// An input takes about a fifth of a second of game time.
constexpr int kMostInputsOnOneScreen = 500;
constexpr int kMostInputsWithHeroAtRest = 150;
/// Inputs in a run that is under way do not count, since its HP runs out by itself.
constexpr int kMostInputsFromHome = 2000;

constexpr int kInputsBetweenDraws = 1000;
constexpr int kInputsBetweenOutages = 250;
constexpr int kLongestOutageInInputs = 120;
constexpr int kLongestAbsenceInSeconds = 7200;
/// Pressing a run's few buttons as often as a menu's would leave no time to play.
constexpr int kInputsBetweenButtonsOfARun = 150;
constexpr int kLongestPauseInSteps = 16;
constexpr float kStrongestTilt = 0.3f;
constexpr const char* kWords[] = {"gibbon22", "marmoset", "", "x", "vqk", "%s%n'\"[;=", "十二月のさる"};
constexpr int kInputsBeforeAnotherName = 120;
/// It ends the tutorial for good, so it is pressed only when nothing else has helped.
constexpr std::string_view kSkipButton = "m_skipBtn";
constexpr int kInputsBeforeSkipping = 300;
/// Buttons that lead back are the most used, so the monkey would shun them. After this long it seeks them out.
constexpr int kInputsBeforeTurningHome = 150;
constexpr const char* kWaysBack[] = {"back", "close", "cancel", "cancle", "continue"};

bool leadsBack(const Node& target) {
    return std::ranges::any_of(kWaysBack,
                               [&](const char* word) { return target.getName().find(word) != std::string::npos; });
}

bool isRunUnderWay() {
    const BattleScene* run = BattleScene::running();
    return run && !run->isPaused();
}

std::string listed(const std::vector<std::string>& screens) {
    std::string text;
    for (const std::string& screen : screens) text += " " + screen;
    return text;
}

}  // namespace

Monkey::Monkey(Playground& game, Options options)
    : m_game(game), m_options(std::move(options)), m_chance(game.options().seed + director().getStepCount()) {}

void Monkey::play(int inputs) {
    for (int done = 0; done < inputs; ++done) {
        if (m_options.outages) disturb();
        chooseWhoSteers();
        act();
        pause();
        if (oneIn(kInputsBetweenDraws)) m_game.draw();
        look();
    }
    if (m_inputsToEndOfOutage > 0) endOutage();
    director().setTilt({});
}

float Monkey::fraction() {
    return static_cast<float>(m_chance()) / static_cast<float>(std::mt19937::max());
}

Vec2 Monkey::anywhere() {
    const float x = fraction();
    return windowSize().at(x, fraction());
}

void Monkey::act() {
    if (const Node* field = director().getTextFocus(); field && oneIn(2)) return type(*field);
    const bool inRun = isRunUnderWay();
    if (inRun ? oneIn(kInputsBetweenButtonsOfARun) : !oneIn(3)) return tapATarget();
    // The autoplayer cannot steer while a finger is down, so it is spared the long drags.
    if (inRun && m_autoplayer) return m_game.tap(anywhere());
    switch (below(3)) {
        case 0: return m_game.tap(anywhere());
        case 1: return director().setTilt({(2 * fraction() - 1) * kStrongestTilt, 0});
        default: {
            const Vec2 from = anywhere();
            return m_game.drag(from, anywhere());
        }
    }
}

void Monkey::type(const Node& field) {
    const bool sensibly = !oneIn(5);
    if (sensibly && field.getName() == "m_userName") {
        // It may have made the account itself, with a nonsense password. Then it takes to another name.
        const int attempt = m_inputsHere / kInputsBeforeAnotherName;
        return m_game.type(m_options.account + (attempt > 0 ? std::to_string(attempt) : ""));
    }
    if (sensibly && field.getName() == "m_password") return m_game.type(LocalServer::kPassword);
    m_game.type(kWords[below(std::size(kWords))]);
}

void Monkey::tapATarget() {
    std::vector<Node*> targets = reachableTargets();
    if (m_inputsHere < kInputsBeforeSkipping)
        std::erase_if(targets, [](const Node* target) { return target->getName() == kSkipButton; });
    if (targets.empty()) return m_game.tap(anywhere());

    // Like rows share a name and so a count; they share their weight too, or a long list would outweigh all else.
    std::vector<std::string> names;
    for (const Node* target : targets) names.push_back(describe(target));
    std::vector<double> weights;
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::string& name = names[i];
        const bool isSought = m_inputsFromHome > kInputsBeforeTurningHome && leadsBack(*targets[i]);
        const double ever = isSought ? 1 : 1 + m_touches[name];
        const double here = 1 + m_touchesHere[name];
        weights.push_back(1 / (ever * here * here * static_cast<double>(std::ranges::count(names, name))));
    }
    const size_t choice = std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_chance);
    ++m_touches[names[choice]];
    ++m_touchesHere[names[choice]];
    m_game.tap(centreOf(*targets[choice]));
}

void Monkey::pause() {
    constexpr size_t kLongerForTheAutoplayer = 8;
    const auto steers = [this] { return m_autoplayer && m_scene == runningScene() && Autoplayer::canPlay(); };
    for (size_t left = below(kLongestPauseInSteps * (steers() ? kLongerForTheAutoplayer : 1)); left > 0; --left) {
        if (steers()) m_autoplayer->act();
        m_game.step();
    }
}

void Monkey::chooseWhoSteers() {
    if (m_scene == runningScene()) return;
    m_scene = runningScene();
    m_autoplayer.reset();
    if (BattleScene::running() && battle().getGravityControl() && oneIn(3)) m_autoplayer.emplace();
}

void Monkey::disturb() {
    if (m_inputsToEndOfOutage > 0) {
        if (--m_inputsToEndOfOutage == 0) endOutage();
        return;
    }
    if (!oneIn(kInputsBetweenOutages)) return;
    if (oneIn(4)) return m_game.goAway(static_cast<float>(below(kLongestAbsenceInSeconds)));
    oneIn(2) ? m_game.server().stop() : m_game.server().stall();
    m_inputsToEndOfOutage = 1 + static_cast<int>(below(kLongestOutageInInputs));
}

void Monkey::endOutage() {
    m_inputsToEndOfOutage = 0;
    m_game.startServer();
}

void Monkey::look() {
    std::vector<std::string> screens = shownScreens();
    for (const std::string& screen : screens) {
        if (m_seen.insert(screen).second) m_game.draw();
    }
    // These come and go also over a screen that holds the player fast.
    for (const char* passing : {"TextFloatLabelLayer", "NetworkConnectLayer"}) std::erase(screens, passing);

    const int guideId = player().getGuidID();
    const bool tutorialMoved = std::exchange(m_guideId, guideId) != guideId;
    if (tutorialMoved) m_inputsFromHome = 0;
    if (tutorialMoved || screens != m_screens || isRunUnderWay()) {
        m_screens = std::move(screens);
        m_touchesHere.clear();
        m_inputsHere = 0;
    }
    if (++m_inputsHere > kMostInputsOnOneScreen) throw Failure("the monkey cannot leave" + listed(m_screens));
    checkRunMoves();
    checkWayHome();
}

void Monkey::checkRunMoves() {
    if (!isRunUnderWay()) {
        m_inputsAtRest = 0;
        return;
    }
    const Vec2 position = battle().getHeroPosition() + Vec2(0, static_cast<float>(battle().getHeroHP()));
    m_inputsAtRest = std::exchange(m_heroPosition, position) == position ? m_inputsAtRest + 1 : 0;
    if (m_inputsAtRest > kMostInputsWithHeroAtRest) throw Failure("the run is frozen:" + listed(m_screens));
}

void Monkey::checkWayHome() {
    if (isRunUnderWay()) return;
    const Node* playButton = findShown("m_endlessModeBtn");
    const bool atHome = playButton && isWithin(swallowerAt(centreOf(*playButton)), playButton);
    m_inputsFromHome = atHome ? 0 : m_inputsFromHome + 1;
    if (m_inputsFromHome > kMostInputsFromHome)
        throw Failure("the monkey finds no way to the main menu from" + listed(m_screens));
}

}  // namespace play
