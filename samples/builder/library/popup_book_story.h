#pragma once

#include <array>
#include <string>

namespace BookBuilder {

/// What the child hears and sees tapped on one standing scene.
struct SceneWords {
    std::string fox, friendOne, friendTwo;
};

/// The words of "Where Did the Moon Go?" in one language: the contents, the three chapters that are read aloud, and
/// what the figures of the three standing scenes say when they are tapped.
struct PopupStory {
    static constexpr int CHAPTERS = 3;

    std::string locale, title, byline, contents, theEnd, readAgain, toShelf;
    /// The title as the cover sets it, in two lines.
    std::array<std::string, 2> titleLines;
    std::array<std::string, CHAPTERS> chapterTitles, chapters;
    std::array<SceneWords, CHAPTERS> scenes;
};

/// The story in "en" or "ru". Throws `std::invalid_argument` for another language.
const PopupStory& PopupStoryIn(const std::string& locale);

}  // namespace BookBuilder
