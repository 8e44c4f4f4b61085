#pragma once

#include <optional>
#include <string>

namespace engine {

/// Protected storage. With a Secret Service a secret outlasts the process; without one it stays in memory and never
/// reaches a file. Secrets belong to the writable folder, so two data folders do not share them. Main thread.
class SecretStore {
public:
    /// Off until the host turns it on, so that tools and tests leave the user's keyring alone.
    static void useSecretService(bool use);

    static void store(const std::string& key, const std::string& secret);
    static std::optional<std::string> load(const std::string& key);
    static void erase(const std::string& key);
    /// Drops the copies in memory, as the end of the process does.
    static void forgetSession();
};

}  // namespace engine
