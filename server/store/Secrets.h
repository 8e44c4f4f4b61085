// Passwords and tokens, by libsodium. Neither is stored as it is.
#pragma once

#include <string>

namespace server::secrets {

/// A salted Argon2id hash that records its own effort.
std::string hashPassword(const std::string& password, bool cheap);
bool passwordMatches(const std::string& hash, const std::string& password);
/// Whether the hash was made with another effort than hashPassword's.
bool needsRehash(const std::string& hash, bool cheap);

/// 256 bits from the system's random source, in hexadecimal.
std::string newToken();
std::string hashToken(const std::string& token);

}  // namespace server::secrets
