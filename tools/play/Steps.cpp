/*
 * Joins the families' steps into one table and runs scenario lines by looking their step up in it.
 */
#include "tools/play/Steps.h"

namespace play {

const std::vector<Step>& allSteps() {
    // Built at the first call and then left unchanged, so the references that findStep() gives
    // stay valid.
    static const std::vector<Step> steps = [] {
        std::vector<Step> all;
        for (const auto family :
             {inputSteps(), tutorialSteps(), monkeySteps(), checkSteps(), worldSteps(), gallerySteps(), accountSteps()})
            all.insert(all.end(), family.begin(), family.end());
        return all;
    }();
    return steps;
}

const Step& findStep(std::string_view name) {
    for (const Step& step : allSteps()) {
        if (step.name == name) return step;
    }
    throw Failure("there is no step \"" + std::string(name) + "\"");
}

void runStep(Playground& game, const Line& line) {
    // The lookup comes before the launch, so an unknown step fails without starting the game.
    const Step& step = findStep(line.step);
    if (step.needs == Step::Needs::kRunningGame && !game.isLaunched()) game.launch();
    step.run(game, line);
}

void runSteps(Playground& game, std::initializer_list<std::string> lines) {
    for (const std::string& text : lines) runStep(game, parseLine(text));
}

}  // namespace play
