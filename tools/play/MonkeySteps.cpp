// The step in which the player does anything at all.

#include <algorithm>
#include <iostream>

#include "tools/play/Monkey.h"
#include "tools/play/Steps.h"

namespace play {

namespace {

void runMonkey(Playground& game, const Line& line) {
    Monkey::Options options;
    size_t fewestScreens = 0;
    // Settings start at the second word; the first is the number of inputs.
    for (size_t i = 1; i < line.arguments.size(); ++i) {
        const std::string& setting = line.word(i);
        // For "as=bob" this gives "bob". Without an equals sign, npos + 1 wraps round to 0 and the
        // value is the whole word, which the outages branch does not use.
        const std::string value = setting.substr(setting.find('=') + 1);
        if (setting.starts_with("as=")) {
            options.account = value;
        } else if (setting.starts_with("screens=")) {
            fewestScreens = std::strtoul(value.c_str(), nullptr, 10);
        } else if (setting == "outages") {
            options.outages = true;
        } else {
            throw Failure("the monkey has no setting " + setting);
        }
    }
    // It comes by the boxes that the game shows when the race server is away.
    if (options.outages) game.tolerateMessageBoxes();

    const int wanted = static_cast<int>(line.number(0));
    // The program's options may cap the number that the scenario asks for, to keep a run short.
    const int inputs = std::min(wanted, game.options().mostMonkeyInputs);
    Monkey monkey(game, options);
    // It throws where the monkey is held fast, so the summary below is printed only for a run that
    // came through.
    monkey.play(inputs);

    const std::set<std::string>& seen = monkey.screensSeen();
    std::cout << "in " << inputs << " inputs the monkey saw " << seen.size() << " screens:";
    for (const std::string& screen : seen) std::cout << ' ' << screen;
    std::cout << std::endl;
    // A capped run is not held to the count: if 5000 inputs are wanted and 300 allowed, seeing few
    // screens is no failure.
    if (inputs == wanted && seen.size() < fewestScreens) throw Failure("the monkey saw too few screens");
}

constexpr Step kSteps[] = {
    {"monkey", "N [SETTING...]",
     "makes N random touches, drags and tilts; fails where it is held fast; settings: as=NAME (to log in with), "
     "screens=N (the fewest to see), outages (of the server)",
     runMonkey},
};

}  // namespace

std::span<const Step> monkeySteps() {
    return kSteps;
}

}  // namespace play
