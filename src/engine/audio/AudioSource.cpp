/*
 * Starts and stops a clip on the platform's sound output, while a stored end time alone decides
 * whether the source counts as playing. Play works out that time even when there is no output, and
 * each late update passes the current gain on to the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(AudioSource)

namespace {

constexpr float MinPitch = 0.1f;
constexpr float MaxPitch = 4;

} // namespace

void AudioSource::Play() {
    Stop();
    if (!Clip || !IsActiveAndEnabled())
        return;

    const float pitch = math::Clamp(Pitch, MinPitch, MaxPitch);
    // A clip of 3 seconds at pitch 1.5 ends 2 seconds from now; a loop ends only through Stop.
    _endTime = Loop ? std::numeric_limits<double>::infinity() : Time::UnscaledElapsed() + Clip->Length() / pitch;
    if (auto* output = Platform::Find<ISoundOutput>())
        _voice = output->Play(Clip, pitch, Loop, Gain());
}

void AudioSource::Stop() {
    _endTime = 0;
    if (auto* output = Platform::Find<ISoundOutput>())
        output->Stop(std::exchange(_voice, ISoundOutput::NoVoice));
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledElapsed() < _endTime;
}

void AudioSource::OnLateUpdate() {
    if (auto* output = Platform::Find<ISoundOutput>())
        output->SetGain(_voice, Gain());
}

} // namespace engine
