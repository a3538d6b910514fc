#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

/// A small synthesiser, so that the project's sounds are source code. The same calls always give the same samples.
namespace Synth {

inline constexpr int RATE = 48000;

/// Mono samples from -1 to 1, `RATE` to the second. Operations change it in place and can be chained.
struct Sound {
    std::vector<float> samples;

    /// Samples `wave`, a function of the time in seconds, and softens both ends so that they do not click.
    static Sound Of(double seconds, const std::function<double(double)>& wave);

    double Seconds() const { return static_cast<double>(samples.size()) / RATE; }
    float Peak() const;

    /// Mixes `other` in from `at` seconds on, and grows as needed.
    Sound& Add(const Sound& other, double at = 0, float gain = 1);
    /// Scales it so that its loudest sample is `peak`.
    Sound& Normalise(float peak);
    /// Adds the soft echoes of a small room, which make it about a second longer.
    Sound& Reverberate(float amount);
    /// Makes it a seamless loop of that length: what rings on past the end sounds at the start.
    Sound& WrapAt(double seconds);

    /// A 16-bit WAV file.
    std::vector<uint8_t> ToWav() const;
    /// Writes `ToWav` to `path`; says on standard error when it cannot.
    bool WriteWav(const std::filesystem::path& path) const;
};

}  // namespace Synth
