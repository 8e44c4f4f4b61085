#include "server/rules/NewAccounts.h"

#include "server/rules/Refusal.h"

namespace server {
namespace {

struct Window {
    Time length;
    int mostAccounts;
};

/// A few at once, as when a family sets up its devices, and a few more over the day.
constexpr Window kWindows[] = {{kHour, 5}, {kDay, 12}};

}  // namespace

void requireRoomForNewAccount(AccountStore& store, const std::string& address, Time now) {
    for (const Window& window : kWindows) {
        require(store.accountsMadeFrom(address, now - window.length + 1) < window.mostAccounts, kTooManyNewAccounts);
    }
}

}  // namespace server
