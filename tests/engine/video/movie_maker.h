#pragma once

#include <string>
#include <vector>

#include "engine/core/bytes.h"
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

/// Makes the first data reference of each track of a QuickTime movie name the file at `path` as the one that holds
/// the track's samples, as reference movies of old did. The movie's own samples stay where they are.
Bytes ReferToOtherFile(ByteView movie, const std::string& path);

/// Encodes a QuickTime movie as the book builder does, with a tone at half of full scale for its sound.
void WriteMovie(const std::string& path, const MovieScript& script);
