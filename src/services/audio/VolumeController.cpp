#include "services/audio/VolumeController.h"

#include "services/audio/SoundData.h"
#include "services/progress/PlayerProgress.h"

namespace services {
namespace {

constexpr float VolumeMultiplier = 30;
constexpr float QuietestVolume = 0.001f;

} // namespace

float VolumeController::SoundVolume() const {
    return _saveLoadService.Progress().Settings.SoundsVolume;
}

float VolumeController::MusicVolume() const {
    return _saveLoadService.Progress().Settings.MusicVolume;
}

void VolumeController::SetInitialVolume() {
    SetSoundVolume(SoundVolume(), false);
    SetMusicVolume(MusicVolume(), false);
}

void VolumeController::SetSoundVolume(float volume, bool shouldSave) {
    _saveLoadService.Progress().Settings.SoundsVolume = volume;
    SetVolumeAndTrySaveProgress(volume, shouldSave, SoundMixerGroup, SaveReason::SoundsVolumeChange);
}

void VolumeController::SetMusicVolume(float volume, bool shouldSave) {
    _saveLoadService.Progress().Settings.MusicVolume = volume;
    SetVolumeAndTrySaveProgress(volume, shouldSave, MusicMixerGroup, SaveReason::MusicVolumeChanged);
}

float VolumeController::GetLogVolume(float volume) {
    return VolumeMultiplier * std::log10(std::max(volume, QuietestVolume));
}

void VolumeController::SetVolumeAndTrySaveProgress(float volume, bool shouldSave, const char* parameter,
                                                   SaveReason reason) {
    _audioMixerContainer.AudioMixer.SetFloat(parameter, GetLogVolume(volume));
    if (shouldSave)
        _saveLoadService.SaveProgress(reason, fmt::format("Volume {0}", volume));
}

} // namespace services
