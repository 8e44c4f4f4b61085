#include "server/store/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server::secrets {
namespace {

using Bytes = std::array<unsigned char, 32>;

/// The usual least effort for Argon2id, 19 MiB in two passes: a few hundredths of a second, so that many players can
/// log in at once, and many times what a guesser can afford for each guess.
constexpr unsigned long long kPasses = 2;
constexpr std::size_t kMemory = std::size_t{19} << 20;

struct Effort {
    unsigned long long passes;
    std::size_t memory;
};

Effort effort(bool cheap) {
    return cheap ? Effort{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN} : Effort{kPasses, kMemory};
}

void startSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium cannot start");
}

std::string toHex(const Bytes& bytes) {
    char text[2 * sizeof bytes + 1];
    return sodium_bin2hex(text, sizeof text, bytes.data(), bytes.size());
}

}  // namespace

std::string hashPassword(const std::string& password, bool cheap) {
    startSodium();
    const Effort chosen = effort(cheap);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), chosen.passes, chosen.memory) != 0) {
        throw std::runtime_error("no memory for hashing a password");
    }
    return hash;
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool needsRehash(const std::string& hash, bool cheap) {
    startSodium();
    const Effort chosen = effort(cheap);
    return crypto_pwhash_str_needs_rehash(hash.c_str(), chosen.passes, chosen.memory) != 0;
}

std::string newToken() {
    startSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

std::string hashToken(const std::string& token) {
    startSodium();
    Bytes hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return toHex(hash);
}

}  // namespace server::secrets
