#pragma once

#include <string>

#include "util/Sounds.h"

/// The game's music and effects, the two switches of the settings, and the voices that answer a tap on a role.
class GameSound {
public:
    /// Loads what a run needs at once, and sets the volumes that hold until the player's switches are applied.
    static void preloadMusic();

    /// Replaces the music; it loops.
    static void playBackgroundMusic(const std::string& name);
    static void setBackgroundMusic(bool on);

    static void playEffectMusic(const std::string& name);
    /// Returns the id that stopEffectMusic() takes.
    static unsigned playEffectMusic(const std::string& name, bool loop);
    static void stopEffectMusic(unsigned id);
    static void setEffectMusic(bool on);

    /// The role's voices, or null for an id that is no playable role.
    static const sound::RoleVoices* voicesOf(int roleId);
    /// Chooses whose voice playRoleClickEff() plays.
    static void setRoleEffId(int roleId);
    /// Plays one of the chosen role's two click voices, cutting off the one before.
    static void playRoleClickEff();
};
