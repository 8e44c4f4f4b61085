/*
 * Plays music and effects through SDL_mixer, with all state in one global mixer record. Each play
 * or preload goes through cached(), which reopens an ended device, finds the file and loads its
 * samples once. With the device closed, files are still looked up and ids handed out, but nothing
 * is loaded or heard. Closing frees the samples and resets the whole record, so whatever must
 * outlast it is carried over by keepingSettings().
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kLoopForever = -1;
constexpr int kAllChannels = -1;
// A row of coins taken in one step would otherwise add up to a clipped blare.
constexpr int kMostCopiesOfAnEffect = 3;

// What was last started on a mixer channel. The entry stays after the sound has ended, so it does
// not tell whether the channel is busy.
struct Channel {
    Audio::SoundId id = 0;
    const Mix_Chunk* chunk = nullptr;
};

/// A sound that has been asked for; it has no samples while the device is closed.
template <typename Samples>
struct Sound {
    bool found = false;
    Samples* samples = nullptr;
};

// The transparent comparison lets a string_view be looked up without building a string.
template <typename Samples>
using Sounds = std::map<std::string, Sound<Samples>, std::less<>>;

struct Mixer {
    bool open = false;
    Sounds<Mix_Music> music;
    Sounds<Mix_Chunk> effects;
    std::array<Channel, kChannels> channels;
    std::string currentMusic;
    Audio::SoundId lastId = 0;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool opensOnUse = false;  ///< ended, not closed
} g_mixer;

/// Opens or closes the device. The volumes stay, and the ids go on, so that an old one stops nothing new.
template <typename Change>
void keepingSettings(Change change) {
    // Copied out first, because change() resets the record. The volumes go back through their
    // setters, which also pass them to a newly opened device.
    const Audio::SoundId lastId = g_mixer.lastId;
    const float musicVolume = g_mixer.musicVolume;
    const float effectsVolume = g_mixer.effectsVolume;
    change();
    g_mixer.lastId = lastId;
    Audio::setMusicVolume(musicVolume);
    Audio::setEffectsVolume(effectsVolume);
}

void openIfEnded() {
    // Opening resets the flag as well, so a device that fails to open is not tried again for every
    // sound.
    if (g_mixer.opensOnUse) keepingSettings(Audio::open);
}

template <typename Samples, typename Loader>
const Sound<Samples>& cached(Sounds<Samples>& cache, std::string_view file, Loader load) {
    // Has to come before the lookup: reopening empties both caches, and a reference taken earlier
    // would dangle.
    openIfEnded();
    if (const auto known = cache.find(file); known != cache.end()) return known->second;
    // The entry is made before the search, so a missing or damaged file is reported once and not
    // looked for again until the cache is emptied.
    Sound<Samples>& sound = cache[std::string(file)];
    const std::string path = Files::find(file);
    sound.found = !path.empty();
    if (!sound.found) {
        reportMissing("sound", file);
    } else if (g_mixer.open) {
        sound.samples = load(path.c_str());
        if (!sound.samples) reportMissing("sound", file, Mix_GetError());
    }
    return sound;
}

const Sound<Mix_Music>& music(std::string_view file) {
    return cached(g_mixer.music, file, Mix_LoadMUS);
}

// Asked to close the file itself, the mixer leaves it open when it is damaged.
Mix_Chunk* loadChunk(const char* path) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return chunk;
}

const Sound<Mix_Chunk>& effect(std::string_view file) {
    return cached(g_mixer.effects, file, loadChunk);
}

int toMixerVolume(float volume) {
    // SDL_mixer counts to 128, so 0.5 becomes 64; fractions are cut off.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// The channel of the oldest copy when there are too many, else any free one.
int channelFor(const Mix_Chunk* chunk) {
    int copies = 0;
    int oldest = kAllChannels;
    for (int i = 0; i < kChannels; ++i) {
        // The playing test is needed because finished sounds leave their entries behind.
        if (g_mixer.channels[i].chunk != chunk || !Mix_Playing(i)) continue;
        ++copies;
        // Ids only grow, so the lowest is the oldest: with copies 7, 9 and 12 playing, a fourth
        // takes over the channel of 7.
        if (oldest == kAllChannels || g_mixer.channels[i].id < g_mixer.channels[oldest].id) oldest = i;
    }
    return copies >= kMostCopiesOfAnEffect ? oldest : kAllChannels;
}

}  // namespace

bool Audio::open() {
    // Also drops entries that were cached without samples while the device was closed, so they can
    // be loaded now.
    close();
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        log("[Audio] playing without sound: %s", Mix_GetError());
        return false;
    }
    g_mixer.open = true;
    Mix_AllocateChannels(kChannels);
    return true;
}

void Audio::close() {
    if (g_mixer.open) {
        // Playback stops before the samples it reads are freed, and they are freed while the
        // device is still open. Entries without samples hold null, which both free functions
        // accept.
        stopMusic();
        stopAllEffects();
        for (const auto& [file, sound] : g_mixer.music) Mix_FreeMusic(sound.samples);
        for (const auto& [file, sound] : g_mixer.effects) Mix_FreeChunk(sound.samples);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_mixer = {};
}

void Audio::end() {
    if (!g_mixer.open) return;
    keepingSettings(close);
    // Set last, since the reset inside close() would clear it.
    g_mixer.opensOnUse = true;
}

void Audio::preloadMusic(std::string_view file) {
    music(file);
}

void Audio::playMusic(std::string_view file, bool loop) {
    stopMusic();
    const auto& sound = music(file);
    // Recorded after music(), which may reopen the device and so clear the name. A file that was
    // found counts as current even when it cannot be heard.
    if (sound.found) g_mixer.currentMusic = file;
    // Music takes the number of plays, effects the number of repeats; that is why once is 1 here
    // and 0 in playEffect().
    if (sound.samples) Mix_PlayMusic(sound.samples, loop ? kLoopForever : 1);
}

void Audio::stopMusic() {
    g_mixer.currentMusic.clear();
    if (g_mixer.open) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    if (g_mixer.open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (g_mixer.open) Mix_ResumeMusic();
}

const std::string& Audio::currentMusic() {
    return g_mixer.currentMusic;
}

void Audio::setMusicVolume(float volume) {
    g_mixer.musicVolume = std::clamp(volume, 0.f, 1.f);
    if (g_mixer.open) Mix_VolumeMusic(toMixerVolume(g_mixer.musicVolume));
}

float Audio::musicVolume() {
    return g_mixer.musicVolume;
}

void Audio::preloadEffect(std::string_view file) {
    effect(file);
}

Audio::SoundId Audio::playEffect(std::string_view file, bool loop) {
    const auto& sound = effect(file);
    if (!sound.found) return 0;
    const SoundId id = ++g_mixer.lastId;
    if (!sound.samples) return id;
    const int channel = Mix_PlayChannel(channelFor(sound.samples), sound.samples, loop ? kLoopForever : 0);
    // With no free channel the result is -1. The caller still gets an id, but no channel carries
    // it, so stopping it does nothing.
    if (channel >= 0) g_mixer.channels[channel] = {id, sound.samples};
    return id;
}

void Audio::stopEffect(SoundId id) {
    for (int i = 0; i < kChannels; ++i) {
        // Unused channels carry id 0, so 0 must not match. Once a channel has been taken over, its
        // former id matches nothing.
        if (id != 0 && g_mixer.channels[i].id == id) Mix_HaltChannel(i);
    }
}

void Audio::stopAllEffects() {
    if (g_mixer.open) Mix_HaltChannel(kAllChannels);
}

void Audio::setEffectsVolume(float volume) {
    g_mixer.effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (g_mixer.open) Mix_Volume(kAllChannels, toMixerVolume(g_mixer.effectsVolume));
}

float Audio::effectsVolume() {
    return g_mixer.effectsVolume;
}

}  // namespace engine
