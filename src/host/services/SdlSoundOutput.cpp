/*
 * Opens the mixer and plays clips on a fixed set of channels. A clip is resampled into a cached
 * chunk, started on a free channel, and known to the caller by a voice number that the channel's
 * slot remembers. Later calls look the voice up in those slots, so one whose channel has been
 * reused is ignored.
 */
#include "host/services/SdlSoundOutput.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace host {

using namespace engine;

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 48;

class SdlSoundOutput final : public ISoundOutput {
public:
    SdlSoundOutput() { Mix_AllocateChannels(ChannelCount); }
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    ~SdlSoundOutput() override {
        // The sample buffers are members, freed only after this body, so the mixer has stopped
        // reading them by then.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(std::shared_ptr<const AudioClip> clip, float pitch, bool loops, float gain) override {
        // With all 48 channels busy this gives -1, and the new sound is dropped rather than
        // cutting off another.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0)
            return NoVoice;
        Mix_Volume(channel, ToVolume(gain));
        if (Mix_PlayChannel(channel, &Prepare(std::move(clip), pitch), loops ? -1 : 0) < 0)
            return NoVoice;
        return _voices.at(channel) = ++_lastVoice;
    }

    void SetGain(Voice voice, float gain) override {
        if (const std::optional<int> channel = ChannelOf(voice))
            Mix_Volume(*channel, ToVolume(gain));
    }

    void Stop(Voice voice) override {
        if (const std::optional<int> channel = ChannelOf(voice))
            Mix_HaltChannel(*channel);
    }

private:
    struct Prepared {
        std::vector<int16_t> Samples;
        Mix_Chunk Chunk{};
    };

    // Half gain gives 64 of 128. The clamp matters below zero too, as Mix_Volume takes a negative
    // volume for a query and changes nothing.
    static int ToVolume(float gain) { return math::RoundToInt(math::Clamp01(gain) * MIX_MAX_VOLUME); }

    /// None once the voice's channel has gone to another.
    std::optional<int> ChannelOf(Voice voice) const {
        const auto* found = std::ranges::find(_voices, voice);
        // NoVoice is refused even where a slot holds that value.
        if (voice == NoVoice || found == _voices.end())
            return std::nullopt;
        return static_cast<int>(found - _voices.begin());
    }

    /// The mixer cannot change pitch, so each clip is resampled once for each pitch that it is played at.
    Mix_Chunk& Prepare(std::shared_ptr<const AudioClip> clip, float pitch) {
        // The key shares ownership of the clip, so its address cannot pass to another clip while
        // the entry stands. Map entries do not move, so the mixer may keep pointing at the chunk.
        const auto [entry, isNew] = _prepared.try_emplace({clip, pitch});
        Prepared& prepared = entry->second;
        if (isNew) {
            prepared.Samples = clip->ResampleToStereo(SampleRate, pitch);
            prepared.Chunk.abuf = reinterpret_cast<Uint8*>(prepared.Samples.data());
            // The length is in bytes: one second of stereo is 88200 samples, so 176400.
            prepared.Chunk.alen = static_cast<Uint32>(prepared.Samples.size() * sizeof(int16_t));
            prepared.Chunk.volume = MIX_MAX_VOLUME;
        }
        return prepared.Chunk;
    }

    std::map<std::pair<std::shared_ptr<const AudioClip>, float>, Prepared> _prepared;
    std::array<Voice, ChannelCount> _voices{};
    Voice _lastVoice = NoVoice;
};

} // namespace

std::shared_ptr<ISoundOutput> OpenSoundOutput() {
    const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasAudio && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0)
        return std::make_shared<SdlSoundOutput>();

    // The error is read before the subsystem is shut down, which could change it.
    Log::Warning("Playing without sound: {0}", SDL_GetError());
    if (hasAudio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace host
