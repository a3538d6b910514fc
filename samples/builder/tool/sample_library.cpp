// Writes the sample library into the folder given: a content server's folder with the catalogue, pictures and
// archives of the store "sample" ("server"), the books that ship with the application ("streaming"), and the
// downloadable books unpacked ("books"). Each language has the same collections: a storybook that ships and a book
// to download, each with the games book as its second book, one collection that is coming soon, and one that leads
// to a web page.
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "builder/library/first_book.h"
#include "builder/library/games_book.h"
#include "builder/library/games_book_art.h"
#include "builder/site/store_site.h"

namespace {

using namespace BookBuilder;

constexpr Color32 DAY_SKY{150, 205, 240, 255}, DUSK{245, 190, 150, 255};
constexpr Color32 NIGHT_SKY{60, 70, 140, 255}, MIDNIGHT{30, 30, 70, 255};
const char* const WEB_PAGE = "https://example.org/picturebook";

/// The books of each collection, by their English ids; a Russian book's id is its English book's and `RUSSIAN`.
constexpr int STORYBOOK = 1, POPUP_BOOK = 2, GAMES = 4, RUSSIAN = 100;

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

const std::vector<SampleBook>& Books() {
    static const std::vector<SampleBook> BOOKS = {
        {{.id = 1,
          .language = "en",
          .title = "Good Morning, Owl",
          .color = 0x96CDF0,
          .local = true,
          .cover = SiteArt::Cover("Good Morning, Owl", 0x96CDF0, {"owl", "sun"})},
         [] { return OwlBook({"good-morning-owl", "Good Morning, Owl", "en", DAY_SKY, DUSK}); }},
        {{.id = 2,
          .language = "en",
          .title = "Good Night, Owl",
          .color = 0x3C468C,
          .cover = SiteArt::Cover("Good Night, Owl", 0x3C468C, {"owl", "crescent-moon"})},
         [] { return OwlBook({"good-night-owl", "Good Night, Owl", "en", NIGHT_SKY, MIDNIGHT}); }},
        {{.id = GAMES,
          .language = "en",
          .title = "Play Time",
          .color = 0xF6B26B,
          .cover = SiteArt::Cover("Play Time", 0xF6B26B, {"puzzle-piece", "mouse", "artist-palette"}),
          .screens = GamesScreens()},
         [] { return GamesBook({.uuid = "play-time", .name = "Play Time", .locale = "en"}); }},
        {{.id = 101,
          .language = "ru",
          .title = "Доброе утро, сова",
          .color = 0xF6B26B,
          .local = true,
          .cover = SiteArt::Cover("Доброе утро, сова", 0xF6B26B, {"owl", "sun"})},
         [] { return OwlBook({"good-morning-owl-ru", "Доброе утро, сова", "ru", DAY_SKY, DUSK}); }},
        {{.id = 102,
          .language = "ru",
          .title = "Спокойной ночи, сова",
          .color = 0x9B7BE0,
          .cover = SiteArt::Cover("Спокойной ночи, сова", 0x9B7BE0, {"owl", "crescent-moon"})},
         [] { return OwlBook({"good-night-owl-ru", "Спокойной ночи, сова", "ru", NIGHT_SKY, MIDNIGHT}); }},
        {{.id = GAMES + RUSSIAN,
          .language = "ru",
          .title = "Давай играть",
          .color = 0x9BD37A,
          .cover = SiteArt::Cover("Давай играть", 0x9BD37A, {"puzzle-piece", "mouse", "artist-palette"}),
          .screens = GamesScreens()},
         [] { return GamesBook({.uuid = "play-time-ru", .name = "Давай играть", .locale = "ru"}); }},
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
    const char* day = ru ? "День с совой" : "A Day with Owl";
    const char* night = ru ? "Ночь с совой" : "A Night with Owl";
    const char* web = ru ? "Ещё книжки на сайте" : "More books on the web";
    site.Add(ListedCollection{.id = "story-" + language,
                              .title = day,
                              .language = language,
                              .books = {story, games},
                              .color = 0x96CDF0,
                              .banner = banner(day, 0x96CDF0, {"owl", "sun", "puzzle-piece"})});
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
