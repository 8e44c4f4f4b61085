/*
 * Tests the audio layer by asking SDL_mixer directly what plays, at which volume, and whether the
 * device is open. SDL's dummy driver stands in for a sound card, so the mixer runs without
 * hardware. One test decodes each sound file and measures its samples; the others follow music,
 * effect ids, volumes and the opening and closing of the device.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/platform/Files.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr const char* kMusic = "BG_BOSS.mp3";
constexpr const char* kEffect = "EFF_GOLD.mp3";
constexpr const char* kOtherEffect = "EFF_GEM.mp3";
// Counts the samples of both channels, so 88200 values make one second.
constexpr size_t kSamplesPerSecond = 2 * 44100;
constexpr int kFullScale = 32768;

using Samples = std::span<const int16_t>;

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        // SDL reads the driver name when audio is initialised, so it has to be set before the
        // device is opened.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Audio::open());
    }

    static int playingEffects() { return Mix_Playing(-1); }

    /// Both channels, interleaved; empty when the file does not decode.
    static std::vector<int16_t> decode(const std::filesystem::path& file) {
        // The mixer converts the file to the format of the open device, so the device must be open
        // first, and reading the bytes as 16-bit values relies on that format.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk) return {};
        const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
        return {first, first + chunk->alen / sizeof(int16_t)};
    }

    static int peak(Samples samples) {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The negation happens in int, so the lowest sample, -32768, gives 32768 instead of
        // overflowing. The range must not be empty.
        return std::max<int>(-lowest, highest);
    }

    static void expectSeamlessMusic(Samples samples) {
        // A two-hundredth of a second: 441 samples.
        constexpr size_t kEdge = kSamplesPerSecond / 200;
        EXPECT_GE(samples.size(), 30 * kSamplesPerSecond);
        EXPECT_LT(peak(samples), kFullScale * 0.9);
        // What the encoder adds at either end would be heard as a gap.
        EXPECT_GT(peak(samples.first(kEdge)), kFullScale / 200);
        EXPECT_GT(peak(samples.last(kEdge)), kFullScale / 200);
        // Index 1 is the right channel of the first frame and the last sample is the right channel
        // of the last one. When the music loops they follow each other, and a jump of more than
        // about 655 would be heard as a click.
        EXPECT_NEAR(samples[1], samples.back(), kFullScale * 0.02);
    }

    static void expectCleanEffect(Samples samples) {
        // The effect must be audible, with a peak above 1092, yet stay under half scale to leave
        // room for others playing with it. Its first and last frames must be close to zero, or it
        // would click as it starts or ends.
        EXPECT_GT(peak(samples), kFullScale / 30);
        EXPECT_LT(peak(samples), kFullScale / 2);
        EXPECT_LT(peak(samples.first(2)), kFullScale / 100);
        EXPECT_LT(peak(samples.last(2)), kFullScale / 1000);
    }
};

TEST_F(AudioTest, EveryBakedSoundDecodesWithoutClippingClickOrGap) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Files::root() + "/res/sound")) {
        const std::string name = entry.path().filename();
        SCOPED_TRACE(name);
        const auto samples = decode(entry.path());
        ASSERT_FALSE(samples.empty());
        // The prefix decides which rules apply: music has to loop, an effect has to begin and end
        // in silence.
        if (name.starts_with("BG_")) {
            Audio::preloadMusic(name);
            expectSeamlessMusic(samples);
        } else {
            Audio::preloadEffect(name);
            expectCleanEffect(samples);
        }
        ++count;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(count, 0);
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(AudioTest, MusicPausesResumesAndIsReplacedAtTheSameVolume) {
    Audio::setMusicVolume(0.25f);
    Audio::playMusic(kMusic);
    Audio::pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    Audio::resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());

    Audio::pauseMusic();
    // Starting other music while paused must also lift the pause, and the volume set earlier must
    // carry over: a quarter of 128 is 32.
    Audio::playMusic("BG_LAYER_REWARD.mp3");
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    EXPECT_EQ(Audio::currentMusic(), "BG_LAYER_REWARD.mp3");
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

    Audio::stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Audio::currentMusic(), "");
}

TEST_F(AudioTest, AFourthCopyOfAnEffectReplacesTheOldestWhoseIdThenStopsNothing) {
    // Another effect plays alongside to show that the limit of three copies holds for each sound
    // separately: one of this and three of the other make 4.
    const Audio::SoundId other = Audio::playEffect(kOtherEffect, true);
    const Audio::SoundId oldest = Audio::playEffect(kEffect, true);
    for (int i = 0; i < 3; ++i) Audio::playEffect(kEffect, true);
    EXPECT_EQ(playingEffects(), 4);
    // The replaced copy's id must not reach the newer copy that took its place, so the count stays
    // at 4.
    Audio::stopEffect(oldest);
    EXPECT_EQ(playingEffects(), 4);
    Audio::stopEffect(other);
    EXPECT_EQ(playingEffects(), 3);
    Audio::stopAllEffects();
    EXPECT_EQ(playingEffects(), 0);
}

TEST_F(AudioTest, EffectsStartedLaterStayMuted) {
    // A volume below zero has to count as silence. Mix_Volume itself takes a negative value as a
    // mere query, so passing it on unchanged would leave the channel loud.
    Audio::setEffectsVolume(-1);
    Audio::playEffect(kEffect, true);
    ASSERT_TRUE(Mix_Playing(0));
    EXPECT_EQ(Mix_Volume(0, -1), 0);
}

TEST_F(AudioTest, AMissingOrDamagedFileIsReportedAndStaysSilent) {
    writeResource("damaged.mp3", "not a sound");
    EXPECT_EQ(Audio::playEffect("absent.mp3"), 0u);
    Audio::playEffect("damaged.mp3", true);
    Audio::playMusic(kMusic);
    // The damaged file has to end the music already playing, not leave it running.
    Audio::playMusic("damaged.mp3");
    EXPECT_EQ(playingEffects(), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_THAT(reportedMissing(), AllOf(HasSubstr("absent.mp3"), HasSubstr("damaged.mp3")));
}

TEST_F(AudioTest, AnEndedDeviceOpensAgainAtTheNextSoundWithTheSameVolumes) {
    Audio::setMusicVolume(0.25f);
    Audio::setEffectsVolume(0.5f);
    Audio::playMusic(kMusic);
    const Audio::SoundId before = Audio::playEffect(kEffect, true);
    Audio::end();
    int frequency = 0;
    // Mix_QuerySpec returns how often the device has been opened, so 0 means closed.
    EXPECT_EQ(Mix_QuerySpec(&frequency, nullptr, nullptr), 0) << "the device is closed";
    EXPECT_EQ(Audio::currentMusic(), "");
    Audio::stopEffect(before);
    // Neither an old id nor a new volume may open the device, but the volume has to be remembered
    // for the next opening: half of 128 is 64.
    Audio::setMusicVolume(0.5f);
    EXPECT_EQ(Mix_QuerySpec(&frequency, nullptr, nullptr), 0) << "only a sound opens it";

    Audio::playMusic(kMusic);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    const Audio::SoundId after = Audio::playEffect(kEffect, true);
    // Ids go on counting across the reopening, so an id from before cannot stop a new effect.
    EXPECT_GT(after, before);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(playingEffects(), 1);

    // Closing is final, unlike ending: even a later end does not let the next sound open the
    // device again.
    Audio::close();
    Audio::end();
    Audio::playEffect(kEffect);
    EXPECT_EQ(Mix_QuerySpec(&frequency, nullptr, nullptr), 0) << "a closed device stays closed";
}

TEST_F(AudioTest, WithoutADeviceTheGameNoticesNoDifference) {
    // SDL has no driver of this name, so opening fails. The current music and the effect ids must
    // still behave as if sound were playing.
    SDL_setenv("SDL_AUDIODRIVER", "absent", 1);
    ASSERT_FALSE(Audio::open());
    Audio::playMusic(kMusic);
    EXPECT_EQ(Audio::currentMusic(), kMusic);
    EXPECT_NE(Audio::playEffect(kEffect), 0u);
    EXPECT_EQ(reportedMissing(), "");
}

}  // namespace
