/*
 * Checks sounds in a booted game through an output that records the gain of each voice and plays
 * nothing. The player is driven by its static calls, time passes by waiting, and the recorded
 * gains show fades and volume. One test reads the audio files themselves, to compare their peaks.
 */
#include "engine/platform/Platform.h"
#include "engine/platform/SoundOutput.h"
#include "services/audio/AudioPlayer.h"
#include "services/audio/SoundData.h"
#include "services/audio/VolumeController.h"
#include "support/GameTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace services;

struct RecordingOutput final : ISoundOutput {
    Voice Play(std::shared_ptr<const AudioClip>, float, bool, float gain) override {
        Gains[++Last] = gain;
        return Last;
    }
    // A voice already stopped is ignored, or a late change of gain would put it back into the map.
    void SetGain(Voice voice, float gain) override {
        if (Gains.contains(voice))
            Gains[voice] = gain;
    }
    void Stop(Voice voice) override { Gains.erase(voice); }

    std::map<Voice, float> Gains;
    Voice Last = NoVoice;
};

class AudioTest : public GameTest {
protected:
    AudioTest() {
        Boot();
        // The menu music is stopped before the output is swapped, so the recorder starts without
        // voices from the boot.
        AudioPlayer::StopAllAudios("MenuMusic");
        Platform::Install<ISoundOutput>(Output);
    }

    static size_t Playing(const std::string& key) { return Get<AudioPlayer>().EmitterCount(key); }
    // Throws if the latest voice has been stopped, so it is only for a sound that still plays.
    float LastGain() const { return Output->Gains.at(Output->Last); }

    const std::shared_ptr<RecordingOutput> Output = std::make_shared<RecordingOutput>();
};

TEST_F(AudioTest, EveryRowHasClipsThatAreLoudEnoughAndDoNotClip) {
    for (const auto& [key, row] : Get<AudioConfig>().Data()) {
        const auto clips = AudioClip::LoadAll("Audio/" + row.Path);
        EXPECT_FALSE(clips.empty()) << key;
        EXPECT_TRUE(Get<AudioMixerContainer>().AudioMixer.FindGroup(row.AudioGroup)) << key;
        for (const auto& clip : clips) {
            const auto [low, high] = std::ranges::minmax(clip->Samples());
            // The peak is the larger swing to either side and must lie between 25000 and 31000.
            // Taking the minimum and maximum needs at least one sample.
            EXPECT_NEAR(std::max<int>(-low, high), 28000, 3000) << key;
        }
    }
}

TEST_F(AudioTest, AKeyHoldsSixSoundsAndEachEndsByItsLength) {
    // The seventh play leaves five and the eighth six again, so the count never goes above six.
    for (const size_t expected : {1, 2, 3, 4, 5, 6, 5, 6}) {
        AudioPlayer::Play("EnemyDeath");
        EXPECT_EQ(Playing("EnemyDeath"), expected);
    }
    // With the game's time stopped the sounds still have to end, so their length cannot be counted
    // in scaled time.
    Time::SetTimeScale(0);
    ThePlayer.Wait(0.5f);
    EXPECT_EQ(Playing("EnemyDeath"), 0U);

    // The sounds follow one another. The unknown key falls back to default data and must not hold
    // up the one after it.
    AudioPlayer::Play(0, {"NoSuchSound", "BattleWin"});
    EXPECT_EQ(Playing("BattleWin"), 0U);
    ThePlayer.Wait(0.5f);
    EXPECT_EQ(Playing("BattleWin"), 1U);
    EXPECT_TRUE(Logs.Contains("Audio data with key 'NoSuchSound' not found. Using default data."));
}

TEST_F(AudioTest, MusicFadesAndNoFadeOutlivesItsSound) {
    const float full = Get<AudioConfig>()["BattleMusic"].Volume;
    AudioPlayer::Play("BattleMusic", 1);
    EXPECT_EQ(LastGain(), 0);
    ThePlayer.Wait(0.5f);
    EXPECT_NEAR(LastGain(), full / 2, 0.02);

    // Asked twice on purpose: from half the volume, one fade of a second reaches a quarter after
    // half a second, while two at once would go lower.
    AudioPlayer::StopAllAudios("BattleMusic", 1);
    AudioPlayer::StopAllAudios("BattleMusic", 1);
    ThePlayer.Wait(0.5f);
    EXPECT_NEAR(LastGain(), full / 4, 0.02);
    AudioPlayer::StopAllAudios("BattleMusic");
    // The same key starts again right after the stop. A fade left over from the old sound would
    // pull the new one below full within the second.
    AudioPlayer::Play("BattleMusic");
    ThePlayer.Wait(1);
    EXPECT_EQ(LastGain(), full);

    Get<VolumeController>().SetMusicVolume(0, true);
    ThePlayer.RunFrames(2);
    // Silence is -90 decibels and not zero, a gain of about 0.00003, so the check is for less than
    // 0.0001.
    EXPECT_LT(LastGain(), 1e-4);
    Restart();
    // The restarted game sets the mixer from the saved volume.
    EXPECT_FLOAT_EQ(Get<AudioMixerContainer>().AudioMixer.GetFloat("MusicVolume"), -90);
}

} // namespace
} // namespace tests
