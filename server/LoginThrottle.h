#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "server/model/Calendar.h"

namespace server {

/// Slows the guessing of passwords. After a few wrong passwords for one account, or from one address, each further one
/// closes that account or address for twice as long as the one before, up to a minute, and a quiet quarter of an hour
/// forgets them. A login while it is closed is refused at once, unchecked, so that no thread sleeps or hashes for it.
/// A stranger's guesses do not lock the owner out: the last few addresses that have entered an account are spared its
/// closing, though not their own. It is all kept in memory, so a restart forgets it. Any thread may call it.
class LoginThrottle {
public:
    /// Refuses while the account or the address is closed.
    void admit(const std::string& username, const std::string& address, Time now);
    void failed(const std::string& username, const std::string& address, Time now);
    /// Forgets the account's wrong passwords, though not the address's: a guesser could clear those by entering an
    /// account of its own.
    void succeeded(const std::string& username, const std::string& address);

private:
    /// Wrong passwords by account or by address.
    class Tally {
    public:
        /// Seconds until the next try; 0 when it may be now.
        Time closedFor(const std::string& key, Time now) const;
        void strike(const std::string& key, Time now);
        void forget(const std::string& key) { m_strikes.erase(key); }

    private:
        struct Strikes {
            int count = 0;
            Time last = 0;
        };
        static constexpr std::size_t kFirstSweep = 1024;

        std::map<std::string, Strikes> m_strikes;
        /// Forgotten strikes are swept out when there are this many, so that strangers cannot fill the memory.
        std::size_t m_sweepAt = kFirstSweep;
    };

    bool hasEntered(const std::string& username, const std::string& address) const;

    std::mutex m_mutex;
    Tally m_accounts;
    Tally m_addresses;
    /// By account, the addresses that have entered it of late, the latest last.
    std::map<std::string, std::deque<std::string>> m_entrances;
};

}  // namespace server
