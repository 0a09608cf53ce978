#include "services/audio/SoundData.h"

#include "engine/assets/Resources.h"

namespace services {

AudioData AudioConfig::GetDefaultData() {
    return {.Key = "ButtonClick", .AudioGroup = "Sound", .Path = "Sounds/UI/ButtonClick", .Volume = 0.15f};
}

AudioData AudioConfig::ParseData(const data::ConfigRow& row) const {
    return {.Key = row[0],
            .AudioGroup = row[1],
            .Path = row[2],
            .Loop = row.Bool(3),
            .Volume = row.Float(4),
            .Pitch = row.Float(5)};
}

AudioMixerContainer::AudioMixerContainer() : AudioMixer(Resources::LoadData<engine::AudioMixer>("Audio/AudioMixer")) {}

void SoundData::Load() {
    if (_clips)
        return;
    _clips.emplace();
    Log::Guard([this] { _clips = AudioClip::LoadAll("Audio/" + Path); });
    if (_clips->empty())
        Log::Error("Can't find any audio at path: 'Audio/{0}'", Path);
}

std::shared_ptr<const AudioClip> SoundData::GetCurrentClip() {
    Load();
    if (_clips->empty())
        return nullptr;
    return _clips->at(static_cast<size_t>(_random.Next() * static_cast<double>(_clips->size())));
}

void SoundDataProvider::Initialize() {
    for (const auto& [key, row] : _audioConfig.Data()) {
        if (row.IsPreload)
            GetSoundData(key);
    }
}

SoundData& SoundDataProvider::GetSoundData(const std::string& key) {
    if (!_data.contains(key))
        _data.emplace(key, CreateSoundData(GetAudioData(key)));
    return _data.at(key);
}

AudioData SoundDataProvider::GetAudioData(const std::string& key) const {
    if (const AudioData* row = _audioConfig.Find(key))
        return *row;
    AudioData fallback = AudioConfig::GetDefaultData();
    if (fallback.Key != key)
        Log::Error("Audio data with key '{0}' not found. Using default data.", key);
    return fallback;
}

SoundData SoundDataProvider::CreateSoundData(const AudioData& audioData) const {
    const AudioMixer& mixer = _audioMixerContainer.AudioMixer;
    SoundData sound;
    sound.MixerGroup = mixer.FindGroup(audioData.AudioGroup);
    if (!sound.MixerGroup) {
        // It must still obey the player's volume.
        Log::Error("The audio mixer has no group '{0}' for '{1}'", audioData.AudioGroup, audioData.Key);
        sound.MixerGroup = mixer.FindGroup(AudioConfig::GetDefaultData().AudioGroup);
    }
    sound.Path = audioData.Path;
    sound.Loop = audioData.Loop;
    sound.Volume = audioData.Volume;
    sound.Pitch = audioData.Pitch;
    return sound;
}

} // namespace services
