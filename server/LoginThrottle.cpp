/*
 * Counts wrong passwords by account and by address and turns the counts into waiting times.
 * `admit` refuses while a key is closed and otherwise may charge the login in advance; the `Try`
 * it returns then settles that charge, kept after `failed` and taken back by the destructor if
 * not. Both tallies are read and changed under the throttle's one mutex, which a `Try` locks
 * again, so the throttle must outlive it.
 */
#include "server/LoginThrottle.h"

#include <algorithm>

#include "server/rules/Refusal.h"

namespace server {
namespace {

constexpr int kFailuresBeforeWaiting = 5;
constexpr Time kFirstWait = 1;
constexpr Time kLongestWait = 60;
/// Enough doublings of the first wait to reach the longest.
constexpr int kMostDoublings = 6;
constexpr Time kForgetAfter = 15 * 60;

Time waitAfter(int failures) {
    if (failures < kFailuresBeforeWaiting) return 0;
    // The shift is capped before it is made, so that a large count cannot overflow it: 5 failures
    // give 1 s, 7 give 4 s, and 11 give 64 s, cut to 60.
    return std::min(kFirstWait << std::min(failures - kFailuresBeforeWaiting, kMostDoublings), kLongestWait);
}

bool isForgotten(Time last, Time now) {
    return now - last >= kForgetAfter;
}

}  // namespace

LoginThrottle::Try LoginThrottle::admit(const std::string& username, const std::string& address, bool hasEntered,
                                        Time now) {
    const std::lock_guard lock(m_mutex);
    Time wait = m_addresses.closedFor(address, now);
    if (!hasEntered) wait = std::max(wait, m_accounts.closedFor(username, now));
    if (wait > 0) throw Refusal("Too many wrong passwords: try again in " + std::to_string(wait) + " s");
    // Read before the strike below, which would make it true; `failed` needs the answer to charge
    // the address only once.
    const bool countsForAddress = m_addresses.hasStrikes(address, now);
    if (countsForAddress) m_addresses.strike(address, now);
    if (!hasEntered) m_accounts.strike(username, now);
    return Try(*this, {username, address, now, countsForAddress, !hasEntered});
}

void LoginThrottle::Try::failed() {
    const std::lock_guard lock(m_throttle.m_mutex);
    if (!m_login.countedForAddress) m_throttle.m_addresses.strike(m_login.address, m_login.now);
    m_failed = true;
}

LoginThrottle::Try::~Try() {
    // A moved-from `Try` counts as failed too, so one login is not taken back twice.
    if (m_failed) return;
    const std::lock_guard lock(m_throttle.m_mutex);
    if (m_login.countedForAddress) m_throttle.m_addresses.takeBack(m_login.address, m_login.now);
    if (m_login.countedForAccount) m_throttle.m_accounts.takeBack(m_login.username, m_login.now);
}

bool LoginThrottle::Tally::hasStrikes(const std::string& key, Time now) const {
    const auto found = m_strikes.find(key);
    return found != m_strikes.end() && !isForgotten(found->second.last, now);
}

Time LoginThrottle::Tally::closedFor(const std::string& key, Time now) const {
    const auto found = m_strikes.find(key);
    if (found == m_strikes.end() || isForgotten(found->second.last, now)) return 0;
    // With 7 failures, the last at second 100, the key is closed until 104, so at 101 this gives
    // 3.
    return std::max<Time>(0, found->second.last + waitAfter(found->second.count) - now);
}

void LoginThrottle::Tally::strike(const std::string& key, Time now) {
    Strikes& strikes = m_strikes[key];
    if (isForgotten(strikes.last, now)) strikes.count = 0;
    ++strikes.count;
    strikes.last = now;
    if (m_strikes.size() >= m_sweepAt) {
        std::erase_if(m_strikes, [now](const auto& entry) { return isForgotten(entry.second.last, now); });
        // Twice the survivors, so that a map full of recent strikes is not swept at each new one.
        m_sweepAt = std::max(kFirstSweep, 2 * m_strikes.size());
    }
}

/// Leaves the time of the latest strike, which may be a guesser's. A key without strikes takes no memory.
void LoginThrottle::Tally::takeBack(const std::string& key, Time now) {
    const auto found = m_strikes.find(key);
    if (found == m_strikes.end() || isForgotten(found->second.last, now)) return;
    if (--found->second.count <= 0) m_strikes.erase(found);
}

}  // namespace server
