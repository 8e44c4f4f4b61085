#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "server/model/Calendar.h"

namespace server {

/// Slows the guessing of passwords. After a few wrong passwords for one account, or from one address, each further one
/// closes that account or address for twice as long as the one before, up to a minute, and a quiet quarter of an hour
/// forgets them. A login while it is closed is refused at once, unchecked, so that no thread sleeps or hashes for it.
/// A stranger's guesses do not lock the owner out: the addresses that have entered an account of late, which the
/// caller reads from the database, are spared its closing, though not their own. The wrong passwords are kept in
/// memory, and a quiet quarter of an hour or a restart forgets them. Any thread may call it.
class LoginThrottle {
public:
    /// A login that was let through. For the account it counts as a wrong password from the moment it is let through,
    /// so that of the guessers who arrive together while the account is open only the first is checked; the count is
    /// taken back when the login ends without a wrong password. So it does for an address that has had wrong passwords
    /// of late, while an honest address's logins side by side do not close it.
    class Try {
    public:
        Try(Try&& other) noexcept
            : m_throttle(other.m_throttle),
              m_login(std::move(other.m_login)),
              m_failed(std::exchange(other.m_failed, true)) {}
        Try& operator=(Try&&) = delete;
        ~Try();

        /// The password was wrong: the counts stay.
        void failed();

    private:
        friend class LoginThrottle;
        struct Login {
            std::string username;
            std::string address;
            Time now;
            bool countedForAddress;
            bool countedForAccount;
        };
        Try(LoginThrottle& throttle, Login login) : m_throttle(throttle), m_login(std::move(login)) {}

        LoginThrottle& m_throttle;
        Login m_login;
        bool m_failed = false;
    };

    /// Refuses while the address is closed, or the account is and the address has not entered it of late.
    Try admit(const std::string& username, const std::string& address, bool hasEntered, Time now);

private:
    /// Wrong passwords by account or by address.
    class Tally {
    public:
        /// Seconds until the next try; 0 when it may be now.
        Time closedFor(const std::string& key, Time now) const;
        void strike(const std::string& key, Time now);
        void takeBack(const std::string& key, Time now);
        bool hasStrikes(const std::string& key, Time now) const;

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

    std::mutex m_mutex;
    Tally m_accounts;
    Tally m_addresses;
};

}  // namespace server
