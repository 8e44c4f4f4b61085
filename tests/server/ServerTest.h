#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "server/GameServer.h"
#include "server/model/Tables.h"
#include "server/rules/Refusal.h"
#include "tests/server/Client.h"
#include "tools/play/TemporaryFolder.h"

namespace server::test {

using namespace protodoc;

using play::TemporaryFolder;

/// A server on a free port with the game's real tables, a seed, and a clock that stands still until it is moved.
class ServerTest : public ::testing::Test {
protected:
    /// Noon on a Wednesday.
    static constexpr Time kStart = 1'799'236'800;

    ServerTest() { start(); }

    void start(const std::filesystem::path& database = ":memory:", const std::function<void()>& beforeHashing = {}) {
        server.reset();
        server.emplace(Options{.databaseFile = database,
                               .clock = [this] { return now.load(); },
                               .seed = 7,
                               .cheapPasswordHashes = true,
                               .beforeHashing = beforeHashing});
    }

    Service& service() { return server->service(); }

    /// A logged-in player past the tutorial.
    Client player(const std::string& name, const Service::Edit& prepare = {}) {
        service().createAccount(name, kPassword, [&](Account& account) {
            account.nickname = "Nick " + name;
            account.guideId = kTutorialOver;
            account.mail.clear();
            if (prepare) prepare(account);
        });
        Client client(server->port());
        client.logIn(name);
        return client;
    }

    static std::string field(const std::string& name, int value) { return " " + name + ": " + std::to_string(value); }

    std::atomic<Time> now = kStart;
    const Tables tables = Tables::load(defaultTablesFolder());
    std::optional<GameServer> server;
};

}  // namespace server::test
