#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tools/play/Playground.h"
#include "tools/play/Scenario.h"

namespace play {

/// One kind of line that a scenario may hold.
struct Step {
    enum class Needs { kRunningGame, kNothing };

    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(Playground& game, const Line& line);
    /// The game is launched for the first step that needs it.
    Needs needs = Needs::kRunningGame;
};

/// Thrown by the step "restart": the rest of the scenario is played by a new process on the same folder.
struct Restart {
    bool killed = false;
};

const std::vector<Step>& allSteps();
/// Throws Failure when there is no such step.
const Step& findStep(std::string_view name);
void runStep(Playground& game, const Line& line);
/// Plays lines given as text: `runSteps(game, {"tap m_enterBtn", "climb 10"})`.
void runSteps(Playground& game, std::initializer_list<std::string> lines);

// The families that allSteps() is made of, one source file each.
std::span<const Step> inputSteps();
std::span<const Step> tutorialSteps();
std::span<const Step> monkeySteps();
std::span<const Step> checkSteps();
std::span<const Step> worldSteps();
std::span<const Step> gallerySteps();
std::span<const Step> accountSteps();

}  // namespace play
