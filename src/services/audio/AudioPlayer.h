#pragma once

#include "framework/Prelude.h"

namespace data {
class IPrefabFactory;
}

namespace services {

class SoundDataProvider;
class SoundEmitter;
class SoundEmitterSceneContainer;

/// Plays the sounds and music of the audio table by key. Before `SetInstance` the static calls are silent.
class AudioPlayer final : public Owner, public IDisposable {
public:
    /// A key that holds more emitters than this loses its oldest instead of playing again.
    static constexpr size_t MaxEmittersCount = 5;

    INJECT(AudioPlayer(data::IPrefabFactory& factory, SoundEmitterSceneContainer& soundEmitterSceneContainer,
                       SoundDataProvider& soundDataProvider));

    static void SetInstance(AudioPlayer& player);

    static void Play(const std::string& key, float fadeIn = 0, std::optional<Vector3> position = {});
    /// Plays the keys one after another; only the first fades in.
    static void Play(float fadeIn, std::vector<std::string> keys);
    static void StopAllAudios(const std::string& key, float fadeOut = 0);

    /// Completes when the sound has ended, or at once when it is refused. Stopping the sound cancels it.
    Task<> PlayAndWait(const std::string& key, float fadeIn = 0, std::optional<Vector3> position = {});
    void PlayAndForget(const std::string& key, float fadeIn = 0, std::optional<Vector3> position = {});

    size_t EmitterCount(const std::string& key) const;
    void Dispose() override;

private:
    Task<> PlayInTurn(float fadeIn, std::vector<std::string> keys);
    CompletionSource<> Start(const std::string& key, float fadeIn, std::optional<Vector3> position);
    Task<> PlayToEnd(std::string key, Ref<SoundEmitter> emitter, float fadeIn, CompletionSource<> finished);
    Task<> StopAudio(std::string key, Ref<SoundEmitter> emitter, float fadeOut);
    SoundEmitter& SetupEmitter(const std::string& key, std::optional<Vector3> position);
    void UncacheEmitter(const std::string& key, Ref<SoundEmitter> emitter);

    data::IPrefabFactory& _factory;
    Ref<SoundEmitterSceneContainer> _soundEmitterSceneContainer;
    SoundDataProvider& _soundDataProvider;
    /// Oldest first.
    std::map<std::string, std::vector<Ref<SoundEmitter>>> _emitters;
};

} // namespace services
