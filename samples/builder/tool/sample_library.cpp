// Writes the sample library into the folder given: a content server's folder with the catalogue, pictures and
// archives of the store "sample" ("server"), the books that ship with the application ("streaming"), and the
// downloadable books unpacked ("books"). Each language has the same collections: a storybook and a book to download,
// each with the games book as its second book, one collection that is coming soon, and one that leads to a web page.
// The storybook and the games book ship, so that the first collection is ready to read on a fresh start.
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "builder/library/games_book.h"
#include "builder/library/games_book_art.h"
#include "builder/library/popup_book.h"
#include "builder/library/storybook.h"
#include "builder/site/store_site.h"

namespace {

using namespace BookBuilder;

const char* const WEB_PAGE = "https://example.org/picturebook";

/// The books of each collection, by their English ids; a Russian book's id is its English book's and `RUSSIAN`.
constexpr int STORYBOOK = 1, POPUP_BOOK = 3, GAMES = 4, RUSSIAN = 100;

/// A book as the store lists it, and how to make it.
struct SampleBook {
    ListedBook listing;
    std::function<Book()> make;
};

std::vector<SiteArt::Drawing> GamesScreens() {
    std::vector<SiteArt::Drawing> screens;
    for (int n = 0; n < 3; ++n) screens.push_back([n](IntVec2 size) { return GamesArt::Screenshot(n, size); });
    return screens;
}

/// Screenshots of a book's characters on its colour, one cast to each.
std::vector<SiteArt::Drawing> Scenes(uint32_t color, const std::vector<std::vector<std::string>>& casts) {
    std::vector<SiteArt::Drawing> screens;
    for (const std::vector<std::string>& cast : casts) screens.push_back(SiteArt::Scenery(color, cast));
    return screens;
}

/// The storybook speaks both languages, so both collections ship the same book.
SampleBook Storybook(int id, const std::string& language, const char* title, uint32_t color) {
    return {
        {.id = id,
         .language = language,
         .title = title,
         .color = color,
         .local = true,
         .cover = SiteArt::Cover(title, color, {"glowing-star", "owl", "fox"}),
         .screens = Scenes(color, {{"hedgehog", "glowing-star", "mushroom"}, {"owl", "world-map"}, {"fox", "kite"}})},
        [] { return StoryBook(); }};
}

SampleBook PopupBookIn(const std::string& language) {
    ListedBook listing = PopupBook::Listing(language);
    listing.cover = SiteArt::Cover(listing.title, listing.color, {"crescent-moon", "owl", "frog"});
    listing.screens =
        Scenes(listing.color, {{"owl", "crescent-moon"}, {"frog", "lotus"}, {"crescent-moon", "sparkles"}});
    return {listing, [language] { return PopupBook::Make(language); }};
}

SampleBook GamesBookIn(int id, const std::string& language, const char* title, uint32_t color) {
    return {{.id = id,
             .language = language,
             .title = title,
             .color = color,
             .local = true,
             .cover = SiteArt::Cover(title, color, {"puzzle-piece", "mouse", "artist-palette"}),
             .screens = GamesScreens()},
            [=] {
                return GamesBook({.uuid = language == "ru" ? "play-time-ru" : "play-time",
                                  .name = title,
                                  .locale = language,
                                  .webPage = WEB_PAGE});
            }};
}

const std::vector<SampleBook>& Books() {
    static const std::vector<SampleBook> BOOKS = {
        Storybook(STORYBOOK, "en", "The Little Star", 0x96CDF0),
        PopupBookIn("en"),
        GamesBookIn(GAMES, "en", "Play Time", 0xF6B26B),
        Storybook(STORYBOOK + RUSSIAN, "ru", "Маленькая звёздочка", 0xF6B26B),
        PopupBookIn("ru"),
        GamesBookIn(GAMES + RUSSIAN, "ru", "Давай играть", 0x9BD37A),
    };
    return BOOKS;
}

/// The collections of one language.
void AddCollections(StoreSite& site, const std::string& language) {
    const bool ru = language == "ru";
    const int offset = ru ? RUSSIAN : 0, story = STORYBOOK + offset, popup = POPUP_BOOK + offset,
              games = GAMES + offset;
    const auto banner = [](const char* title, uint32_t color, std::vector<std::string> characters) {
        return SiteArt::Banner(title, color, std::move(characters));
    };
    const char* day = ru ? "Звёздочка и друзья" : "The Little Star and Friends";
    const char* night = ru ? "Лунная ночь" : "A Moonlit Night";
    const char* web = ru ? "Ещё книжки на сайте" : "More books on the web";
    site.Add(ListedCollection{.id = "story-" + language,
                              .title = day,
                              .language = language,
                              .books = {story, games},
                              .color = 0x96CDF0,
                              .banner = banner(day, 0x96CDF0, {"glowing-star", "fox", "puzzle-piece"})});
    site.Add(ListedCollection{.id = "popup-" + language,
                              .title = night,
                              .language = language,
                              .books = {popup, games},
                              .color = 0x9B7BE0,
                              .banner = banner(night, 0x9B7BE0, {"owl", "crescent-moon", "puzzle-piece"})});
    site.Add(ListedCollection{
        .id = "soon-" + language, .title = ru ? "Скоро" : "Coming soon", .language = language, .available = false});
    site.Add(ListedCollection{.id = "web-" + language,
                              .title = web,
                              .language = language,
                              .books = {story, games},
                              .color = 0x8FD3C8,
                              .openUrl = WEB_PAGE,
                              .banner = banner(web, 0x8FD3C8, {"globe-showing-europe-africa", "books"})});
}

StoreSite Site() {
    StoreSite site;
    for (const SampleBook& book : Books()) {
        ListedBook listing = book.listing;
        listing.webp = listing.medium = true;
        site.Add(listing);
    }
    AddCollections(site, "en");
    AddCollections(site, "ru");
    site.Add(ListedLink{.id = "web", .title = "Our website", .url = WEB_PAGE, .language = "en"});
    site.Add(ListedLink{.id = "web", .title = "Наш сайт", .url = WEB_PAGE, .language = "ru"});
    site.Add(ListedPromo{.id = "picturebook-web",
                         .url = WEB_PAGE,
                         .languages = {"en", "ru"},
                         .picture = SiteArt::Banner("picturebook", 0xF4A6B8, {"open-book", "owl", "teddy-bear"})});
    return site;
}

void WriteLibrary(const std::string& folder) {
    const std::string store = folder + "/server/stores/sample";
    const StoreSite site = Site();
    site.Write(store);
    for (const SampleBook& book : Books()) {
        const std::string id = std::to_string(book.listing.id);
        // A book that ships is also on the server, for the ordinary store, which downloads every book.
        const std::string unpacked = folder + (book.listing.local ? "/streaming/out/" : "/books/") + id;
        book.make().Write(unpacked, DataFile::Lzf);
        site.WriteBookArchives(store, book.listing.id, unpacked);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A flag such as --help is no folder to write into.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        WriteLibrary(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
