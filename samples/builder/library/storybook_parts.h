#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "builder/book.h"
#include "builder/library/storybook_pictures.h"
#include "builder/library/storybook_story.h"

// The pieces that the little star's pages are made of.
namespace BookBuilder::Story {

// A page is 29 units high, as the camera sees it. Its landscape is 9:4, wider than any screen; the middle 4:3 of
// it, 38.7 units, holds everything that matters.
inline constexpr float VIEW = 29, WIDE = VIEW * 9 / 4;
inline constexpr IntVec2 LANDSCAPE{2304, 1024};

inline constexpr Color32 INK{70, 55, 110, 255}, LIT{232, 110, 30, 255}, NIGHT{24, 28, 72, 255};
inline constexpr Color32 GOLD{255, 236, 150, 255};

inline constexpr int HUD = 100, MENU = 200, MENU_RU = 300, FIRST_PAGE = 1000, PAGE_STEP = 100, PAGE_COUNT = 8;
// Within a page: its nodes, its figures from FIGURES on, and its own actions from ACTIONS on.
inline constexpr int CAMERA = 1, LAND = 2, PAPER = 3, WORDS = 4, FIGURES = 10, READ = 50, HINT_TIMER = 51, HINT = 52;
inline constexpr int HINTS = 53, SOFTER = 54, LOUDER = 56, ACTIONS = 60;
/// Within a menu: the lullaby that plays on under every page.
inline constexpr int MUSIC = 53;
/// The popup of the owl's page.
inline constexpr int MAP_POPUP = 2000;

constexpr int PageId(int index) {
    return FIRST_PAGE + PAGE_STEP * index;
}

/// Gathers the book's pictures, so that each emoji is drawn once, at the size of its largest use.
class Art {
public:
    explicit Art(Book& book) : book(book) {}

    /// The key of the emoji `name` drawn `units` wide.
    std::string Emoji(const std::string& name, float units);
    void Add(const std::string& key, const Picture& picture) { book.AddPicture(key, picture); }
    /// Draws every emoji asked for, at its size.
    void Finish();

private:
    Book& book;
    std::map<std::string, int> sides;
};

/// A thing on a page: an animal, a tree, the star.
struct Figure {
    std::string emoji;
    Vec2 at;
    float size;
};

/// A table with an entry for each of the book's languages and a "default".
Table ByLanguage(const std::function<Value(const std::string&)>& each);
/// The "locales" of a tap or tip action, which give the Russian text in place of the English one.
Table RussianText(const std::string& text);

Node CameraNode(int id);
Node Sprite(const std::string& name, int id, const std::string& key, Vec2 at, Vec2 size, int order);
Node FigureNode(Art& art, int id, const Figure& figure);

/// A tap on the nodes bounces them, plays `sound` (unless it is empty) and floats `word` away from the finger.
Action Tap(int id, List nodes, const std::string& sound, const Told& word);

/// A page of the story (`index` from 0): its landscape, its words on paper, read aloud and lit as they are heard,
/// its figures (node ids from FIGURES on), and a while in, a hint at the bottom of what to touch.
Scene Page(Book& book, Art& art, int index, const StoryArt::Scenery& scenery, const std::vector<Figure>& figures,
           const Told& hint);

/// The eight pages of the story, an ending in each language, and their popups.
std::vector<Scene> StoryScenes(Book& book, Art& art);

}  // namespace BookBuilder::Story
