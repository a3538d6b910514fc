#include "builder/site/store_site.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "builder/book.h"
#include "builder/media.h"
#include "engine/io/files.h"
#include "foundation/codecs/bor.h"

namespace BookBuilder {
namespace {

/// The picture suffixes of the three device classes, low to high.
constexpr const char* SUFFIXES[] = {"", "@2x", "@3x"};
constexpr IntVec2 COVER{300, 400}, SCREEN{640, 360}, TILE{680, 300};
/// The edition's banner popup and the banner on its settings page, per language.
constexpr IntVec2 EDITION_BANNER{1360, 720}, SETTINGS_BANNER{1400, 260};

/// A cheerful picture: a coloured page with a sun over a hill.
Bytes Scenery(IntVec2 size, uint32_t color) {
    Picture picture(size.x, size.y, Color::Hex(color));
    Bitmap& bitmap = picture.Pixels();
    for (int x = 0; x < size.x; ++x) {
        const int hill = int(size.y * (0.3f + 0.08f * std::sin(x * 6.0f / size.x)));
        for (int y = 0; y < hill; ++y) bitmap.At(x, y) = Color::Hex(0x5DBB63);
    }
    picture.Disc({size.x * 0.7f, size.y * 0.72f}, size.y * 0.14f, Color::Hex(0xFFE066));
    return picture.Encode(ImageFormat::Png);
}

/// The colour with its channels turned `times` times, so that a book's screenshots differ from one another.
uint32_t Rotated(uint32_t rgb, int times) {
    for (int i = 0; i < times; ++i) rgb = (rgb >> 8) | ((rgb & 0xFF) << 16);
    return rgb;
}

List Ids(const std::vector<int>& ids) {
    List list;
    for (const int id : ids) list.Add(id);
    return list;
}

Table BookTable(const ListedBook& book) {
    List names;
    for (const std::string& name : StoreSite::ArchiveNames(book)) names.Add(name);
    return Table{{"id", book.id},
                 {"title", book.title},
                 {"version", book.version},
                 {"images_version", 1},
                 {"screens_count", ListedBook::SCREENS},
                 {"keywords", book.keywords},
                 {"order", book.order},
                 {"local", book.local},
                 {"builds", Table{{"ios", names}}}};
}

Table CollectionTable(const ListedCollection& collection) {
    return Table{{"id", collection.id},           {"title", collection.title},
                 {"visible", collection.visible}, {"available", collection.available},
                 {"image", collection.id},        {"books", Ids(collection.books)}};
}

}  // namespace

StoreSite& StoreSite::Add(ListedBook book) {
    books.push_back(std::move(book));
    return *this;
}

StoreSite& StoreSite::Add(ListedCollection collection) {
    collections.push_back(std::move(collection));
    return *this;
}

const ListedBook& StoreSite::Listed(int id) const {
    const auto found = std::ranges::find(books, id, &ListedBook::id);
    if (found == books.end()) throw std::invalid_argument(fmt::format("the store lists no book {}", id));
    return *found;
}

Table StoreSite::Catalogue() const {
    // Languages come in the order in which their first book or collection was added.
    std::vector<std::string> languages;
    const auto note = [&](const std::string& language) {
        if (std::ranges::find(languages, language) == languages.end()) languages.push_back(language);
    };
    for (const ListedBook& book : books) note(book.language);
    for (const ListedCollection& collection : collections) note(collection.language);

    Table tables;
    for (const std::string& language : languages) {
        List bookTables, main, collectionTables;
        for (const ListedBook& book : books) {
            if (book.language != language) continue;
            bookTables.Add(BookTable(book));
            main.Add(book.id);
        }
        for (const ListedCollection& collection : collections) {
            if (collection.language == language) collectionTables.Add(CollectionTable(collection));
        }
        tables.Set(language, Table{{"books", bookTables}, {"mainbooks", main}, {"collections", collectionTables}});
    }
    return Table{{"languages", tables}};
}

void StoreSite::Write(const std::string& store) const {
    Files::CreateFolder(store + "/files");
    Files::Write(store + "/data.bor", BOR::Encode(Catalogue()));
    for (const ListedBook& book : books) WritePictures(store, book);
    for (const ListedCollection& collection : collections) {
        const Bytes tile = Scenery(TILE, collection.color);
        for (const char* suffix : SUFFIXES) {
            Files::Write(fmt::format("{}/zuzu-resources/{}{}.png", store, collection.id, suffix), tile);
        }
    }
    for (const ListedCollection& collection : collections) WriteEditionBanners(store, collection);
}

void StoreSite::WriteEditionBanners(const std::string& store, const ListedCollection& collection) const {
    const Bytes banner = Scenery(EDITION_BANNER, Rotated(collection.color, 1));
    const Bytes settings = Scenery(SETTINGS_BANNER, Rotated(collection.color, 2));
    for (const char* suffix : SUFFIXES) {
        const std::string language = collection.language;
        Files::Write(fmt::format("{}/zuzu-resources/banner_{}{}.jpg", store, language, suffix), banner);
        Files::Write(fmt::format("{}/zuzu-resources/settings_banner_{}{}.png", store, language, suffix), settings);
    }
}

void StoreSite::WritePictures(const std::string& store, const ListedBook& book) const {
    const Bytes cover = Scenery(COVER, book.color);
    std::vector<Bytes> screens;
    for (int n = 0; n < ListedBook::SCREENS; ++n) screens.push_back(Scenery(SCREEN, Rotated(book.color, n)));
    for (const char* suffix : SUFFIXES) {
        const std::string name = fmt::format("{}/{}{}.jpg", book.language, book.id, suffix);
        Files::Write(store + "/covers/" + name, cover);
        // The picture of a book given as a present.
        Files::Write(fmt::format("{}/resources/{}{}.jpg", store, book.id, suffix), cover);
        for (int n = 0; n < ListedBook::SCREENS; ++n) {
            Files::Write(fmt::format("{}/screens/{}/{}-{}{}.jpg", store, book.language, book.id, n, suffix),
                         screens[n]);
        }
    }
}

std::vector<std::string> StoreSite::ArchiveNames(const ListedBook& book) {
    std::vector<std::string> formats = {"-ios-" + book.language};
    if (book.webp) formats.push_back("-" + book.language + "-webp");
    std::vector<std::string> classes = {"-lowres", ""};
    if (book.medium) classes.insert(classes.begin() + 1, "-mediumres");
    std::vector<std::string> names;
    for (const std::string& format : formats) {
        for (const std::string& deviceClass : classes) {
            names.push_back(fmt::format("{}{}{}.zip", book.id, format, deviceClass));
        }
    }
    return names;
}

void StoreSite::WriteArchives(const std::string& store, int id, const std::vector<std::string>& files) const {
    std::map<std::string, Bytes> members;
    for (const std::string& file : files) members[Files::NameOf(file)] = Files::Read(file);
    WriteArchives(store, id, members);
}

void StoreSite::WriteArchives(const std::string& store, int id, const std::map<std::string, Bytes>& members) const {
    if (members.empty()) throw std::invalid_argument(fmt::format("the archives of book {} would be empty", id));
    const Bytes archive = PackZip(members);
    for (const std::string& name : ArchiveNames(Listed(id))) Files::Write(store + "/files/" + name, archive);
}

void StoreSite::WriteBookArchives(const std::string& store, int id, const std::string& bookFolder) const {
    namespace fs = std::filesystem;
    std::map<std::string, Bytes> members;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bookFolder)) {
        if (!entry.is_regular_file()) continue;
        members[fs::relative(entry.path(), bookFolder).generic_string()] = Files::Read(entry.path().string());
    }
    WriteArchives(store, id, members);
}

}  // namespace BookBuilder
