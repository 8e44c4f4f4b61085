#include "server/store/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server::secrets {
namespace {

using Bytes = std::array<unsigned char, 32>;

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
    const auto passes = cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), passes, memory) != 0) {
        throw std::runtime_error("no memory for hashing a password");
    }
    return hash;
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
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
