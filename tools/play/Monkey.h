#pragma once

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/play/Playground.h"
#include "tools/play/autoplay/Autoplayer.h"

namespace play {

/// Touches, drags, tilts and types by a chance of its own, so that it does not disturb the game's. It favours what it
/// has seldom touched, which takes it everywhere, and in some runs lets the autoplayer steer, so that it also wins.
/// It throws Failure when it is held fast: when nothing changes whatever it touches, when a run freezes, or when it
/// finds no way back to the main menu.
class Monkey {
public:
    struct Options {
        /// The name that it mostly logs in with.
        std::string account = "monkey";
        /// Now and then the server stops or stalls for a while, or the game goes to the background.
        bool outages = false;
    };

    Monkey(Playground& game, Options options);

    void play(int inputs);
    const std::set<std::string>& screensSeen() const { return m_seen; }

private:
    size_t below(size_t count) { return m_chance() % count; }
    bool oneIn(size_t count) { return below(count) == 0; }
    float fraction();
    engine::Vec2 anywhere();

    void act();
    void type(const engine::Node& field);
    void tapATarget();
    void pause();
    void chooseWhoSteers();
    void disturb();
    void endOutage();
    void look();
    void checkRunMoves();
    void checkWayHome();

    Playground& m_game;
    Options m_options;
    std::mt19937 m_chance;
    std::map<std::string, int> m_touches;
    std::map<std::string, int> m_touchesHere;
    std::set<std::string> m_seen;
    std::vector<std::string> m_screens;
    engine::WeakPtr<engine::Node> m_scene;
    std::optional<Autoplayer> m_autoplayer;
    engine::Vec2 m_heroPosition;
    int m_guideId = 0;
    int m_inputsHere = 0;
    int m_inputsAtRest = 0;
    int m_inputsFromHome = 0;
    int m_inputsToEndOfOutage = 0;
};

}  // namespace play
