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
constexpr std::size_t kAddressesKept = 4;

Time waitAfter(int failures) {
    if (failures < kFailuresBeforeWaiting) return 0;
    return std::min(kFirstWait << std::min(failures - kFailuresBeforeWaiting, kMostDoublings), kLongestWait);
}

bool isForgotten(Time last, Time now) {
    return now - last >= kForgetAfter;
}

}  // namespace

void LoginThrottle::admit(const std::string& username, const std::string& address, Time now) {
    const std::lock_guard lock(m_mutex);
    Time wait = m_addresses.closedFor(address, now);
    if (!hasEntered(username, address)) wait = std::max(wait, m_accounts.closedFor(username, now));
    if (wait > 0) throw Refusal("Too many wrong passwords: try again in " + std::to_string(wait) + " s");
}

void LoginThrottle::failed(const std::string& username, const std::string& address, Time now) {
    const std::lock_guard lock(m_mutex);
    m_addresses.strike(address, now);
    if (!hasEntered(username, address)) m_accounts.strike(username, now);
}

void LoginThrottle::succeeded(const std::string& username, const std::string& address) {
    const std::lock_guard lock(m_mutex);
    m_accounts.forget(username);
    std::deque<std::string>& entrances = m_entrances[username];
    std::erase(entrances, address);
    entrances.push_back(address);
    if (entrances.size() > kAddressesKept) entrances.pop_front();
}

bool LoginThrottle::hasEntered(const std::string& username, const std::string& address) const {
    const auto entrances = m_entrances.find(username);
    return entrances != m_entrances.end() && std::ranges::count(entrances->second, address) > 0;
}

Time LoginThrottle::Tally::closedFor(const std::string& key, Time now) const {
    const auto found = m_strikes.find(key);
    if (found == m_strikes.end() || isForgotten(found->second.last, now)) return 0;
    return std::max<Time>(0, found->second.last + waitAfter(found->second.count) - now);
}

void LoginThrottle::Tally::strike(const std::string& key, Time now) {
    Strikes& strikes = m_strikes[key];
    if (isForgotten(strikes.last, now)) strikes.count = 0;
    strikes.count = std::min(strikes.count + 1, kFailuresBeforeWaiting + kMostDoublings);
    strikes.last = now;
    if (m_strikes.size() >= m_sweepAt) {
        std::erase_if(m_strikes, [now](const auto& entry) { return isForgotten(entry.second.last, now); });
        m_sweepAt = std::max(kFirstSweep, 2 * m_strikes.size());
    }
}

}  // namespace server
