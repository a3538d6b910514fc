#pragma once

#include "builder/book.h"
#include "builder/library/popup_book_story.h"

namespace BookBuilder::PopupBook {

/// The standing scene of a chapter: its ground on the pages, the figures that stand on it, and what they do when
/// they are tapped.
void AddStandingScene(Book& book, const PopupStory& story, int chapter);
/// The sounds that the standing scenes play, shared by all three.
void AddSceneSounds(Book& book);

}  // namespace BookBuilder::PopupBook
