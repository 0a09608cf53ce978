#include "services/audio/SoundEmitter.h"

#include "services/audio/AudioPlayer.h"
#include "services/audio/SoundData.h"

namespace services {

REGISTER_COMPONENT(SoundEmitter)
REGISTER_COMPONENT(SoundEmitterSceneContainer)
REGISTER_COMPONENT(AudioPlayerComponent)

void SoundEmitter::Construct(SoundData& soundData, const std::string& key) {
    _key = key;
    _audioSource->Clip = soundData.GetCurrentClip();
    _audioSource->Output = soundData.MixerGroup;
    _audioSource->Loop = soundData.Loop;
    _audioSource->Volume = _fullVolume = soundData.Volume;
    _audioSource->Pitch = soundData.Pitch;
}

Task<> SoundEmitter::Play(float fadeIn) {
    if (NotConstructed() || SoundPlaying())
        Fail("SoundEmitter is not constructed or already playing sound");
    if (fadeIn > 0)
        FadeUp(fadeIn);

    const CancellationToken token = _cts.emplace().Token();
    _audioSource->Play();
    co_await WaitUntil([source = _audioSource] { return !source || !source->IsPlaying(); }, token);
    StopAudio();
}

Task<> SoundEmitter::Stop(float fadeOut) {
    if (NotConstructed() || !SoundPlaying())
        Fail("SoundEmitter is not constructed or not playing sound");
    if (fadeOut > 0) {
        const CancellationToken token = _cts->Token();
        co_await FadeDown(fadeOut);
        token.ThrowIfCancelled();
    }
    StopAudio();
}

void SoundEmitter::FadeUp(float duration) {
    _audioSource->Volume = 0;
    Fade(0, _fullVolume, duration);
}

Task<> SoundEmitter::FadeDown(float duration) {
    if (!std::exchange(_isFadingDown, true))
        Fade(_audioSource->Volume, 0, duration);
    return _fade.Wait();
}

void SoundEmitter::Fade(float from, float to, float duration) {
    _fade.Kill();
    _fade = Tween::Value(*this, from, to, duration, [this](float volume) { _audioSource->Volume = volume; })
                .SetEase(Ease::Linear)
                .SetUnscaled();
}

void SoundEmitter::StopAudio() {
    if (_cts)
        _cts->Cancel();
    _cts.reset();
    _key.reset();

    // A fade left running would silence the next sound of this emitter.
    _isFadingDown = false;
    _fade.Kill();
    _audioSource->Stop();
    _audioSource->Volume = _fullVolume;
}

void AudioPlayerComponent::PlaySound(const std::string& key) const {
    AudioPlayer::Play(key);
}

} // namespace services
