/*
 * Keeps interleaved 16-bit samples and hands them out as floats.
 */
#include "engine/audio/stored_clip.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace {
constexpr float FULL_SCALE = 32768.0f;
}

StoredClip::StoredClip(std::string name, std::vector<int16_t> content, int channels, int frequency)
    : AudioClip(std::move(name), {std::ssize(content) / std::max(channels, 1), channels, frequency}),
      samples(std::move(content)) {}

int16_t StoredClip::Quantise(float sample) {
    // 1.0 would scale to 32768, one too many for 16 bits, and becomes 32767; -1.0 fits exactly.
    return std::isnan(sample) ? 0 : static_cast<int16_t>(Clamp(sample * FULL_SCALE, -FULL_SCALE, FULL_SCALE - 1));
}

size_t StoredClip::Read(int64_t first, std::span<float> buffer) {
    buffer = Fit(first, buffer);
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = samples[first * Channels() + i] / FULL_SCALE;
    return buffer.size() / Channels();
}
