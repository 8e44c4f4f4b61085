#include "server/Service.h"

#include <cstdio>

#include "server/model/Tables.h"
#include "server/rules/ComputerPlayers.h"
#include "server/rules/Friends.h"
#include "server/rules/Login.h"
#include "server/rules/Mail.h"
#include "server/rules/Races.h"
#include "server/rules/Ranks.h"
#include "server/rules/Router.h"
#include "server/rules/World.h"
#include "server/store/AccountStore.h"

namespace server {

struct Service::State {
    explicit State(const Options& options)
        : tables(Tables::load(options.tablesFolder)),
          store(options.databaseFile, options.cheapPasswordHashes),
          chance(options.seed.value_or(std::random_device()())),
          clock(options.clock) {}

    void transact(Time now, const std::function<void(World&)>& work) {
        Transaction transaction = store.begin();
        World world(store, tables, chance, now);
        work(world);
        world.save();
        transaction.commit();
    }

    const Tables tables;
    const Router router;
    AccountStore store;
    Chance chance;
    std::function<Time()> clock;
};

Service::Service(const Options& options) : m_state(std::make_unique<State>(options)) {
    m_state->transact(m_state->clock(), [](World& world) {
        addMissingComputerPlayers(world);
        cancelAllRaces(world);
    });
}

Service::~Service() = default;

void Service::transact(const std::function<void(World&)>& work) {
    const std::lock_guard lock(m_mutex);
    const Time now = m_state->clock();
    // A transaction of its own, so that the new week stands even if the work is refused.
    if (m_state->store.week() < weekOf(now)) m_state->transact(now, beginWeek);
    m_state->transact(now, work);
}

std::string Service::answer(std::string_view key, std::string_view body, const std::string& peer) {
    try {
        require(body.size() <= kMaxRequestBytes, "That request is too long");
        std::string reply;
        transact([&](World& world) { reply = m_state->router.answer(world, key, body, peer); });
        return reply;
    } catch (const Refusal& refusal) {
        return Router::encode(refusal);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "pomble-server: %s\n", fault.what());
        return Router::encode(Refusal(kFaultText));
    }
}

void Service::createAccount(const std::string& username, const std::string& password, const Edit& prepare) {
    transact([&](World& world) {
        Account& account = registerAccount(world, username, password);
        if (prepare) prepare(account);
    });
}

void Service::editAccount(const std::string& username, const Edit& edit) {
    transact([&](World& world) { edit(world.account(username)); });
}

Account Service::account(const std::string& username) {
    Account copy;
    editAccount(username, [&](Account& account) { copy = account; });
    return copy;
}

void Service::sendMail(const std::string& username, const std::string& text, Reward gift, const std::string& sender) {
    transact([&](World& world) { deliverMail(world, world.account(username), text, gift, sender); });
}

void Service::makeFriends(const std::string& username, const std::string& other) {
    transact([&](World& world) { befriend(world.account(username), world.account(other)); });
}

}  // namespace server
