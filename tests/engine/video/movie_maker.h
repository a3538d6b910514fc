#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

/// What a test movie holds: pictures of one colour after another, and a tone.
struct MovieScript {
    struct Shot {
        Color32 color;
        float seconds;
    };

    std::vector<Shot> shots;
    IntVec2 size{64, 48};
    int framesPerSecond = 24;
    /// No sound track at all when 0.
    float toneHertz = 440;
};

/// Encodes a QuickTime movie, with H.264 pictures where the encoder is there (MPEG-4 part 2 otherwise) and AAC sound.
void WriteMovie(const std::string& path, const MovieScript& script);
