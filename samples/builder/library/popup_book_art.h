#pragma once

#include <span>
#include <string>
#include <string_view>

#include "builder/karaoke.h"
#include "builder/library/popup_book_story.h"
#include "builder/media.h"
#include "engine/core/geometry.h"

/// The pictures of the pop-up book: its cover, and for each spread the two page pictures and the layers that lie
/// over both pages. A spread is drawn whole and cut down the spine, so that what crosses the spine meets itself.
namespace BookBuilder::PopupArt {

/// A page is two thirds as wide as it is high, as the 3D book's pages are; a spread is two of them.
constexpr IntVec2 PAGE{768, 1152}, SPREAD{2 * PAGE.x, PAGE.y};
/// The pixels of a spread to one unit of the page space that buttons are placed in (1024 by 768 over a spread).
constexpr float PIXELS_PER_UNIT = static_cast<float>(SPREAD.x) / 1024;

struct Spread {
    Picture left, right;
};

/// The buttons of the contents page, of the last page and the "listen again" button of a read page, in page units
/// from the spread's top left.
Rect ChapterButton(int chapter);
Rect EndingButton(int index);
Rect ListenButton();
/// Where the words of a read page lie, from the top left of that box.
Rect TextBox();

/// A button drawn on a page: where it lies, what it says and its colour.
struct Tab {
    Rect box;
    std::string label;
    std::string colour;
};
/// The colour of a chapter's tabs.
const char* ChapterColour(int chapter);

Picture CoverFront(const PopupStory& story);
Picture CoverBack();
Picture Endpaper();
Picture Binding();
Picture PageEdges();

/// The title page on the left and the contents on the right; their buttons are drawn by `ContentsButtons`.
Spread ContentsSpread(const PopupStory& story);
/// Tabs over a spread, their words in white on their colour; the page darkens them while they are pressed.
Picture TabsLayer(std::span<const Tab> tabs);
/// The button map of those tabs: the alpha of each is its place in the list, from 1.
Picture ButtonMap(std::span<const Tab> tabs);
/// The fox and the moon on the left, and "The End" over the place of the tabs on the right.
Spread EndingSpread(const PopupStory& story);
/// A word map without words, for a page whose layers light a pressed button but read nothing aloud.
Picture NoWords();
/// A picture of the chapter on the left and paper on the right, where its text lies.
Spread ChapterSpread(int chapter);
/// The ground that the figures of a chapter's standing scene stand on.
Spread GroundSpread(int chapter, const PopupStory& story);

/// A read page's layers over the whole spread: the text and the listen button in ink, the word map, and the button
/// map whose alpha numbers the button that each pixel belongs to.
struct ReadLayers {
    Picture text, words, buttons;
    List timings;
};
/// Sets `words` on the right page and the listen button under them; the button is number `listenNumber` of the page.
ReadLayers ReadPageLayers(std::span<const Word> words, int listenNumber);

/// The face of a round button of the HUD, pressed or not: "next", "previous", "contents" or "home".
Picture HudButton(std::string_view icon, bool pressed);

/// A soft round light, white in the middle, for sparks that are added to what lies behind them.
Picture Spark();

/// The flat emoji `name` at `side` pixels, for a figure that stands on a page.
Picture Figure(const std::string& name, int side);

}  // namespace BookBuilder::PopupArt
