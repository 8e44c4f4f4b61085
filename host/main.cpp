/*
 * Reads the command line, prepares the window, data folder, log and sound, and runs the game until
 * its loop ends. main fills the options and play works through the steps in order, each failure
 * ending in a message to the player and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SecretStore.h"
#include "engine/platform/Window.h"
#include "host/DamageNotice.h"
#include "host/GameSession.h"

namespace {

constexpr const char* kTitle = "Pomble Jump";

struct Options {
    host::ServerAddresses servers;
    std::string dataDir;
    bool verbose = false;
};

std::string defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. Without HOME either, the folder is relative to the
    // working directory.
    if (dataHome && *dataHome) return std::string(dataHome) + "/pomble";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/pomble";
}

int fail(const std::string& reason) {
    host::tellPlayer(reason);
    return EXIT_FAILURE;
}

int play(const Options& options) {
    using namespace engine;
    // The window comes first, so that whatever else goes wrong can be said in it.
    host::GameSession session;
    std::string error;
    director().setWindow(Window::open({.title = kTitle}, error));
    if (!director().getWindow()) return fail(error);

    // The log's path is built from this folder, so the folder has to be settled first.
    if (!Files::setWritableFolder(options.dataDir)) return fail("cannot write to the data folder " + options.dataDir);
    const std::string logFile = Files::writableFolder() + "pomble.log";
    Log::setEchoToTerminal(options.verbose);
    if (!Log::openFile(logFile)) return fail("cannot write the log " + logFile);
    SecretStore::useSecretService(true);
    Random::seed(std::random_device()());

    // Made before the launch, so that it hears what the launch reports, and after the session, so
    // that it is destroyed first.
    host::DamageNotice damage;
    Audio::open();
    if (!session.launch(options.servers))
        return damage.show() ? EXIT_FAILURE : fail("the game cannot start; see " + logFile);
    director().getWindow()->setIcon("icon.png");
    runMainLoop(session.application(), [&damage] { damage.show(); });
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // The default is in place before parsing, so the help can show it and a missing option keeps
    // it.
    Options options{.dataDir = defaultDataDir()};
    CLI::App app(std::string(kTitle) +
                 ", a climbing game. Steer with the arrow keys or A and D; the mouse is your finger.");
    app.add_option("--server", options.servers.game, "The game server")
        ->type_name("HOST:PORT")
        ->check([](const std::string& text) { return host::checkAddress(text, false); });
    // Only a dotted address passes here: "localhost:9000" is refused, though --server takes it.
    app.add_option("--pvp-server", options.servers.pvp, "The PvP server")
        ->type_name("IP:PORT")
        ->check([](const std::string& text) { return host::checkAddress(text, true); });
    app.add_option("--data-dir", options.dataDir, "Where the save file and the log are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_flag("--verbose", options.verbose, "Also write the log to the terminal");
    // On a bad option or a request for help the macro returns from main, and play is not reached.
    CLI11_PARSE(app, argc, argv);
    return play(options);
}
