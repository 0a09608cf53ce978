#pragma once

#include "Synth.h"

#include <map>
#include <string>

namespace sounds {

using Instruments = std::map<std::string, Instrument>;

/// What one instrument plays.
struct Track {
    std::string instrument;
    /// Lines of notes: "C4", "F#4:2" (two steps long), "C4+E4" (a chord), "-" (a rest) and "|" (a checked bar line).
    std::vector<std::string> notes;
    float gain = 1;
    /// From -1, left, to 1. Only loops are stereo.
    float pan = 0;
};

/// One sound or piece of music.
struct Recipe {
    /// The length of a step, in seconds.
    float step = 0.1f;
    int stepsPerBar = 1;
    /// Makes it a seamless loop of that many bars; shorter tracks repeat.
    int loopBars = 0;
    float reverb = 0;
    /// Makes it a folder of clips, one for each of these shifts in semitones.
    std::vector<float> variants;
    std::vector<Track> tracks;
};

/// One channel, or two for a loop, scaled to peak just below full scale. Throws for a faulty recipe.
std::vector<Samples> Render(const Recipe& recipe, const Instruments& instruments, float shift);

} // namespace sounds
