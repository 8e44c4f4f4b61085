#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One piece of music and any number of effects, named by their files. Volumes run from 0 to 1.
/// Until open() has succeeded everything is silent, but ids, volumes and reports of missing files stay the same.
class Audio {
public:
    /// Names one playing effect; never 0 for an effect that was found.
    using SoundId = unsigned;

    static bool open();
    static void close();
    /// Like close(), but the volumes stay and the next call that loads or plays a sound opens the device again.
    /// Does nothing while the device is closed.
    static void end();

    static void preloadMusic(std::string_view file);
    static void playMusic(std::string_view file, bool loop = true);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    /// The file that is playing or paused, or empty.
    static const std::string& currentMusic();
    static void setMusicVolume(float volume);
    static float musicVolume();

    static void preloadEffect(std::string_view file);
    static SoundId playEffect(std::string_view file, bool loop = false);
    static void stopEffect(SoundId id);
    static void stopAllEffects();
    static void setEffectsVolume(float volume);
    static float effectsVolume();
};

}  // namespace engine
