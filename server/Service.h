#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/LoginThrottle.h"
#include "server/Options.h"
#include "server/model/Account.h"

namespace server {

class World;
struct Credentials;
struct PasswordCheck;

/// The game server without its transport: the accounts, and the rules that change them. Every operation may be
/// called from any thread and is one transaction, which is on disk when it returns or has left no trace.
class Service {
public:
    static constexpr std::size_t kMaxRequestBytes = 8192;
    /// The refusal that stands for a fault of the server itself, which is logged.
    static constexpr const char* kFaultText = "The server ran into a problem";
    using Edit = std::function<void(Account&)>;

    /// Throws std::runtime_error when the tables or the database cannot be read.
    explicit Service(const Options& options);
    ~Service();

    /// The serialised reply to one request from the address `peer`. Whatever is wrong with it comes back as a refusal.
    std::string answer(std::string_view key, std::string_view body, const std::string& peer);

    // For programs that embed the server; no request leads here. They throw std::runtime_error on a wrong name.

    /// Makes the account that a first login would make, and lets `prepare` change it.
    void createAccount(const std::string& username, const std::string& password, const Edit& prepare = {});
    void editAccount(const std::string& username, const Edit& edit);
    Account account(const std::string& username);
    /// Without a sender it is system mail.
    void sendMail(const std::string& username, const std::string& text, Reward gift, const std::string& sender = "");
    void makeFriends(const std::string& username, const std::string& other);

    /// Runs `work` as one transaction. An exception undoes it and is passed on.
    void transact(const std::function<void(World&)>& work);

private:
    struct State;

    std::string logIn(std::string_view body, const std::string& peer);
    /// Refuses a login to a closed account or from a closed address, and a new account beyond the address's bound.
    LoginThrottle::Try admit(const Credentials& credentials, const std::string& peer);
    /// Reads the account's password hash, and checks the login's password against it outside the lock.
    PasswordCheck passwordCheck(const Credentials& credentials, const std::string& peer, LoginThrottle::Try& attempt);
    /// Runs a slow password hash, when there is room for another.
    template <class Hash>
    auto hashing(Hash hash);

    std::mutex m_mutex;
    std::unique_ptr<State> m_state;
};

}  // namespace server
