#pragma once

#include <array>
#include <vector>

namespace sounds {

inline constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

/// One voice: sine partials and filtered noise under an envelope. Times are in seconds.
struct Instrument {
    /// Frequency ratio, level, and how many times a second it fades by a factor of e.
    std::vector<std::array<float, 3>> partials;
    float noise = 0;
    /// The middle of the noise's band as a ratio to the note, and how narrow the band is.
    float noiseRatio = 1;
    float resonance = 0.7f;

    float attack = 0.004f;
    /// The level falls toward `sustain` by a factor of e in this time.
    float decay = 1;
    float sustain = 0;
    float release = 0.05f;

    /// The note starts this many semitones off and closes in on its pitch by a factor of e in `slideTime`.
    float slide = 0;
    float slideTime = 0.05f;
    /// In semitones, and swings a second.
    float vibrato = 0;
    float vibratoRate = 5.5f;
};

/// A note held for `seconds`, with its release after that. `pitch` counts semitones, 69 being the A of 440 Hz.
Samples RenderNote(const Instrument& instrument, float pitch, float seconds);

/// Adds a small room, lengthening the sound by its tail. `room` scales the walls, to tell left from right.
void AddReverb(Samples& samples, float amount, float room);

} // namespace sounds
