// The steps that change what lies around the game: the window, the clock, the server, the process.

#include "server/pvp/RaceServer.h"
#include "tools/play/LocalServer.h"
#include "tools/play/Steps.h"

namespace play {

namespace {

using namespace engine;

void setWindow(Playground& game, const Line& line) {
    game.setWindowSize({line.number(0), line.number(1)});
}

// A word that matches none of the three falls through to the throw, so a mistyped step fails
// instead of doing nothing.
void switchServer(Playground& game, const Line& line) {
    if (line.word(0) == "stop") return game.server().stop();
    if (line.word(0) == "start") return game.startServer();
    if (line.word(0) == "stall") return game.server().stall();
    throw Failure("the server can stop, stall or start");
}

void startRival(Playground& game, const Line& line) {
    game.startRival(line.folder / line.word(0));
}

void holdReplies(Playground& game, const Line& line) {
    // Checked first, because the comparison below would take every word other than "hold" as a
    // release.
    if (line.word(0) != "hold" && line.word(0) != "release") throw Failure("replies are held or released");
    game.server().holdReplies(line.word(0) == "hold");
}

// races() can give null. Then no link is cut, but the game still takes its one step.
void cutLinks(Playground& game, const Line&) {
    if (server::RaceServer* referee = game.server().races()) referee->dropAll();
    game.step();
}

void goAway(Playground& game, const Line& line) {
    game.goAway(line.number(0));
}

// Leaves by throwing Restart, so control does not return to the caller in the normal way. The
// check lets only "killed" through as the first word, so having an argument at all is enough to
// set the flag: none gives killed = false, "killed" gives true.
void restart(Playground&, const Line& line) {
    if (!line.arguments.empty() && line.word(0) != "killed") throw Failure("a restart is plain or \"killed\"");
    throw Restart{.killed = !line.arguments.empty()};
}

constexpr Step kSteps[] = {
    {"window", "WIDTH HEIGHT", "sets the window's size; only before the game runs", setWindow, Step::Needs::kNothing},
    {"server", "stop | stall | start",
     "takes the server down, has it take requests and never answer, or brings it back", switchServer,
     Step::Needs::kNothing},
    {"rival", "FILE", "starts a second game that plays that file on this server, in step with this one", startRival,
     Step::Needs::kNothing},
    {"replies", "hold | release", "has the server keep its replies back while game time passes, or send them",
     holdReplies},
    {"cut-link", "", "has the referee of races close its connections", cutLinks},
    {"away", "SECONDS", "sends the game to the background for that long", goAway},
    {"restart", "[killed]", "closes the game and the server, or kills them, and starts both again in a new process",
     restart},
};

}  // namespace

// The span points into a static array, so it stays valid for as long as the program runs.
std::span<const Step> worldSteps() {
    return kSteps;
}

}  // namespace play
