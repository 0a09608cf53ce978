#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/platform/SoundOutput.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, in real time. A clip ends by its length, so the game runs the same with no sound device.
/// Disabling the source stops it.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> Clip;
    std::shared_ptr<const AudioMixerGroup> Output;
    bool Loop = false;
    float Volume = 1;
    /// Read when the clip starts, like `Loop`.
    float Pitch = 1;

    /// Does nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    float Gain() const { return Volume * (Output ? Output->Gain() : 1); }

    double _endTime = 0;
    ISoundOutput::Voice _voice = ISoundOutput::NoVoice;

    FIELDS(Loop, Volume, Pitch)
};

} // namespace engine
