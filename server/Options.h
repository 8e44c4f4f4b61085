#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace server {

/// The game's tables: "res/config" beside the folder of the running program.
std::filesystem::path defaultTablesFolder();

/// Seconds since the epoch, by the machine's clock.
std::int64_t systemTime();

/// A clock that is never set back.
std::chrono::milliseconds steadyTime();

/// How a server is set up. The defaults suit one that runs inside a test or a tool.
struct Options {
    /// Created when it is missing. ":memory:" keeps nothing beyond the server's life.
    std::filesystem::path databaseFile = ":memory:";
    std::filesystem::path tablesFolder = defaultTablesFolder();
    std::string listenAddress = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Where the referee of races listens; 0 takes any free port.
    int pvpPort = 0;
    /// Seconds since the epoch. It is called on the server's threads.
    std::function<std::int64_t()> clock = systemTime;
    /// Times the races.
    std::function<std::chrono::milliseconds()> raceClock = steadyTime;
    /// The referee gets no thread: the embedding program turns it, through GameServer::races().
    bool racesByHand = false;
    /// Runs on a request's thread before it is answered. A tool plays a slow link by blocking in it.
    std::function<void()> beforeAnswer;
    /// Makes summons, draws and the computer players' scores repeatable. It has no bearing on tokens or salts.
    std::optional<std::uint64_t> seed;
    /// Hashes passwords with the least effort that libsodium allows. For tests only.
    bool cheapPasswordHashes = false;
    /// Runs just before a password is hashed, outside the service's lock. A test blocks in it.
    std::function<void()> beforeHashing;
};

}  // namespace server
