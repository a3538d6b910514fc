/*
 * Builds the sample store that the tests' server offers, from one description of its books,
 * collections, links and promo. `Site` makes that description from the constant tables on each
 * call, and both `Catalogue` and `Write` start from it, so the table and the files on disk agree.
 * A book's id carries its position and its language, and `Title` goes back from the id to the
 * name.
 */
#include "store_site.h"

#include <fmt/format.h>

#include "builder/site/store_site.h"
#include "engine/io/files.h"

namespace StoreSite {
namespace {

constexpr const char* LANGUAGES[] = {"en", "ru"};
// The titles of both languages and the colours share one index, the book's position, so each table
// needs `BOOKS` entries in the same sequence.
constexpr const char* EN_TITLES[] = {"The Sleepy Owl",  "Ten Little Boats", "Where Is Teddy?", "The Big Red Bus",
                                     "Milo Loves Rain", "Moon Garden",      "Hop, Bunny, Hop", "Snow for Sasha"};
constexpr const char* RU_TITLES[] = {"Сонная сова",  "Десять лодочек", "Где мишка?",        "Большой красный автобус",
                                     "Мило и дождь", "Лунный сад",     "Прыг, зайка, прыг", "Снег для Саши"};
constexpr uint32_t COLORS[] = {0xF6B26B, 0x8FD3C8, 0xF4A6B8, 0xEF5B5B, 0x7FB5E8, 0x9B7BE0, 0x9BD37A, 0xA8D8F0};

/// Each language has books of its own.
int Id(int index, const std::string& language) {
    // Index 3 gives 104 in English and 204 in Russian. The offset must stay at least as large as
    // `BOOKS`, or the two ranges would overlap.
    return FIRST_ID + index + (language == "ru" ? RUSSIAN_OFFSET : 0);
}

/// Two top books, a local one, and four sets of two, of which the third is not yet available and the fourth hidden.
BookBuilder::StoreSite Site() {
    BookBuilder::StoreSite site;
    for (const std::string language : LANGUAGES) {
        for (int i = 0; i < BOOKS; ++i) {
            const int id = Id(i, language);
            // Only the first two books carry an order, 2 - i: the first gets 2 and the second 1,
            // so the second comes ahead on the shelf. Zero leaves a book in its listed place.
            site.Add(BookBuilder::ListedBook{.id = id,
                                             .language = language,
                                             .title = Title(id, language),
                                             .color = COLORS[i],
                                             .local = i == 7,
                                             .keywords = i < 2 ? "top" : "",
                                             .order = i < 2 ? 2 - i : 0});
        }
        for (int i = 0; i < 4; ++i) {
            // Set i takes the books 2i and 2i + 1, so the four sets share out all eight: "set3"
            // holds the books at 4 and 5. The set ids are the same in both languages, unlike the
            // book ids.
            site.Add(BookBuilder::ListedCollection{.id = fmt::format("set{}", i + 1),
                                                   .title = fmt::format("Set {}", i + 1),
                                                   .language = language,
                                                   .books = {Id(2 * i, language), Id(2 * i + 1, language)},
                                                   .color = COLORS[i + 1],
                                                   .visible = i != 3,
                                                   .available = i != 2});
        }
    }
    for (const std::string language : LANGUAGES) {
        site.Add(BookBuilder::ListedLink{.id = "owls-club",
                                         .title = language == "ru" ? "Клуб сов" : "Owls' club",
                                         .url = "https://example.com/owls-club/" + language,
                                         .language = language});
    }
    // Other applications are offered to English readers only.
    site.Add(BookBuilder::ListedPromo{.id = "owls", .url = "https://example.com/owls", .languages = {"en"}});
    return site;
}

}  // namespace

std::string Title(int id, const std::string& language) {
    // The id has to belong to the language: 203 in Russian gives 203 - 101 - 100 = 2, the third
    // title, but in English it would point far beyond the table.
    return language == "ru" ? RU_TITLES[id - FIRST_ID - RUSSIAN_OFFSET] : EN_TITLES[id - FIRST_ID];
}

Table Catalogue() {
    return Site().Catalogue();
}

void Write(const std::string& folder, const std::string& storeId) {
    const std::string store = folder + "/stores/" + storeId;
    const BookBuilder::StoreSite site = Site();
    site.Write(store);
    // Archives that unpack into a folder which is not a book the player can read.
    const std::string page = folder + "/page.txt";
    // The page has to be on disk before the loop below, which packs it into the archives of each
    // book.
    Files::WriteText(page, "a page");
    for (const BookBuilder::ListedBook& book : site.Books()) site.WriteArchives(store, book.id, {page});
}

}  // namespace StoreSite
