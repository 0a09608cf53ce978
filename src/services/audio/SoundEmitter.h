#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace services {

class SoundData;

/// A pooled object that plays one sound, with fades in real time.
class SoundEmitter final : public Component {
public:
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/SoundEmitter"};

    void Construct(SoundData& soundData, const std::string& key);

    // Of the tasks of one sound, the one that sees it end completes; the others are cancelled.
    Task<> Play(float fadeIn);
    Task<> Stop(float fadeOut);

    bool SoundPlaying() const { return _cts.has_value(); }
    bool NotConstructed() const { return !_key; }

private:
    void FadeUp(float duration);
    Task<> FadeDown(float duration);
    void Fade(float from, float to, float duration);
    void StopAudio();

    Ref<AudioSource> _audioSource;
    std::optional<CancellationSource> _cts;
    std::optional<std::string> _key;
    float _fullVolume = 1;
    Tween _fade;
    bool _isFadingDown = false;

    FIELDS(_audioSource)
};

/// The parent of the emitters that are playing.
class SoundEmitterSceneContainer final : public Component {};

/// Lets an object tree's events name a sound.
class AudioPlayerComponent final : public Component {
public:
    void PlaySound(const std::string& key) const;
};

} // namespace services
