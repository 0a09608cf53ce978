#include "services/audio/AudioPlayer.h"

#include "data/prefabs/PrefabFactory.h"
#include "services/audio/SoundData.h"
#include "services/audio/SoundEmitter.h"

namespace services {

AudioPlayer::AudioPlayer(data::IPrefabFactory& factory, SoundEmitterSceneContainer& soundEmitterSceneContainer,
                         SoundDataProvider& soundDataProvider)
    : _factory(factory),
      _soundEmitterSceneContainer(soundEmitterSceneContainer),
      _soundDataProvider(soundDataProvider) {}

void AudioPlayer::SetInstance(AudioPlayer& player) {
    Hooks::Set(player);
}

void AudioPlayer::Play(const std::string& key, float fadeIn, std::optional<Vector3> position) {
    if (auto* player = Hooks::Find<AudioPlayer>())
        player->PlayAndForget(key, fadeIn, position);
}

void AudioPlayer::Play(float fadeIn, std::vector<std::string> keys) {
    if (auto* player = Hooks::Find<AudioPlayer>())
        player->Launch(player->PlayInTurn(fadeIn, std::move(keys)));
}

void AudioPlayer::StopAllAudios(const std::string& key, float fadeOut) {
    auto* player = Hooks::Find<AudioPlayer>();
    if (!player || player->EmitterCount(key) == 0)
        return;
    for (const Ref<SoundEmitter>& emitter : std::vector(player->_emitters.at(key)))
        player->Launch(player->StopAudio(key, emitter, fadeOut));
}

Task<> AudioPlayer::PlayAndWait(const std::string& key, float fadeIn, std::optional<Vector3> position) {
    return Start(key, fadeIn, position).Wait();
}

void AudioPlayer::PlayAndForget(const std::string& key, float fadeIn, std::optional<Vector3> position) {
    Start(key, fadeIn, position);
}

size_t AudioPlayer::EmitterCount(const std::string& key) const {
    const auto found = _emitters.find(key);
    return found != _emitters.end() ? found->second.size() : 0;
}

void AudioPlayer::Dispose() {
    for (const auto& [key, emitters] : std::map(_emitters)) {
        for (const Ref<SoundEmitter>& emitter : emitters)
            Launch(StopAudio(key, emitter, 0));
    }
}

Task<> AudioPlayer::PlayInTurn(float fadeIn, std::vector<std::string> keys) {
    for (const std::string& key : keys)
        co_await PlayAndWait(key, std::exchange(fadeIn, 0));
}

CompletionSource<> AudioPlayer::Start(const std::string& key, float fadeIn, std::optional<Vector3> position) {
    CompletionSource<> finished;
    if (EmitterCount(key) > MaxEmittersCount) {
        Launch(StopAudio(key, _emitters.at(key).front(), 0));
        finished.TrySetResult();
    } else {
        Launch(PlayToEnd(key, SetupEmitter(key, position), fadeIn, finished));
    }
    return finished;
}

Task<> AudioPlayer::PlayToEnd(std::string key, Ref<SoundEmitter> emitter, float fadeIn, CompletionSource<> finished) {
    if (co_await SuppressCancellation(emitter->Play(fadeIn))) {
        finished.TrySetCanceled();
        co_return;
    }
    UncacheEmitter(key, emitter);
    finished.TrySetResult();
}

Task<> AudioPlayer::StopAudio(std::string key, Ref<SoundEmitter> emitter, float fadeOut) {
    if (emitter)
        co_await emitter->Stop(fadeOut);
    UncacheEmitter(key, emitter);
}

SoundEmitter& AudioPlayer::SetupEmitter(const std::string& key, std::optional<Vector3> position) {
    auto& emitter = _factory.Get<SoundEmitter>(&_soundEmitterSceneContainer->Object());
    _emitters[key].emplace_back(emitter);
    emitter.Construct(_soundDataProvider.GetSoundData(key), key);
    if (position)
        emitter.Object().SetPosition(*position);
    return emitter;
}

void AudioPlayer::UncacheEmitter(const std::string& key, Ref<SoundEmitter> emitter) {
    const auto found = _emitters.find(key);
    if (found == _emitters.end() || std::erase(found->second, emitter) == 0)
        return;
    if (found->second.empty())
        _emitters.erase(found);
    if (emitter)
        _factory.Release(*emitter);
}

} // namespace services
