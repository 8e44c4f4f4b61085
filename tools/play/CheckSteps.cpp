// The steps that look at the game.

#include <iostream>

#include "tools/play/SceneQuery.h"
#include "tools/play/Steps.h"

namespace play {

namespace {

// The seconds may be left out; the wait then lasts Playground::kPatience.
void waitFor(Playground& game, const Line& line) {
    game.waitFor(line.word(0), line.numberOr(1, Playground::kPatience));
}

// It polls by itself instead of calling waitUntil(), whose description is fixed before the wait
// begins. The lambda rewrites seen at each check, so the Failure quotes what the widget showed
// last.
void expect(Playground& game, const Line& line) {
    const std::string wanted = line.rest(1);
    std::string seen;
    const auto holdsIt = [&] {
        const engine::Node* node = findShown(line.word(0));
        seen = node ? "\"" + textOf(*node) + "\"" : "nothing, being hidden or gone";
        return node && textOf(*node) == wanted;
    };
    // The check comes before the step, so a text that is there already costs no game time.
    for (float waited = 0; !holdsIt(); waited += static_cast<float>(engine::director().getFrameInterval())) {
        if (waited > Playground::kPatience) throw Failure(line.word(0) + " shows " + seen);
        game.step();
    }
}

void expectText(Playground& game, const Line& line) {
    const std::string text = line.rest(0);
    game.waitUntil([&text] { return isTextShown(text); }, "the text \"" + text + "\"");
}

void expectGone(Playground& game, const Line& line) {
    game.waitUntil([&line] { return !findShown(line.rest(0)); }, line.rest(0) + " to go");
}

// expect-box has to stand before the step that brings up the box: Playground::checkReports()
// throws on a box that is neither expected nor tolerated. It just notes a text for later, and is
// the one step here marked as needing nothing.
constexpr Step kSteps[] = {
    {"wait-for", "WIDGET [SECONDS]", "waits until the widget is shown", waitFor},
    {"expect", "WIDGET TEXT", "waits until the widget shows exactly that text", expect},
    {"expect-text", "TEXT", "waits until some label holds that text", expectText},
    {"expect-gone", "WIDGET", "waits until no such widget is shown", expectGone},
    {"expect-box", "TEXT", "a message box with that text must come later",
     [](Playground& game, const Line& line) { game.expectMessageBox(line.rest(0)); }, Step::Needs::kNothing},
    {"shot", "NAME", "draws the window and saves it under --shots",
     [](Playground& game, const Line& line) { game.shot(line.word(0)); }},
    {"tree", "", "prints what is shown", [](Playground&, const Line&) { printTree(std::cout); }},
};

}  // namespace

std::span<const Step> checkSteps() {
    return kSteps;
}

}  // namespace play
