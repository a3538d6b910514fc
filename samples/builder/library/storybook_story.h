#pragma once

#include <string>
#include <vector>

namespace BookBuilder {

/// A line of the story in each of the book's languages.
struct Told {
    std::string en, ru;

    const std::string& In(const std::string& language) const { return language == "ru" ? ru : en; }
};

/// The languages of the little star's book, the first being the one it opens in.
inline const std::vector<std::string> STORY_LANGUAGES{"en", "ru"};

/// The book's title, and what each of its pages tells, in reading order.
const Told& StoryTitle();
const std::vector<Told>& StoryLines();

}  // namespace BookBuilder
