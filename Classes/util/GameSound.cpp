#include "util/GameSound.h"

#include "engine/audio/Audio.h"
#include "engine/platform/UserDefaults.h"
#include "engine/scene/Director.h"
#include "model/GameEnums.h"
#include "util/Function.h"

using engine::Audio;

unsigned g_lastEffectId = 0;
unsigned g_playingVoice = 0;

namespace {

constexpr float kStartMusicVolume = 0.1f;
constexpr float kStartEffectsVolume = 0.6f;
constexpr float kMusicVolume = 0.3f;
constexpr float kEffectsVolume = 1.0f;

constexpr float kEncoreDelay = 5.4f;
constexpr int kEncoreActionTag = 100042;

int g_voiceRoleId = 0;

void playEncore() {
    if (g_voiceRoleId == role::kFourth) g_playingVoice = Audio::playEffect(sound::kFourthRoleEncore);
}

}  // namespace

void GameSound::preloadMusic() {
    for (const char* music : {sound::kMusicInGame, sound::kMusicHome, sound::kMusicReward, sound::kMusicBoss}) {
        Audio::preloadMusic(music);
    }
    for (const char* effect : {sound::kGold, sound::kGem, sound::kSilver, sound::kBlink, sound::kScoreStar}) {
        Audio::preloadEffect(effect);
    }
    const float storedVolume = engine::UserDefaults::getFloat("effVolume");
    Audio::setEffectsVolume(storedVolume == 0 ? kStartEffectsVolume : storedVolume);
    Audio::setMusicVolume(kStartMusicVolume);
}

void GameSound::preloadRunEffects() {
    for (const char* effect : sound::kRunEffects) engine::Audio::preloadEffect(effect);
}

void GameSound::playBackgroundMusic(std::string_view name) {
    Audio::stopMusic();
    Audio::playMusic(name, true);
}

void GameSound::setBackgroundMusic(bool on) {
    Audio::setMusicVolume(on ? kMusicVolume : 0);
}

void GameSound::playEffectMusic(std::string_view name) {
    g_lastEffectId = playEffectMusic(name, false);
}

unsigned GameSound::playEffectMusic(std::string_view name, bool loop) {
    return Audio::playEffect(name, loop);
}

void GameSound::stopEffectMusic(unsigned id) {
    Audio::stopEffect(id);
}

void GameSound::setEffectMusic(bool on) {
    Audio::setEffectsVolume(on ? kEffectsVolume : 0);
}

const sound::RoleVoices* GameSound::voicesOf(int roleId) {
    return role::isPlayable(roleId) ? &sound::kRoleVoices[roleId - role::kFirst] : nullptr;
}

void GameSound::setRoleEffId(int roleId) {
    g_voiceRoleId = roleId;
}

void GameSound::playRoleClickEff() {
    const sound::RoleVoices* voices = voicesOf(g_voiceRoleId);
    if (!voices) return;
    const bool voiceA = Function::draw(2) == 0;

    engine::Scene* scene = engine::runningScene();
    if (g_playingVoice != 0) {
        Audio::stopEffect(g_playingVoice);
        if (scene) scene->stopActionByTag(kEncoreActionTag);
    }

    g_playingVoice = Audio::playEffect(voiceA ? voices->clickA : voices->clickB);
    if (scene && voiceA && g_voiceRoleId == role::kFourth) scene->after(kEncoreDelay, playEncore, kEncoreActionTag);
}
