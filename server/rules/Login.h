#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/rules/World.h"

namespace server {

/// The key of the login request.
inline constexpr std::string_view kLoginKey = "UserLogin";

/// The name and password of a login request. Refuses a body that is no login.
struct Credentials {
    std::string username;
    std::string password;
};
Credentials readCredentials(std::string_view body);

/// A login's password, checked before the login's transaction begins: the hash is slow on purpose, and nobody must
/// wait for it on the service's lock.
struct PasswordCheck {
    /// Thrown by the login's transaction when the account is no longer the one checked: a first login under the same
    /// name has made it in the meantime. The check is then to be made again.
    struct Outdated : std::runtime_error {
        Outdated() : std::runtime_error("an account changed during its login") {}
    };

    std::string username;
    /// The account's hash that the password matched, as it was read; nothing when there was no account.
    std::optional<std::string> storedHash;
    /// The hash of a new account's password, or of an old one's that was hashed with another effort; empty when the
    /// stored hash stays.
    std::string newHash;
    /// The address that the login came from.
    std::string address;
};

class WrongPassword : public Refusal {
public:
    WrongPassword() : Refusal("Wrong password for that name") {}
};

/// Checks the password against the hash that was stored under the name, or, when there was no account, checks and
/// hashes the new account's password. Throws WrongPassword, or another Refusal for a name or password that a new
/// account may not have. It takes no lock.
PasswordCheck checkPassword(const Credentials& credentials, const std::optional<std::string>& storedHash,
                            bool cheapHashes);

/// Makes a new player's account, with its welcome, from a password check of its name.
Account& registerAccount(World& world, const PasswordCheck& check);

}  // namespace server
