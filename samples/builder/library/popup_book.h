#pragma once

#include <string>

#include "builder/book.h"
#include "builder/site/store_site.h"

/// "Where Did the Moon Go?": a 3D pop-up book. It lies closed on the table until the child opens it; its contents
/// page leads to three chapters, each a page read aloud with its words lit as they are heard and a scene whose
/// figures stand up from the pages as they open and fold down again before the page turns.
namespace BookBuilder::PopupBook {

/// The ids that a reader of the book needs: the HUD's buttons, the pages in book order, and what can be touched.
constexpr int HUD = 100, PREVIOUS = 101, NEXT = 102, HOME = 103, CONTENTS_BUTTON = 104;
constexpr int CONTENTS = 200;
/// The first button of the contents page; the others follow it.
constexpr int FIRST_CHAPTER_BUTTON = 201;
constexpr int CHAPTERS = 3;
/// Chapter `i` is read on the page `ReadPage(i)` and then stands up on `StandingScene(i)`.
constexpr int ReadPage(int chapter) {
    return 300 + 200 * chapter;
}
constexpr int StandingScene(int chapter) {
    return 400 + 200 * chapter;
}
/// The last page, and its buttons that lead back to the contents and out of the book.
constexpr int ENDING = 900, READ_AGAIN = 901, TO_SHELF = 902;
/// Of a read page: the narrated node and the button that reads the page again.
constexpr int NARRATION = 1, LISTEN = 2;
/// Of a standing scene: its camera, and the three figures that answer a tap (the fox first).
constexpr int CAMERA = 1, FOX = 2, FRIEND_ONE = 3, FRIEND_TWO = 4;
/// Of the last standing scene: the cloud that hides the moon until it is pushed away.
constexpr int CLOUD = 11;

/// The book in "en" or "ru", under its own uuid.
Book Make(const std::string& locale);
/// How the sample store lists the book in that language: to download, with the colour of its night sky.
ListedBook Listing(const std::string& locale);

}  // namespace BookBuilder::PopupBook
