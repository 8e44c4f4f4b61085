#pragma once

#include <cstdint>

/// The byte scrambler: a running-state XOR that turns bytes into as many unreadable ones and back. It hides values in
/// memory, the save file and PvP packet bodies from a casual look; anyone who has the key pair can undo it.
class QelToolsEncrypt {
public:
    /// Both key words become `word`; the third argument is not used.
    void SetNewEncryptKey(int seed, int word, int third = 0);

    /// Transform `count` bytes, in place if wanted. Each call starts afresh from the seed. False, with nothing
    /// written, when a buffer is null or `count` is not positive.
    bool EncryptUp(const void* source, void* target, int count) const;
    bool DecryptUp(const void* source, void* target, int count) const;

private:
    enum class Direction { kScramble, kUnscramble };
    bool transform(const void* source, void* target, int count, Direction direction) const;

    // Unsigned, because the state wraps.
    std::uint32_t m_word0 = 4'817'263;
    std::uint32_t m_word1 = 4'817'263;
    std::uint32_t m_seed = 7'305'941;
};

namespace tool {

/// A key pair of the scrambler.
struct EncryptData {
    int seed = 0;
    int word = 0;
};

/// Scramble or unscramble `count` bytes in place. False only when there is no key.
bool aEncryptChar(void* bytes, int count, const EncryptData* key);
bool aDecryptChar(void* bytes, int count, const EncryptData* key);

}  // namespace tool
