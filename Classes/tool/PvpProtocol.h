#pragma once

#include <cstdint>

/// What the game and the referee of races agree on; docs/races.md describes it.
///
/// A frame is three little-endian 32-bit numbers (the total length, the command and the body's type) and a body: a
/// record-store text in the quoted form with its closing zero byte, scrambled with tool::kPvpKey.
namespace pvp {

inline constexpr int kFieldSize = 4;
inline constexpr int kHeaderSize = 3 * kFieldSize;
inline constexpr int kLongestFrame = 32768;

constexpr bool isFrameLength(int length) {
    return length >= kHeaderSize && length <= kLongestFrame;
}

constexpr int readField(const unsigned char* bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < kFieldSize; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
    return static_cast<int>(value);
}

constexpr void writeField(unsigned char* bytes, int value) {
    for (int i = 0; i < kFieldSize; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

/// Which of the record store's classes a body is the text of.
namespace body {
enum : int { kNone = 0, kStores = 1, kRecords = 2, kRecord = 3 };
}

/// Even numbers go to the referee and odd ones to the game.
namespace command {
enum : int {
    kAccount = 1100,
    kAccountAck = 1101,
    kPaid = 1200,
    kPaidAck = 1201,
    kFind = 1300,
    kOpponent = 1301,
    kStart = 1400,
    kGo = 1401,
    kReport = 1500,
    kRivalReport = 1501,
    kDeath = 1510,
    kTime = 1521,
    kResult = 1600,
    kBattleEnd = 1621,
    kVerdict = 1701,
};
}

namespace section {
inline constexpr char kError[] = "ErrorCode";
inline constexpr char kAccount[] = "Acount";
inline constexpr char kPaid[] = "Pvp_Paid";
inline constexpr char kPayConfirm[] = "Pvp_Pay_Confirm";
inline constexpr char kOpponent[] = "Pvp_Enemy_Info";
inline constexpr char kReport[] = "Pvp_Player_Package";
inline constexpr char kDeath[] = "None";
inline constexpr char kTime[] = "Pvp_Time";
inline constexpr char kResult[] = "Pvp_Result";
inline constexpr char kBattleEnd[] = "Pvp_Battle_End";
inline constexpr char kVerdict[] = "Pvp_End";
}  // namespace section

inline constexpr int kRaceSeconds = 60;
/// The values of a verdict's "win".
inline constexpr int kLost = 1;
inline constexpr int kWon = 2;
/// The name of a computer rival, for whom the game makes up a nickname and a head.
inline constexpr char kComputerName[] = "npc";

}  // namespace pvp
