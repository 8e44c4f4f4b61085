/*
 * Starts the server from the command line and keeps it running until SIGINT or SIGTERM arrives.
 * Parsed options go to a GameServer, which lives only as long as serveUntilSignalled, so a signal
 * ends the program by leaving that scope. The log replacement and the umask are process-wide, so
 * both are set before the server exists.
 */
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "BuildSettings.h"
#include "server/GameServer.h"
#include "tool/Tool.h"

namespace {

constexpr int kDefaultPort = 8088;
constexpr int kHighestPort = 65535;

// An empty XDG_DATA_HOME counts as unset. Without HOME too, the result is relative to the working
// directory.
std::filesystem::path dataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) {
        return std::filesystem::path(folder) / "pomble";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "pomble";
}

/// The record store logs a line that it cannot read as it stands, and here it reads nothing but what strangers send.
void silenceRecordStore() {
    // What the first call hands back is installed again with only its log replaced, so its other
    // members survive.
    tool::Environment environment = tool::setEnvironment({});
    environment.log = [](const std::string&) {};
    tool::setEnvironment(environment);
}

void serveUntilSignalled(const server::Options& options) {
    // Blocked before any thread starts, so that every thread inherits the mask and only sigwait sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::GameServer gameServer(options);
    std::printf("pomble-server: listening on %s, races on %s\n", gameServer.address().c_str(),
                gameServer.raceAddress().c_str());
    // Output to a pipe or file is buffered, so the line would otherwise stay unseen while sigwait
    // blocks.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options{.port = kDefaultPort, .pvpPort = settings::kPvpPort};
    std::string database = dataFolder() / "server.db";

    CLI::App app("The game server of Pomble Jump.", "pomble-server");
    // Applies only to options added after it, and makes the help show the values set above.
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "Port for the game's requests; 0 takes any free one")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--pvp-port", options.pvpPort, "Port for races; 0 takes any free one")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--db", database, "Database of the accounts; created when it is missing")->type_name("FILE");
    app.add_option("--listen", options.listenAddress, "Address to listen on")->type_name("ADDRESS");
    // The macro returns from main by itself after a bad argument or --help.
    CLI11_PARSE(app, argc, argv);
    options.databaseFile = database;
    silenceRecordStore();
    umask(S_IRWXG | S_IRWXO);  // The database holds the hashes of passwords.

    try {
        serveUntilSignalled(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pomble-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
