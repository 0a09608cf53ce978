/*
 * Turns a recipe into finished channels. The text of each track is parsed into notes timed in
 * steps, which are rendered and mixed in at their sample offsets, repeating until a loop is full.
 * Reverb, wrapping of loops, scaling and trimming of one-shot sounds follow in that order, each
 * relying on the one before. Uneven bars, unknown instruments and silence are among the faults
 * that throw.
 */
#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sounds {
namespace {

constexpr float Peak = 0.89f;
constexpr float Inaudible = 0.002f;

struct Note {
    int Start = 0;
    int Steps = 0;
    int Pitch = 0;
};

struct Phrase {
    std::vector<Note> Notes;
    int Steps = 0;
};

int ParsePitch(const std::string& name) {
    // The index of a letter is its distance from C in semitones, the spaces standing for the black
    // keys: D is at 2, F at 5, B at 11.
    constexpr std::string_view scale = "C D EF G A B";
    const size_t letter = name.empty() ? std::string_view::npos : scale.find(name.front());
    if (letter == std::string_view::npos || !std::isdigit(name.back()))
        throw std::runtime_error("'" + name + "' is not a note");
    // The check above ensures a second character, as a lone letter does not end in a digit. In
    // "C4" it is the octave and changes nothing.
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    // A4 gives 9 + 12 * 5 = 69, and F#4 gives 5 + 1 + 60 = 66.
    return static_cast<int>(letter) + accidental + 12 * (name.back() - '0' + 1);
}

Phrase ParsePhrase(const Track& track, int stepsPerBar) {
    Phrase phrase;
    for (const std::string& line : track.notes) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            if (word == "|") {
                // Steps are counted from the start of the track, so a bar may run over several
                // lines. With 4 steps a bar, a bar line after 6 steps throws.
                if (phrase.Steps % stepsPerBar != 0)
                    throw std::runtime_error("a bar is not full in \"" + line + "\"");
                continue;
            }
            const size_t colon = word.find(':');
            // The length holds for the whole chord: "C4+E4:2" adds two notes of two steps each,
            // and time moves on by two. A rest adds no note but moves time on in the same way.
            const int steps = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
            std::istringstream chord(word.substr(0, colon));
            for (std::string name; std::getline(chord, name, '+') && name != "-";)
                phrase.Notes.push_back({phrase.Steps, steps, ParsePitch(name)});
            phrase.Steps += steps;
        }
    }
    return phrase;
}

size_t SampleAt(const Recipe& recipe, int step) {
    // Computed from the absolute step, so rounding never adds up along a loop. Step 3 at 0.1 s
    // falls on sample 13230.
    return static_cast<size_t>(std::lround(static_cast<double>(step) * recipe.step * SampleRate));
}

void Mix(const Samples& source, float gain, size_t offset, Samples& target) {
    // The target only grows, so a short note does not cut off an earlier one that still rings.
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i)
        target[offset + i] += source[i] * gain;
}

void PlayTrack(const Recipe& recipe, const Track& track, const Instrument& instrument, float shift,
               std::vector<Samples>& channels) {
    const Phrase phrase = ParsePhrase(track, recipe.stepsPerBar);
    const int totalSteps = recipe.loopBars > 0 ? recipe.loopBars * recipe.stepsPerBar : phrase.Steps;
    // In a loop of 32 steps a phrase of 8 plays four times, while one of 12 is refused. The first
    // test also keeps an empty track from dividing by zero.
    if (phrase.Steps <= 0 || totalSteps % phrase.Steps != 0)
        throw std::runtime_error("the track of '" + track.instrument + "' does not fill the loop evenly");

    // Each pitch and length is rendered once and reused. The instrument and shift need no place in
    // the key, as they are fixed for this call.
    std::map<std::pair<int, int>, Samples> rendered;
    for (int start = 0; start < totalSteps; start += phrase.Steps) {
        for (const Note& note : phrase.Notes) {
            Samples& samples = rendered[{note.Pitch, note.Steps}];
            if (samples.empty()) {
                samples = RenderNote(instrument, static_cast<float>(note.Pitch) + shift,
                                     static_cast<float>(note.Steps) * recipe.step);
            }
            for (size_t side = 0; side < channels.size(); ++side) {
                // Keeps the total power the same at any pan: 1 and 1 in the middle, 0 and about
                // 1.41 at full right.
                const float balance = std::sqrt(1 + (side == 0 ? -track.pan : track.pan));
                Mix(samples, track.gain * balance, SampleAt(recipe, start + note.Start), channels[side]);
            }
        }
    }
}

/// Lays what rings on past the end over the beginning, so that the join cannot be heard.
void Wrap(Samples& samples, size_t length) {
    // The remainder lets a tail longer than the loop go round more than once: with a length of
    // 100, sample 250 lands on 50.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

// One peak is taken over all channels, which keeps the balance between left and right.
void Normalize(std::vector<Samples>& channels) {
    float peak = 0;
    for (const Samples& channel : channels) {
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    if (peak == 0)
        throw std::runtime_error("it is silent");
    for (Samples& channel : channels) {
        for (float& sample : channel)
            sample *= Peak / peak;
    }
}

} // namespace

std::vector<Samples> Render(const Recipe& recipe, const Instruments& instruments, float shift) {
    const bool isLoop = recipe.loopBars > 0;
    std::vector<Samples> channels(isLoop ? 2 : 1);
    for (const Track& track : recipe.tracks) {
        if (!instruments.contains(track.instrument))
            throw std::runtime_error("there is no instrument '" + track.instrument + "'");
        PlayTrack(recipe, track, instruments.at(track.instrument), shift, channels);
    }

    for (size_t side = 0; side < channels.size(); ++side) {
        if (recipe.reverb > 0)
            AddReverb(channels[side], recipe.reverb, side == 0 ? 1 : 1.07f);
        // Comes after the reverb, so that the reverb's tail is carried over the join as well.
        if (isLoop)
            Wrap(channels[side], SampleAt(recipe, recipe.loopBars * recipe.stepsPerBar));
    }
    Normalize(channels);
    // Cuts the quiet end after scaling, so the threshold relates to a known peak. The peak itself
    // is louder than the threshold, so the loop stops before the channel is empty.
    while (!isLoop && std::abs(channels[0].back()) < Inaudible)
        channels[0].pop_back();
    return channels;
}

} // namespace sounds
