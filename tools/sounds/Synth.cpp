/*
 * Generates sound sample by sample. A note sums fading sine partials and band-passed noise, both
 * following one moving frequency, and an envelope shapes the sum. Reverb works on a finished mix,
 * through parallel feedback echoes and then two short diffusing delays. Nothing here limits the
 * level, so the caller has to scale the result.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {

namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
/// Partials above this are left out, so that nothing aliases.
constexpr float HighestFrequency = 16000;

/// A state-variable band-pass filter, which stays stable while its frequency moves.
class BandPass {
public:
    // Carries its state from call to call, so samples must be fed in order and each note needs a
    // filter of its own.
    float Next(float input, float frequency, float resonance) {
        // The cap keeps the angle at about 1.14 at most, well below the quarter turn where the
        // tangent blows up.
        const float g = std::tan(Tau / 2 * std::min(frequency, HighestFrequency) / SampleRate);
        const float band = (_band + g * (input - _low)) / (1 + g * (g + 1 / resonance));
        const float low = _low + g * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        // About equally loud wherever the band lies.
        return band / std::sqrt(resonance * g * 2);
    }

private:
    float _band = 0;
    float _low = 0;
};

// The decay runs from the very start, together with the attack. Release is 1 until `held` has
// passed and is squared to fade out softly: halfway through, 0.25 is left. Attack and decay must
// be above zero, as they divide a time that starts at zero.
float Envelope(const Instrument& instrument, float time, float held) {
    const float rise = std::min(time / instrument.attack, 1.0f);
    const float fall = std::lerp(instrument.sustain, 1.0f, std::exp(-time / instrument.decay));
    const float release = std::clamp(1 - (time - held) / instrument.release, 0.0f, 1.0f);
    return rise * fall * release * release;
}

size_t ToSamples(float seconds) {
    return static_cast<size_t>(seconds * SampleRate);
}

} // namespace

Samples RenderNote(const Instrument& instrument, float pitch, float seconds) {
    Samples samples(ToSamples(seconds + instrument.release));
    // Seeded from the pitch, so the same note gets the same noise each time it is rendered.
    std::minstd_rand random(static_cast<unsigned>(pitch * 100));
    BandPass filter;
    double cycles = 0;

    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float bend = instrument.slide * std::exp(-time / instrument.slideTime) +
                           instrument.vibrato * std::sin(Tau * instrument.vibratoRate * time);
        // Pitch 81 without bend gives 440 * 2 = 880 Hz.
        const float frequency = 440 * std::exp2((pitch + bend - 69) / 12);
        // Adding up the cycles keeps the wave continuous while slide and vibrato move the
        // frequency; frequency times time would make it jump.
        cycles += frequency / SampleRate;

        float value = 0;
        for (const auto& [ratio, level, fade] : instrument.partials) {
            const double phase = cycles * ratio;
            // Only the fraction of a cycle goes into the sine, as a large phase would lose
            // precision as a float.
            if (frequency * ratio < HighestFrequency)
                value += level * std::exp(-fade * time) * std::sin(Tau * static_cast<float>(phase - std::floor(phase)));
        }
        if (instrument.noise > 0) {
            const float white = 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1;
            value += instrument.noise * filter.Next(white, frequency * instrument.noiseRatio, instrument.resonance);
        }
        samples[i] = value * Envelope(instrument, time, seconds);
    }
    return samples;
}

void AddReverb(Samples& samples, float amount, float room) {
    constexpr float TailSeconds = 1.5f;
    constexpr float Feedback = 0.76f;
    constexpr float Damping = 0.4f;
    constexpr float Diffusion = 0.6f;
    constexpr std::array echoSeconds{0.0253f, 0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f};

    samples.resize(samples.size() + ToSamples(TailSeconds));
    Samples wet(samples.size());
    for (const float seconds : echoSeconds) {
        // A ring buffer whose length is the delay: 0.0253 s makes 1115 samples when `room` is 1.
        Samples line(ToSamples(seconds * room));
        float dull = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // Until it is overwritten below, this slot holds what was stored one full delay ago.
            float& echo = line[i % line.size()];
            wet[i] += echo / echoSeconds.size();
            // Mixes 0.6 of the echo with 0.4 of the previous value, so each round loses some
            // treble. As the feedback is below 1, the echoes die away.
            dull = std::lerp(echo, dull, Damping);
            echo = samples[i] + dull * Feedback;
        }
    }
    // Two all-pass delays, one after the other, blur the separate echoes without favouring any
    // frequency. The line must be written before `wet`, which uses the new value.
    for (const float seconds : {0.005f, 0.0017f}) {
        Samples line(ToSamples(seconds * room));
        for (size_t i = 0; i < wet.size(); ++i) {
            const float delayed = line[i % line.size()];
            line[i % line.size()] = wet[i] + delayed * Diffusion;
            wet[i] = delayed - line[i % line.size()] * Diffusion;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += wet[i] * amount;
}

} // namespace sounds
