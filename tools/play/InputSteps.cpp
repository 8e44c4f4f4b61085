// The steps in which the player does something.

#include "tools/play/SceneQuery.h"
#include "tools/play/Steps.h"
#include "tools/play/autoplay/Climb.h"

namespace play {

namespace {

engine::Vec2 pointAt(const Line& line, size_t index) {
    return {line.number(index), line.number(index + 1)};
}

// A number in the first place means a point. Otherwise the whole rest of the line is the widget's
// path, so it may contain spaces.
void tap(Playground& game, const Line& line) {
    if (line.isNumber(0)) return game.tap(pointAt(line, 0));
    game.tap(line.rest(0));
}

// It does not wait for the widget to appear. Once the widget is found, though, tap() waits as
// usual and throws if something keeps covering it.
void tapIfShown(Playground& game, const Line& line) {
    if (findShown(line.rest(0))) game.tap(line.rest(0));
}

void letClimb(Playground& game, const Line& line) {
    const bool human = line.arguments.size() > 1;
    // Checked before the climb starts, so a misspelt handicap fails at once instead of playing as
    // the expert.
    if (human && line.word(1) != "human") throw Failure("the only handicap is \"human\"");
    climb(game, line.number(0), human ? Autoplayer::Skill::kHuman : Autoplayer::Skill::kExpert);
}

// The reveal step may dereference what waitFor() returns, since that throws rather than return
// null.
constexpr Step kSteps[] = {
    {"wait", "SECONDS", "lets game time pass", [](Playground& game, const Line& line) { game.wait(line.number(0)); }},
    {"tap", "WIDGET | X Y", "touches the widget's centre once nothing else would take the touch, or that point", tap},
    {"tap-if", "WIDGET", "the same, but only if the widget is shown now", tapIfShown},
    {"drag", "X Y X Y", "drags from one point to another",
     [](Playground& game, const Line& line) { game.drag(pointAt(line, 0), pointAt(line, 2)); }},
    {"reveal", "WIDGET", "drags the widget into view",
     [](Playground& game, const Line& line) { game.reveal(*game.waitFor(line.rest(0))); }},
    {"type", "TEXT", "replaces the text of the field that has the focus",
     [](Playground& game, const Line& line) { game.type(line.rest(0)); }},
    {"climb", "SECONDS [human]",
     "lets the autoplayer play, or its handicapped self; ends early with the run, or when the run waits for an answer",
     letClimb},
    {"tilt", "G", "tilts the device, to the right when above 0",
     [](Playground&, const Line& line) {
         // No game step is taken here, so the tilt is felt once a later step lets time pass.
         engine::director().setTilt({line.number(0), 0});
     }},
};

}  // namespace

std::span<const Step> inputSteps() {
    return kSteps;
}

}  // namespace play
