// Synthesises the game's sounds and music: make-sounds RECIPES_FOLDER OUTPUT_FOLDER

#include "Recipe.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace sounds {

namespace fs = std::filesystem;

// Keys missing from the JSON keep the struct's defaults. A new field has to be listed here too, or
// it is not read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Instrument, partials, noise, noiseRatio, resonance, attack, decay,
                                                sustain, release, slide, slideTime, vibrato, vibratoRate)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Track, instrument, notes, gain, pan)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Recipe, step, stepsPerBar, loopBars, reverb, variants, tracks)

namespace {

template <class T>
std::map<std::string, T> ReadByName(const fs::path& file) {
    try {
        // A file that cannot be opened reads as empty input, which is a parse error as well, so it
        // is reported with its path just like malformed JSON.
        return nlohmann::json::parse(std::ifstream(file));
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Needs at least one channel, and all of one length, because the sizes are taken from the first.
void WriteWav(const fs::path& file, const std::vector<Samples>& channels) {
    std::string bytes;
    // Appends the lowest byte first, as WAV wants it: 44100 in four bytes becomes 44 AC 00 00 in
    // hex.
    const auto put = [&](size_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };
    const size_t frameSize = 2 * channels.size();
    const size_t dataSize = frameSize * channels[0].size();

    bytes += "RIFF";
    // The size leaves out the first 8 bytes of the file, so 36 of the 44 header bytes count, plus
    // the data.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // the size of this chunk
    put(1, 2);  // uncompressed
    put(channels.size(), 2);
    put(SampleRate, 4);
    // Bytes a second: 88200 for one channel, 176400 for two.
    put(SampleRate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2); // bits in a sample
    bytes += "data";
    put(dataSize, 4);
    for (size_t i = 0; i < channels[0].size(); ++i) {
        // Channels alternate within each frame. The cast keeps the two's complement bits of
        // negative values: -1 becomes -32767, stored as 01 80 in hex.
        for (const Samples& channel : channels)
            put(static_cast<uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
    }

    fs::create_directories(file.parent_path());
    // Flushing within the condition brings a failed write to light here; the destructor would
    // swallow it.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void Make(const fs::path& path, const Recipe& recipe, const Instruments& instruments) {
    try {
        // Without variants the result is one file, name.wav. Variants of 0 and 2 give a folder
        // with 1.wav and 2.wav, the second rendered two semitones higher.
        if (recipe.variants.empty())
            WriteWav(path.string() + ".wav", Render(recipe, instruments, 0));
        for (size_t i = 0; i < recipe.variants.size(); ++i)
            WriteWav(path / (std::to_string(i + 1) + ".wav"), Render(recipe, instruments, recipe.variants[i]));
    } catch (const std::exception& error) {
        throw std::runtime_error(path.filename().string() + ": " + error.what());
    }
}

} // namespace
} // namespace sounds

int main(int argc, char** argv) {
    using namespace sounds;
    if (argc != 3) {
        std::cerr << "usage: make-sounds RECIPES_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const fs::path recipes = argv[1];
        const Instruments instruments = ReadByName<Instrument>(recipes / "Instruments.json");
        for (const std::string folder : {"Sounds", "Music"}) {
            for (const auto& [name, recipe] : ReadByName<Recipe>(recipes / (folder + ".json")))
                Make(fs::path(argv[2]) / folder / name, recipe, instruments);
        }
    } catch (const std::exception& error) {
        // The first faulty recipe ends the whole run; files written before it stay in place.
        std::cerr << "make-sounds: " << error.what() << '\n';
        return 1;
    }
}
