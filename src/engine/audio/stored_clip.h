#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

/// A clip that lies decoded in memory, at 16 bits a sample.
class StoredClip final : public AudioClip {
public:
    StoredClip(std::string name, std::vector<int16_t> content, int channels, int frequency);

    /// Saturates, and takes NaN to silence.
    static int16_t Quantise(float sample);

    size_t Read(int64_t first, std::span<float> buffer) override;

private:
    std::vector<int16_t> samples;
};
