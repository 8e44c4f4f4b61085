#pragma once

#include "BuildSettings.h"
#include "tool/QelToolsEncrypt.h"

namespace tool {

/// Scrambles "player.txt". A file written under one pair cannot be read under another.
inline constexpr EncryptData kSaveFileKey{settings::kSaveKeySeed, settings::kSaveKeyWord};

/// Scrambles PvP packet bodies, in both directions; the game and the PvP server must agree on it.
inline constexpr EncryptData kPvpKey{settings::kPvpKeySeed, settings::kPvpKeyWord};

}  // namespace tool
