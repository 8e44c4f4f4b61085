// The step in which the player does anything at all.

#include <iostream>
#include <random>
#include <set>

#include "tools/play/SceneQuery.h"
#include "tools/play/Steps.h"

namespace play {

namespace {

using namespace engine;

/// A screen that stays for this many inputs is taken as one that cannot be left.
constexpr int kMostInputsOnOneScreen = 3000;
constexpr int kInputsBetweenDraws = 400;
constexpr int kLongestPauseInSteps = 16;
constexpr float kStrongestTilt = 0.3f;
constexpr const char* kWords[] = {"monkey1", "monkey1", "monkey1",    "gibbon22",    "",
                                  "x",       "vqk",     "%s%n'\"[;=", "十二月のさる"};

/// Touches, drags, tilts and types by a chance of its own, so that it does not disturb the game's.
class Monkey {
public:
    explicit Monkey(Playground& game) : m_game(game), m_chance(game.options().seed + director().getStepCount()) {}

    void play(int inputs) {
        for (int done = 0; done < inputs; ++done) {
            act();
            for (size_t pause = below(kLongestPauseInSteps); pause > 0; --pause) m_game.step();
            if (done % kInputsBetweenDraws == 0) m_game.draw();
            checkProgress();
        }
        director().setTilt({});
        std::cout << "the monkey saw " << m_seen.size() << " screens:";
        for (const std::string& screen : m_seen) std::cout << ' ' << screen;
        std::cout << '\n';
    }

private:
    size_t below(size_t count) { return m_chance() % count; }
    float fraction() { return static_cast<float>(m_chance()) / static_cast<float>(std::mt19937::max()); }
    Vec2 anywhere() {
        const float x = fraction();
        return windowSize().at(x, fraction());
    }

    void act() {
        if (director().getTextFocus() && below(2) == 0) return m_game.type(kWords[below(std::size(kWords))]);
        switch (below(8)) {
            case 0: return m_game.tap(anywhere());
            case 1: {
                const Vec2 from = anywhere();
                return m_game.drag(from, anywhere());
            }
            case 2: return director().setTilt({(2 * fraction() - 1) * kStrongestTilt, 0});
            default: return tapATarget();
        }
    }

    // With only a button or two in sight, as in a run, always pressing one would leave no time to play.
    void tapATarget() {
        constexpr size_t kFewestChoices = 12;
        const std::vector<Node*> targets = reachableTargets();
        const size_t choice = below(std::max(targets.size(), kFewestChoices));
        m_game.tap(choice < targets.size() ? centreOf(*targets[choice]) : anywhere());
    }

    void checkProgress() {
        std::vector<std::string> screens = shownScreens();
        m_seen.insert(screens.begin(), screens.end());
        // A toast comes and goes also on a screen that holds the player fast.
        std::erase(screens, "TextFloatLabelLayer");
        m_inputsHere = screens == m_screens ? m_inputsHere + 1 : 0;
        m_screens = std::move(screens);
        if (m_inputsHere > kMostInputsOnOneScreen) throw Failure("the monkey cannot leave " + m_screens.back());
    }

    Playground& m_game;
    std::mt19937 m_chance;
    std::vector<std::string> m_screens;
    std::set<std::string> m_seen;
    int m_inputsHere = 0;
};

constexpr Step kSteps[] = {
    {"monkey", "N", "makes N random touches, drags and tilts; fails on a screen that it cannot leave",
     [](Playground& game, const Line& line) { Monkey(game).play(static_cast<int>(line.number(0))); }},
};

}  // namespace

std::span<const Step> monkeySteps() {
    return kSteps;
}

}  // namespace play
