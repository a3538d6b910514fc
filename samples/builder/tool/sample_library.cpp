// Writes the sample library into the folder given: a content server's folder with the catalogue, pictures and
// archives of the store "sample" ("server"), the books that ship with the application ("streaming"), and the
// downloadable books unpacked ("books"). Every language has one collection: a book that ships and one to download.
#include <cstdio>
#include <exception>
#include <string>

#include "builder/library/first_book.h"
#include "builder/library/popup_book.h"
#include "builder/site/store_site.h"

namespace {

using namespace BookBuilder;

constexpr Color32 DAY_SKY{150, 205, 240, 255}, DUSK{245, 190, 150, 255};
constexpr Color32 NIGHT_SKY{60, 70, 140, 255}, MIDNIGHT{30, 30, 70, 255};

struct SampleBook {
    ListedBook listing;
    OwlDay day;
};

const SampleBook BOOKS[] = {
    {{.id = 1, .language = "en", .title = "Good Morning, Owl", .color = 0x96CDF0, .local = true},
     {"good-morning-owl", "Good Morning, Owl", "en", DAY_SKY, DUSK}},
    {{.id = 2, .language = "en", .title = "Good Night, Owl", .color = 0x3C468C},
     {"good-night-owl", "Good Night, Owl", "en", NIGHT_SKY, MIDNIGHT}},
    {{.id = 101, .language = "ru", .title = "Доброе утро, сова", .color = 0xF6B26B, .local = true},
     {"good-morning-owl-ru", "Доброе утро, сова", "ru", DAY_SKY, DUSK}},
    {{.id = 102, .language = "ru", .title = "Спокойной ночи, сова", .color = 0x9B7BE0},
     {"good-night-owl-ru", "Спокойной ночи, сова", "ru", NIGHT_SKY, MIDNIGHT}},
};

/// The books that are made for their language by one call.
struct MadeBook {
    ListedBook listing;
    Book (*make)(const std::string& locale);
};

const MadeBook MADE[] = {
    {PopupBook::Listing("en"), PopupBook::Make},
    {PopupBook::Listing("ru"), PopupBook::Make},
};

StoreSite Site() {
    StoreSite site;
    for (SampleBook book : BOOKS) {
        book.listing.webp = book.listing.medium = true;
        site.Add(book.listing);
    }
    for (const MadeBook& book : MADE) site.Add(book.listing);
    site.Add(ListedCollection{.id = "owl-en", .title = "A Day with Owl", .language = "en", .books = {1, 2, 3}});
    site.Add(ListedCollection{
        .id = "owl-ru", .title = "День с совой", .language = "ru", .books = {101, 102, 103}, .color = 0xF4A6B8});
    return site;
}

void WriteLibrary(const std::string& folder) {
    const std::string store = folder + "/server/stores/sample";
    const StoreSite site = Site();
    site.Write(store);
    for (const SampleBook& book : BOOKS) {
        const std::string id = std::to_string(book.listing.id);
        if (book.listing.local) {
            OwlBook(book.day).Write(folder + "/streaming/out/" + id, DataFile::Lzf);
        } else {
            const std::string unpacked = folder + "/books/" + id;
            OwlBook(book.day).Write(unpacked, DataFile::Lzf);
            site.WriteBookArchives(store, book.listing.id, unpacked);
        }
    }
    for (const MadeBook& book : MADE) {
        const std::string unpacked = folder + "/books/" + std::to_string(book.listing.id);
        book.make(book.listing.language).Write(unpacked, DataFile::Lzf);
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
