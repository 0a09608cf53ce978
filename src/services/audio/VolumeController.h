#pragma once

#include "services/progress/ISaveLoadService.h"

namespace services {

class AudioMixerContainer;

/// Keeps the player's two volumes, from 0 to 1, in the saved settings and applies them to the mixer.
class VolumeController {
public:
    static constexpr const char* SoundMixerGroup = "SoundsVolume";
    static constexpr const char* MusicMixerGroup = "MusicVolume";

    INJECT(VolumeController(AudioMixerContainer& audioMixerContainer, ISaveLoadService& saveLoadService))
        : _audioMixerContainer(audioMixerContainer), _saveLoadService(saveLoadService) {}

    float SoundVolume() const;
    float MusicVolume() const;

    /// Applies the saved volumes.
    void SetInitialVolume();
    void SetSoundVolume(float volume, bool shouldSave);
    void SetMusicVolume(float volume, bool shouldSave);

    /// In decibels.
    static float GetLogVolume(float volume);

private:
    void SetVolumeAndTrySaveProgress(float volume, bool shouldSave, const char* parameter, SaveReason reason);

    AudioMixerContainer& _audioMixerContainer;
    ISaveLoadService& _saveLoadService;
};

} // namespace services
