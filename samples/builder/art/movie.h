#pragma once

#include <functional>
#include <vector>

#include "builder/media.h"

namespace BookBuilder {

/// A short movie drawn frame by frame, with a mono sound track at 48000 Hz.
struct MovieScript {
    IntVec2 size{640, 480};
    int framesPerSecond = 24;
    int frames = 0;
    /// The picture of each frame, from 0; every picture has `size`.
    std::function<Picture(int frame)> draw;
    std::vector<float> sound;
};

/// Encodes a QuickTime movie, as the player's video component reads it: H.264 pictures where the encoder is there
/// (MPEG-4 part 2 otherwise) and AAC sound. Throws `std::runtime_error` when it cannot.
Bytes EncodeMovie(const MovieScript& script);

}  // namespace BookBuilder
