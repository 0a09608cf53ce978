#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

/// The sound device. The host may install none: sounds then take their time in silence.
class ISoundOutput {
public:
    /// Names one playing of a clip. It stays safe to use after the sound has ended.
    using Voice = uint64_t;
    static constexpr Voice NoVoice = 0;

    virtual ~ISoundOutput() = default;

    /// A pitch of 2 plays an octave higher and twice as fast. The gain runs from 0 to 1.
    virtual Voice Play(std::shared_ptr<const AudioClip> clip, float pitch, bool loops, float gain) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
};

} // namespace engine
