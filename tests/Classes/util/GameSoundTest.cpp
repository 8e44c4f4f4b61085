/*
 * Checks the start volumes, the delayed encore of a tapped role's voice, and the stopping of
 * single effects by ID. The voice tests drive the real draw through a chosen seed and count the
 * actions waiting on the scene. The effect test asks SDL_mixer how many channels are playing. The
 * tests also read or set the globals g_playingVoice and g_lastEffectId, which the sound code
 * shares with them.
 */
#include "util/GameSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/platform/UserDefaults.h"
#include "model/GameEnums.h"
#include "tests/support/EngineTest.h"
#include "util/Function.h"

namespace {

class Sound : public EngineTest {
protected:
    /// Taps the role with a seed under which the draw picks that voice.
    static void tapRole(int roleId, bool voiceA) {
        // The loop has no upper bound and ends at the first seed whose draw gives the wanted
        // voice.
        for (int seed = 0;; ++seed) {
            engine::Random::seed(seed);
            if ((Function::draw(2) == 0) != voiceA) continue;
            // The trial draw has used up a number, so the generator is seeded again and the draw
            // for the tap repeats the result just seen.
            engine::Random::seed(seed);
            break;
        }
        GameSound::setRoleEffId(roleId);
        GameSound::playRoleClickEff();
    }

    // Counts the actions on the scene itself, so it equals the encores only while nothing else
    // runs an action there.
    int pendingEncores() { return scene().countRunningActions(); }
};

TEST_F(Sound, StartsAtTheStoredOrTheDefaultVolume) {
    GameSound::preloadMusic();
    EXPECT_FLOAT_EQ(engine::Audio::effectsVolume(), 0.6f);
    EXPECT_FLOAT_EQ(engine::Audio::musicVolume(), 0.1f);
    engine::UserDefaults::setFloat("effVolume", 0.25f);
    GameSound::preloadMusic();
    EXPECT_FLOAT_EQ(engine::Audio::effectsVolume(), 0.25f);
}

TEST_F(Sound, OnlyTheLatestTapOnTheFourthRoleGetsItsEncore) {
    tapRole(role::kFourth, true);
    wait(5);
    tapRole(role::kFourth, true);
    EXPECT_EQ(pendingEncores(), 1);
    // Ten seconds after the first tap there is still one encore, because the second tap replaced
    // the first and began its own wait.
    wait(5);
    EXPECT_EQ(pendingEncores(), 1);
    tapRole(role::kFourth, false);
    EXPECT_EQ(pendingEncores(), 0);
    tapRole(role::kThird, true);
    EXPECT_EQ(pendingEncores(), 0);

    tapRole(role::kFourth, true);
    g_playingVoice = 0;  // as when the voice could not be played
    tapRole(role::kFourth, true);
    EXPECT_EQ(pendingEncores(), 2) << "a tap cuts off nothing while no voice plays";
}

TEST_F(Sound, AnEffectStopsByItsIdAndLeavesTheOthersPlaying) {
    // SDL chooses its driver when audio is opened, so this must come before open(); the dummy
    // driver needs no sound device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::Audio::open());
    const unsigned gold = GameSound::playEffectMusic("EFF_GOLD.mp3", true);
    GameSound::playEffectMusic("EFF_GEM.mp3", true);
    GameSound::playEffectMusic("EFF_SILVER.mp3");
    const unsigned silver = g_lastEffectId;
    GameSound::playEffectMusic("EFF_BLINK.mp3", true);
    EXPECT_EQ(g_lastEffectId, silver) << "only an effect played by name alone is remembered";
    ASSERT_EQ(Mix_Playing(-1), 4);
    GameSound::stopEffectMusic(silver);
    EXPECT_EQ(Mix_Playing(-1), 3);
    GameSound::stopEffectMusic(gold);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Stopping an ID a second time must not hit another channel, so the count stays at 2.
    GameSound::stopEffectMusic(gold);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

}  // namespace
