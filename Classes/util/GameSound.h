#pragma once

#include <string_view>

#include "util/Sounds.h"

/// The sound id of the last effect that GameSound::playEffectMusic(name) started.
extern unsigned g_lastEffectId;
/// The sound id of the role voice now playing; 0 when none has played.
extern unsigned g_playingVoice;

/// The game's music and effects, the two switches of the settings, and the voices that answer a tap on a role.
class GameSound {
public:
    /// Loads what a run needs at once, and sets the volumes that hold until the player's switches are applied.
    static void preloadMusic();
    /// Decodes a run's effects beforehand, so that none holds up a frame.
    static void preloadRunEffects();

    /// Replaces the music; it loops.
    static void playBackgroundMusic(std::string_view name);
    static void setBackgroundMusic(bool on);

    /// Plays the effect once and keeps its id in g_lastEffectId.
    static void playEffectMusic(std::string_view name);
    /// Returns the id that stopEffectMusic() takes, and keeps it nowhere.
    static unsigned playEffectMusic(std::string_view name, bool loop);
    static void stopEffectMusic(unsigned id);
    static void setEffectMusic(bool on);

    /// The role's voices, or null for an id that is no playable role.
    static const sound::RoleVoices* voicesOf(int roleId);
    /// Chooses whose voice playRoleClickEff() plays.
    static void setRoleEffId(int roleId);
    /// Plays one of the chosen role's two click voices, cutting off the one before.
    static void playRoleClickEff();
};
