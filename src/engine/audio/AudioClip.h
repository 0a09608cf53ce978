#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound in memory: 16-bit samples, mono or interleaved stereo.
class AudioClip {
public:
    /// Reads an uncompressed 16-bit WAV file; throws for anything else.
    explicit AudioClip(std::string_view wav);

    /// The clip at a resource path, or every clip of the folder of that name.
    static std::vector<std::shared_ptr<const AudioClip>> LoadAll(const std::string& path);

    const std::vector<int16_t>& Samples() const { return _samples; }
    /// In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(_sampleRate); }

    std::vector<int16_t> ResampleToStereo(int sampleRate, float pitch) const;

private:
    size_t FrameCount() const { return _samples.size() / _channels; }

    std::vector<int16_t> _samples;
    uint32_t _sampleRate = 0;
    uint16_t _channels = 0;
};

} // namespace engine
