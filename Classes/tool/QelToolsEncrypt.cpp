/*
 * Scrambles and unscrambles runs of bytes by XOR with a running state. Both directions share
 * transform(), whose state is local, so calls do not influence one another and only
 * SetNewEncryptKey() changes the object. The functions in tool build a scrambler from the key pair
 * for each call and work in place.
 */
#include "tool/QelToolsEncrypt.h"

void QelToolsEncrypt::SetNewEncryptKey(int seed, int word, int /*third*/) {
    m_seed = static_cast<std::uint32_t>(seed);
    m_word0 = m_word1 = static_cast<std::uint32_t>(word);
}

bool QelToolsEncrypt::EncryptUp(const void* source, void* target, int count) const {
    return transform(source, target, count, Direction::kScramble);
}

bool QelToolsEncrypt::DecryptUp(const void* source, void* target, int count) const {
    return transform(source, target, count, Direction::kUnscramble);
}

bool QelToolsEncrypt::transform(const void* source, void* target, int count, Direction direction) const {
    if (!source || !target || count <= 0) return false;
    std::uint32_t state = m_seed;
    for (int i = 0; i < count; ++i) {
        // Read before the target is written, since both may be the same buffer and unscrambling
        // still needs this byte to advance the state.
        const std::uint8_t in = static_cast<const std::uint8_t*>(source)[i];
        const auto out = static_cast<std::uint8_t>(in ^ state ^ (state >> 4));
        static_cast<std::uint8_t*>(target)[i] = out;
        // Both directions advance with the scrambled byte, which is what makes them each other's inverse.
        state = (direction == Direction::kScramble ? out : in) + m_word0 + m_word1;
    }
    return true;
}

namespace tool {
namespace {

QelToolsEncrypt scramblerFor(const EncryptData& key) {
    QelToolsEncrypt scrambler;
    scrambler.SetNewEncryptKey(key.seed, key.word);
    return scrambler;
}

}  // namespace

bool aEncryptChar(void* bytes, int count, const EncryptData* key) {
    // The result is ignored: with a key present, a count of zero changes nothing and still returns
    // true.
    if (key) scramblerFor(*key).EncryptUp(bytes, bytes, count);
    return key != nullptr;
}

bool aDecryptChar(void* bytes, int count, const EncryptData* key) {
    if (key) scramblerFor(*key).DecryptUp(bytes, bytes, count);
    return key != nullptr;
}

}  // namespace tool
