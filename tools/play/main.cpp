/*
 * Plays a scenario from the command line, as one or more lives of the game. main() fills the
 * options, and playScenario() checks all step names before any game starts. Each restart in the
 * scenario ends a life, which runs in a forked child and leaves a Bookmark in the data folder; the
 * parent learns from the exit status or signal whether to go on. The last life runs in the first
 * process itself, and its result becomes the exit status.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "tools/play/Monkey.h"
#include "tools/play/Steps.h"
#include "tools/play/TemporaryFolder.h"

namespace {

using namespace play;

// Tells the parent that another life follows. It must differ from EXIT_SUCCESS and EXIT_FAILURE,
// because playScenario() takes any other status as the end.
constexpr int kExitRestart = 75;

/// Where a scenario goes on after a restart; one life of the game leaves it in the folder for the next.
struct Bookmark {
    // Index of the next step to run.
    size_t line = 0;
    int64_t time = Playground::kUsualStartTime;

    static Bookmark load(const std::string& folder) {
        Bookmark mark;
        // Without a file the reads leave both members alone, so the first life starts at the first
        // step and the usual time.
        std::ifstream(folder + "/bookmark") >> mark.line >> mark.time;
        return mark;
    }
    // The temporary stream is closed at the end of the statement, so the text has left the process
    // before a SIGKILL can follow.
    void save(const std::string& folder) const { std::ofstream(folder + "/bookmark") << line << ' ' << time; }
};

std::string stepHelp() {
    constexpr int kUsageWidth = 28;
    std::ostringstream help;
    help << "Steps, one a line. A WIDGET is a name, a path \"parent/name\", \"name[2]\" for the third, or \"=Text\".\n";
    for (const Step& step : allSteps()) {
        // setw holds for the next output only, so name and arguments are joined into one string to
        // be padded together.
        help << "  " << std::left << std::setw(kUsageWidth)
             << std::string(step.name) + " " + std::string(step.arguments) + " " << step.help << '\n';
    }
    help << "  " << std::setw(kUsageWidth) << "include FILE [WORD...]"
         << "plays that file, with $1, $2, ... replaced by the words";
    return help.str();
}

void report(Playground& game, const Line& line, const std::runtime_error& failure) {
    std::cerr << line.place << ": " << line.source << "\n  " << failure.what() << '\n';
    // The step's own failure is already written by now, so a picture that fails cannot hide it.
    try {
        std::cerr << "  picture: " << game.failureShot() << '\n';
    } catch (const Failure& noPicture) {
        std::cerr << "  no picture: " << noPicture.what() << '\n';
    }
}

/// A player whose way is barred by a damaged file tries everything else, and the game must bear that too.
void flounder(Playground& game) {
    constexpr int kInputs = 300;
    if (!engine::runningScene()) return;
    try {
        Monkey(game, {}).play(kInputs);
    } catch (const Failure& failure) {
        std::cerr << "  then: " << failure.what() << '\n';
    }
}

int playOneLife(const std::vector<Line>& lines, Playground::Options options) {
    Bookmark mark = Bookmark::load(options.folder);
    // The time must be set before the Playground is made from these options.
    options.startTime = mark.time;
    Playground game(options);
    for (; mark.line < lines.size(); ++mark.line) {
        try {
            runStep(game, lines[mark.line]);
            // Finishing inside the try has a failure there reported against the last step.
            if (mark.line + 1 == lines.size()) game.finish();
        } catch (const Restart& restart) {
            // Skips the restart itself and moves the clock on: a restart at index 4 and second
            // 1000 saves "5 1001".
            Bookmark{mark.line + 1, engine::Clock::seconds() + 1}.save(options.folder);
            // SIGKILL cannot be caught, so no destructor runs, whereas the return below lets the
            // Playground be torn down.
            if (restart.killed) raise(SIGKILL);
            return kExitRestart;
        } catch (const std::runtime_error& failure) {
            report(game, lines[mark.line], failure);
            if (game.options().allowMissing) flounder(game);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

/// A game lives once in a process, so each life that is followed by another gets a child of its own.
int playInChild(const std::vector<Line>& lines, const Playground::Options& options) {
    // Read before the fork, so that progress made by the child can be told afterwards.
    const size_t firstLine = Bookmark::load(options.folder).line;
    const pid_t child = fork();
    // The child must not return into the parent's loop. std::exit does not destroy the callers'
    // locals either, so the temporary folder stays the parent's to end.
    if (child == 0) std::exit(playOneLife(lines, options));
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw Failure("cannot start a process");
    // A SIGKILL counts as a planned restart only if the bookmark has moved on; otherwise the kill
    // came from elsewhere and is reported as a death.
    if (WIFSIGNALED(status) && Bookmark::load(options.folder).line > firstLine && WTERMSIG(status) == SIGKILL)
        return kExitRestart;
    if (WIFSIGNALED(status)) throw Failure(std::string("the game died: ") + strsignal(WTERMSIG(status)));
    return WEXITSTATUS(status);
}

int playScenario(const std::string& file, Playground::Options options) {
    const std::vector<Line> lines = readScenario(file);
    if (lines.empty()) throw Failure(file + " holds no step");
    int restarts = 0;
    for (const Line& line : lines) {
        try {
            // Adds 1 for each restart; an unknown step makes findStep() throw, and the place is
            // put in front of the message.
            restarts += findStep(line.step).name == "restart";
        } catch (const Failure& failure) {
            throw Failure(line.place + ": " + failure.what());
        }
    }

    // Lives until the last life is over, since all of them share the bookmark and data in it.
    const TemporaryFolder folder;
    if (options.folder.empty()) options.folder = folder.path();
    // Two restarts make two children, and the third life is played below. A child that ends in any
    // other way ends the whole scenario.
    for (; restarts > 0; --restarts) {
        if (const int status = playInChild(lines, options); status != kExitRestart) return status;
    }
    return playOneLife(lines, options);
}

}  // namespace

int main(int argc, char** argv) {
    std::string scenario;
    Playground::Options options;
    bool verbose = false;
    CLI::App app("Plays a scenario file on the real game and the real server, without a window.");
    app.footer(stepHelp());
    app.add_option("SCENARIO", scenario, "The scenario file")->required();
    app.add_option("--seed", options.seed, "Seed of all chance")->type_name("N")->capture_default_str();
    app.add_option("--shots", options.shots, "Where pictures are saved")->type_name("DIR");
    app.add_option("--server", options.servers.game, "Use this game server in place of starting one")
        ->type_name("HOST:PORT")
        ->check([](const std::string& text) { return host::checkAddress(text, false); });
    app.add_option("--pvp-server", options.servers.pvp, "With --server, the PvP server")
        ->type_name("IP:PORT")
        ->check([](const std::string& text) { return host::checkAddress(text, true); });
    app.add_option("--data-dir", options.folder, "Keep the player's data and the server's database here")
        ->type_name("DIR");
    app.add_option_function<std::string>("--root", engine::Files::setRoot, "The folder that holds the game's \"res\"")
        ->type_name("DIR");
    app.add_option("--most-monkey-inputs", options.mostMonkeyInputs, "Cut every monkey short")->type_name("N");
    // An empty group keeps the option out of the help text.
    app.add_option("--paced-by", options.pacedBy, "How the step \"rival\" starts the second game")->group("");
    app.add_flag("--allow-missing", options.allowMissing,
                 "List missing resources in place of failing at the first; after a failed step, touch at random");
    app.add_flag("--verbose", verbose, "Write the game's log to the terminal");
    // Returns from main() by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    engine::Log::setEchoToTerminal(verbose);
    try {
        return playScenario(scenario, options);
    } catch (const std::runtime_error& failure) {
        std::cerr << "pomble-play: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
