#pragma once

#include <string_view>
#include <vector>

#include "builder/karaoke.h"

namespace BookBuilder {

/// A text read aloud: mono samples at 48000 Hz, and each of its words (split at spaces, punctuation kept) with when
/// it is heard.
struct Narration {
    std::vector<float> samples;
    std::vector<Word> words;
};

/// Reads `text` aloud with the speech synthesiser's voice for `language` ("en", "ru"), gently and a little slowly,
/// as one reads to a child. The synthesiser reports when most words begin; the few that it passes over (short words
/// run into their neighbours) are timed by their share of the letters between the words around them. Throws
/// `std::runtime_error` when the synthesiser or the voice is missing.
Narration Narrate(std::string_view text, std::string_view language);

}  // namespace BookBuilder
