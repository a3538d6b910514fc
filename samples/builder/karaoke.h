#pragma once

#include <span>
#include <string>
#include <vector>

#include "builder/media.h"
#include "engine/core/geometry.h"
#include "foundation/values/table.h"

namespace BookBuilder {

/// A word of a narrated text, and when the narration says it, in seconds from its start.
struct Word {
    std::string text;
    float from = 0, to = 0;
};

/// A text set as a karaoke word map (see the book format), with its word timings.
struct KaraokeText {
    Picture picture;
    /// The "timings" of a karaoke record: one {"from", "to"} for each word, in reading order.
    List timings;
    /// Where each word lies in the picture, in pixels from the bottom left: its line's height, and its ink with
    /// half a space on either side.
    std::vector<Rect> boxes;
};

/// Sets `words` in the reading font at `pixelSize`, from the top left of a picture of `size`, wrapped to its width.
/// Throws `std::invalid_argument` for more words than a word map can number.
KaraokeText SetKaraoke(std::span<const Word> words, IntVec2 size, int pixelSize);
/// A karaoke record that lights the words in `highlight` as they are heard.
Table KaraokeRecord(List timings, Color32 highlight);
/// A rectangle that shows the word map `textureKey` through the karaoke shader, its ink in `ink`.
Table KaraokeLook(std::string textureKey, Vec2 size, Color32 ink);

}  // namespace BookBuilder
