#pragma once

#include "data/config/BaseConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace services {

struct AudioData {
    std::string Key;
    /// The name of a mixer group.
    std::string AudioGroup;
    /// Below "Audio/": one clip, or a folder of variants.
    std::string Path;
    bool Loop = false;
    float Volume = 1;
    float Pitch = 1;
    bool IsPreload = false;
};

/// Every sound and piece of music, by key.
class AudioConfig final : public data::BaseConfig<std::string, AudioData, &AudioData::Key> {
public:
    /// What plays for a key that the table lacks.
    static AudioData GetDefaultData();

private:
    AudioData ParseData(const data::ConfigRow& row) const override;
};

/// Holds the game's one audio mixer.
class AudioMixerContainer {
public:
    AudioMixerContainer();

    engine::AudioMixer AudioMixer;
};

/// A row of the table, ready to play.
class SoundData {
public:
    /// Reads the clips now rather than when they are first played.
    void Load();
    /// One of the clips at `Path`, chosen anew each time; null when there are none.
    std::shared_ptr<const AudioClip> GetCurrentClip();

    std::shared_ptr<const AudioMixerGroup> MixerGroup;
    std::string Path;
    bool Loop = false;
    float Volume = 1;
    float Pitch = 1;

private:
    std::optional<std::vector<std::shared_ptr<const AudioClip>>> _clips;
    /// A stream of its own, so that sounds never change how a seeded game plays.
    RandomStream _random;
};

/// Builds the `SoundData` of each key once.
class SoundDataProvider {
public:
    INJECT(SoundDataProvider(AudioConfig& audioConfig, AudioMixerContainer& audioMixerContainer))
        : _audioConfig(audioConfig), _audioMixerContainer(audioMixerContainer) {}

    /// Builds the rows marked `IsPreload`; the others are built on first use.
    void Initialize();
    SoundData& GetSoundData(const std::string& key);

private:
    AudioData GetAudioData(const std::string& key) const;
    SoundData CreateSoundData(const AudioData& audioData) const;

    AudioConfig& _audioConfig;
    AudioMixerContainer& _audioMixerContainer;
    std::map<std::string, SoundData> _data;
};

} // namespace services
