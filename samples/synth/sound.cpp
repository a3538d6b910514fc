/*
 * Builds, mixes and exports buffers of samples. Of fills one from a function, Add mixes another in
 * and also serves Reverberate, and ToWav makes the bytes that WriteWav stores. Sums may pass 1
 * along the way: Normalise rescales them, and ToWav clamps what is still too loud.
 */
#include "synth/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace Synth {
namespace {

constexpr double FADE_IN = 0.003, FADE_OUT = 0.02;

size_t SampleAt(double seconds) {
    return std::lround(seconds * RATE);
}

/// Echoes at one interval, each softer and duller than the last.
Sound Echoes(const Sound& dry, double interval) {
    constexpr double TAIL = 1.0;
    constexpr float FEEDBACK = 0.68f, BRIGHTNESS = 0.35f;
    Sound wet{std::vector<float>(dry.samples.size() + SampleAt(TAIL))};
    const size_t delay = SampleAt(interval);
    float dulled = 0;
    // Feeds each sample back one interval later, so the result holds the echoes without the dry
    // sound. Even the longest interval in use, 0.0619 s, fits 16 rounds into the tail, and 0.68^16
    // is about 0.002, so little is lost where it ends.
    for (size_t i = 0; i + delay < wet.samples.size(); ++i) {
        const float heard = (i < dry.samples.size() ? dry.samples[i] : 0) + wet.samples[i];
        dulled += (heard - dulled) * BRIGHTNESS;
        wet.samples[i + delay] = dulled * FEEDBACK;
    }
    return wet;
}

}  // namespace

Sound Sound::Of(double seconds, const std::function<double(double)>& wave) {
    Sound sound{std::vector<float>(SampleAt(seconds))};
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const double time = static_cast<double>(i) / RATE;
        // The lowest ramp wins: silence at time 0, full strength from 3 ms, a fall over the last
        // 20 ms. A sound shorter than 23 ms never reaches full strength.
        sound.samples[i] = wave(time) * std::min({1.0, time / FADE_IN, (seconds - time) / FADE_OUT});
    }
    return sound;
}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Sound& Sound::Add(const Sound& other, double at, float gain) {
    const size_t first = SampleAt(at);
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[first + i] += other.samples[i] * gain;
    return *this;
}

Sound& Sound::Normalise(float peak) {
    const float loudest = Peak();
    // Silence stays as it is, since scaling it would divide by zero.
    if (loudest == 0) return *this;
    for (float& sample : samples) sample *= peak / loudest;
    return *this;
}

Sound& Sound::Reverberate(float amount) {
    // No two intervals share a beat, or the room would ring at one note.
    constexpr double INTERVALS[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619};
    // Add changes this sound, so without the copy each set of echoes would also repeat the sets
    // before it.
    const Sound dry = *this;
    for (const double interval : INTERVALS) Add(Echoes(dry, interval), 0, amount / std::size(INTERVALS));
    return *this;
}

Sound& Sound::WrapAt(double seconds) {
    const size_t length = SampleAt(seconds);
    // The remainder folds a tail of any length: in a 2 s loop, what sounds at 5 s lands at 1 s. A
    // sound shorter than the loop is padded with silence by the resize.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

std::vector<uint8_t> Sound::ToWav() const {
    // HEADER_REST counts the bytes between the RIFF size and the samples: 8 + 4 + 16 + 4 + 4 = 36.
    constexpr uint32_t SAMPLE_BYTES = 2, FORMAT_BYTES = 16, HEADER_REST = 36, PCM = 1, CHANNELS = 1;
    std::vector<uint8_t> file;
    const auto text = [&](std::string_view tag) { file.insert(file.end(), tag.begin(), tag.end()); };
    const auto numbers = [&](int bytes, std::initializer_list<uint32_t> values) {
        for (const uint32_t value : values) {
            // Low byte first, as WAV requires. A sample of -0.5 becomes -16384 and is stored as
            // the bytes 00 C0.
            for (int i = 0; i < bytes; ++i) file.push_back(value >> 8 * i);
        }
    };
    const uint32_t dataBytes = samples.size() * SAMPLE_BYTES;
    text("RIFF");
    numbers(4, {HEADER_REST + dataBytes});
    text("WAVEfmt ");
    numbers(4, {FORMAT_BYTES});
    numbers(2, {PCM, CHANNELS});
    numbers(4, {RATE, RATE * SAMPLE_BYTES});
    numbers(2, {SAMPLE_BYTES, 8 * SAMPLE_BYTES});
    text("data");
    numbers(4, {dataBytes});
    for (const float sample : samples) {
        numbers(SAMPLE_BYTES, {static_cast<uint32_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX))});
    }
    return file;
}

bool Sound::WriteWav(const std::filesystem::path& path) const {
    const std::vector<uint8_t> bytes = ToWav();
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that the buffer would still hide; a file that did
    // not open fails here too.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush()) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}  // namespace Synth
