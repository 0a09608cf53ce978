/*
 * Reads WAV data into 16-bit samples and converts them to stereo at a wanted rate and pitch. The
 * constructor finds the format and data chunks and refuses what the rest cannot handle, so a
 * finished clip has one or two channels, a sample rate above zero and at least one whole frame.
 * Length and ResampleToStereo rely on that.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is copied as it lies");

constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;

template <class T>
T ReadAt(std::string_view bytes, size_t offset) {
    if (offset + sizeof(T) > bytes.size())
        Fail("the file is cut short");
    T value{};
    // Copied because the offset need not be aligned for T.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

std::string_view FindChunk(std::string_view wav, std::string_view name) {
    for (size_t at = FileHeaderSize; at + ChunkHeaderSize <= wav.size();) {
        const size_t size = ReadAt<uint32_t>(wav, at + 4);
        // substr stops at the end of the file, so a chunk that claims more bytes than there are is
        // cut to what is present.
        if (wav.substr(at, 4) == name)
            return wav.substr(at + ChunkHeaderSize, size);
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    Fail("no '{0}' chunk", name);
}

} // namespace

AudioClip::AudioClip(std::string_view wav) {
    if (!wav.starts_with("RIFF"))
        Fail("not a WAV file");

    const std::string_view format = FindChunk(wav, "fmt ");
    // The format tag 1 stands for plain PCM; the bits per sample lie at offset 14.
    const bool isPcm16 = ReadAt<uint16_t>(format, 0) == 1 && ReadAt<uint16_t>(format, 14) == 16;
    _channels = ReadAt<uint16_t>(format, 2);
    _sampleRate = ReadAt<uint32_t>(format, 4);
    if (!isPcm16 || _channels < 1 || _channels > 2 || _sampleRate == 0)
        Fail("only uncompressed 16-bit mono or stereo is supported");

    const std::string_view data = FindChunk(wav, "data");
    // Keeps whole frames only: 10 bytes of stereo are 5 samples, of which 4 stay.
    _samples.resize(data.size() / sizeof(int16_t) / _channels * _channels);
    if (_samples.empty())
        Fail("no samples");
    std::memcpy(_samples.data(), data.data(), _samples.size() * sizeof(int16_t));
}

std::vector<std::shared_ptr<const AudioClip>> AudioClip::LoadAll(const std::string& path) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    // A file of this name wins over a folder. With neither, the list is empty.
    for (const std::string& name :
         Resources::Exists(path + ".wav") ? std::vector{path} : Resources::List(path, ".wav")) {
        try {
            clips.push_back(std::make_shared<AudioClip>(Resources::ReadFile(name + ".wav")));
        } catch (const Error& error) {
            Fail("{0}.wav: {1}", name, error.what());
        }
    }
    return clips;
}

std::vector<int16_t> AudioClip::ResampleToStereo(int sampleRate, float pitch) const {
    // Source frames per output frame: 22050 Hz played at 44100 Hz with pitch 1 gives 0.5, so 3
    // frames become 6. The rate and pitch passed in must be above zero.
    const double step = static_cast<double>(pitch) * _sampleRate / sampleRate;
    // Music is stored as it is played, and is long enough to stall a frame here.
    if (step == 1 && _channels == 2)
        return _samples;
    const size_t lastFrame = FrameCount() - 1;
    std::vector<int16_t> stereo(2 * static_cast<size_t>(std::ceil(static_cast<double>(FrameCount()) / step)));
    for (size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        const double position = static_cast<double>(frame) * step;
        const size_t before = std::min(static_cast<size_t>(position), lastFrame);
        // At the last frame both neighbours are the same, so nothing is read past the end.
        const size_t after = std::min(before + 1, lastFrame);
        for (size_t side = 0; side < 2; ++side) {
            // Mono gives channel 0 for both sides; stereo keeps its own two.
            const size_t channel = side % _channels;
            stereo[2 * frame + side] = static_cast<int16_t>(std::lerp(_samples[before * _channels + channel],
                                                                      _samples[after * _channels + channel],
                                                                      position - static_cast<double>(before)));
        }
    }
    return stereo;
}

} // namespace engine
