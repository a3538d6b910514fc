/*
 * Builds a store's folder from the listed books, collections, promotions and links. The Add calls
 * only collect entries; Write then encodes the catalogue and draws every picture, while the
 * archives are written by separate calls, one book at a time. The catalogue and the files must
 * agree, so both sides take names and counts from the same helpers: Suffixes, ScreenCount and
 * ArchiveNames. Book pictures are drawn on several threads, and everything else runs on the
 * caller's.
 */
#include "builder/site/store_site.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "builder/book.h"
#include "builder/media.h"
#include "engine/io/files.h"
#include "foundation/codecs/bor.h"

namespace BookBuilder {
namespace {

/// The sizes of the pictures for the highest device class, as the store's screens show them; the lower classes get
/// them scaled by `SCALES`.
constexpr IntVec2 COVER{400, 533}, SCREEN{1460, 820}, BANNER{680, 300}, PROMO{1200, 360}, ALERT{1360, 740},
    SETTINGS_BANNER{1400, 260}, WORDS{920, 420};
// In step with StoreSite::Suffixes: half size has no suffix, three quarters is @2x and full size
// is @3x. Both lists must change together, since WriteSizes uses one index for both.
constexpr float SCALES[] = {0.5f, 0.75f, 1};

/// Where a book, collection or promotion gives no picture of its own.
SiteArt::Drawing Plain(uint32_t color) {
    return SiteArt::Scenery(color, {"sun-with-face"});
}

/// The colour with its channels turned `times` times, so that a book's screenshots differ from one another.
uint32_t Rotated(uint32_t rgb, int times) {
    // Each turn moves the lowest byte to the top: 0x123456 becomes 0x561234. Zero turns keep the
    // colour, so the first screenshot has the book's own.
    for (int i = 0; i < times; ++i) rgb = (rgb >> 8) | ((rgb & 0xFF) << 16);
    return rgb;
}

// The catalogue and the picture writer both count through here, so the number of screens a book
// announces is the number of files written for it.
int ScreenCount(const ListedBook& book) {
    return book.screens.empty() ? ListedBook::SCREENS : static_cast<int>(book.screens.size());
}

/// Writes the picture at "<path><suffix><extension>" for every device class, sharp at each size.
void WriteSizes(const std::string& path, const std::string& extension, const SiteArt::Drawing& drawing, IntVec2 size) {
    // The drawing runs once, at full size, and the smaller files are averaged down from it, which
    // spares drawing the same picture three times.
    const Picture largest = drawing(size);
    for (size_t level = 0; level < std::size(SCALES); ++level) {
        // Sizes are rounded and never fall below one pixel: 400 by 533 at 0.75 becomes 300 by 400.
        const IntVec2 scaled = glm::max(IntVec2(1), IntVec2(glm::round(Vec2(size) * SCALES[level])));
        const Picture picture = scaled == size ? largest : SiteArt::Scaled(largest, scaled);
        Files::Write(path + StoreSite::Suffixes()[level] + extension, picture.Encode(ImageFormat::Png));
    }
}

// Gives a plain drawing function the type that WriteSizes takes.
SiteArt::Drawing Fixed(Picture (*draw)(IntVec2)) {
    return [draw](IntVec2 size) { return draw(size); };
}

List Ids(const std::vector<int>& ids) {
    List list;
    for (const int id : ids) list.Add(id);
    return list;
}

Table BookTable(const ListedBook& book) {
    List names;
    // These are the names that WriteArchives writes under files/, so each listed build can be
    // found there.
    for (const std::string& name : StoreSite::ArchiveNames(book)) names.Add(name);
    return Table{{"id", book.id},
                 {"title", book.title},
                 {"version", book.version},
                 {"images_version", 1},
                 {"screens_count", ScreenCount(book)},
                 {"keywords", book.keywords},
                 {"order", book.order},
                 {"local", book.local},
                 {"builds", Table{{"ios", names}}}};
}

Table CollectionTable(const ListedCollection& collection) {
    Table table{{"id", collection.id},
                {"title", collection.title},
                {"visible", collection.visible},
                {"available", collection.available},
                {"books", Ids(collection.books)}};
    // A collection that is coming soon shows the banner that all such collections share.
    if (collection.available) table.Set("image", collection.id);
    // The key is present only for a collection that has a link.
    if (!collection.openUrl.empty()) table.Set("openUrl", collection.openUrl);
    return table;
}

List PromoIds(const std::vector<ListedPromo>& promos, const std::string& language) {
    List ids;
    for (const ListedPromo& promo : promos) {
        // A promotion may name several languages and then appears in the list of each. These lists
        // hold only ids, and the full records stand once in the catalogue's own "cross-promo".
        if (std::ranges::find(promo.languages, language) != promo.languages.end()) ids.Add(promo.id);
    }
    return ids;
}

}  // namespace

StoreSite& StoreSite::Add(ListedBook book) {
    // Growing this vector can move its books, so a reference from Listed must not be kept across
    // an Add.
    books.push_back(std::move(book));
    return *this;
}

StoreSite& StoreSite::Add(ListedCollection collection) {
    collections.push_back(std::move(collection));
    return *this;
}

StoreSite& StoreSite::Add(ListedPromo promo) {
    promos.push_back(std::move(promo));
    return *this;
}

StoreSite& StoreSite::Add(ListedLink link) {
    links.push_back(std::move(link));
    return *this;
}

const std::vector<std::string>& StoreSite::Suffixes() {
    static const std::vector<std::string> SUFFIXES = {"", "@2x", "@3x"};
    return SUFFIXES;
}

const ListedBook& StoreSite::Listed(int id) const {
    // If two books share an id, the first one added is found. A missing id throws, so callers can
    // use the result without a check.
    const auto found = std::ranges::find(books, id, &ListedBook::id);
    if (found == books.end()) throw std::invalid_argument(fmt::format("the store lists no book {}", id));
    return *found;
}

Table StoreSite::Catalogue() const {
    // Languages come in the order in which their first book or collection was added.
    std::vector<std::string> languages;
    // Adds a language only once. Links and promotions are not noted, so a language that only they
    // use gets no entry in the catalogue.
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
            // Every book of the language also goes into "mainbooks", in the order of adding.
            main.Add(book.id);
        }
        for (const ListedCollection& collection : collections) {
            if (collection.language == language) collectionTables.Add(CollectionTable(collection));
        }
        List linkTables;
        for (const ListedLink& link : links) {
            if (link.language == language) {
                linkTables.Add(Table{{"id", link.id}, {"title", link.title}, {"url", link.url}});
            }
        }
        tables.Set(language, Table{{"books", bookTables},
                                   {"mainbooks", main},
                                   {"collections", collectionTables},
                                   {"cross-promo", PromoIds(promos, language)},
                                   {"tasks", linkTables}});
    }
    List promoTables, resources;
    for (const ListedPromo& promo : promos) {
        // The image is named by the promotion's id, which is also the file name that Write uses
        // under cross-promo/.
        promoTables.Add(Table{{"id", promo.id}, {"url", promo.url}, {"image", promo.id}, {"visible", true}});
    }
    // The alert for new books is preloaded, so that it shows at once.
    for (const std::string& suffix : Suffixes()) resources.Add("resources/alert-newbooks" + suffix + ".png");
    return Table{{"languages", tables}, {"cross-promo", promoTables}, {"resources", resources}};
}

// The catalogue is written before the pictures, so if a drawing throws, the new data.bor is
// already in place while some pictures may be absent.
void StoreSite::Write(const std::string& store) const {
    Files::CreateFolder(store + "/files");
    Files::Write(store + "/data.bor", BOR::Encode(Catalogue()));
    WriteBooksPictures(store);
    for (const ListedCollection& collection : collections) {
        // Matches CollectionTable, which gives only available collections an image of their own.
        if (!collection.available) continue;
        WriteSizes(store + "/zuzu-resources/" + collection.id, ".png",
                   collection.banner ? collection.banner : Plain(collection.color), BANNER);
    }
    for (const ListedPromo& promo : promos) {
        WriteSizes(store + "/cross-promo/" + promo.id, ".png", promo.picture ? promo.picture : Plain(0xA8D8F0), PROMO);
    }
    WriteStorePictures(store);
}

void StoreSite::WriteBooksPictures(const std::string& store) const {
    // Each picture is drawn by a program of its own, so a store of hundreds of books is written on every core.
    std::atomic<size_t> next = 0;
    // The last failure recorded is the one that is kept. It and its lock are declared outside the
    // block of the workers, which use them by reference and so must end first.
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        // Taking the next index is one atomic step, so no two workers draw the same book, and a
        // worker that finishes early simply takes another.
        for (size_t i = next++; i < books.size(); i = next++) {
            try {
                WritePictures(store, books[i]);
            } catch (...) {
                // An exception that left a thread would end the program, so it is stored for the
                // caller instead. Several workers can fail at once, hence the lock.
                const std::lock_guard lock(failureLock);
                failure = std::current_exception();
                // Moves the counter to the end, so that no worker starts another book. Books
                // already under way are still finished.
                next = books.size();
            }
        }
    };
    {
        // No more threads than books, and none for an empty store. The inner max matters because
        // hardware_concurrency may return 0 when the count is unknown.
        std::vector<std::jthread> workers(
            std::min<size_t>(books.size(), std::max(1u, std::thread::hardware_concurrency())));
        for (std::jthread& worker : workers) worker = std::jthread(work);
    }
    // The workers were joined when their vector went out of scope, so `failure` can be read here
    // without the lock.
    if (failure) std::rethrow_exception(failure);
}

// Runs on several threads at once for different books. Drawings that share state between books
// must therefore guard it themselves, and since the present's picture is named by id alone, ids
// must differ even across languages.
void StoreSite::WritePictures(const std::string& store, const ListedBook& book) const {
    const SiteArt::Drawing cover = book.cover ? book.cover : Plain(book.color);
    WriteSizes(fmt::format("{}/covers/{}/{}", store, book.language, book.id), ".jpg", cover, COVER);
    // The picture of a book given as a present.
    WriteSizes(fmt::format("{}/resources/{}", store, book.id), ".jpg", cover, COVER);
    for (int n = 0; n < ScreenCount(book); ++n) {
        // Screens are numbered from 0. A book without any gets plain ones, each with the colour
        // turned n times.
        const SiteArt::Drawing screen = book.screens.empty() ? Plain(Rotated(book.color, n)) : book.screens[n];
        WriteSizes(fmt::format("{}/screens/{}/{}-{}", store, book.language, book.id, n), ".jpg", screen, SCREEN);
    }
}

void StoreSite::WriteStorePictures(const std::string& store) const {
    WriteSizes(store + "/zuzu-resources/comingsoon/banner", ".png", Fixed(SiteArt::ComingSoon), BANNER);
    // Written under the names that the catalogue lists in "resources", so the two paths must
    // change together.
    WriteSizes(store + "/resources/alert-newbooks", ".png", Fixed(SiteArt::NewBooks), ALERT);
    std::vector<std::string> languages;
    for (const ListedBook& book : books) {
        if (std::ranges::find(languages, book.language) == languages.end()) languages.push_back(book.language);
    }
    for (const std::string& language : languages) {
        // The drawing holds `language` by reference, which is enough because WriteSizes calls it
        // before returning.
        WriteSizes(
            store + "/zuzu-resources/banner_" + language, ".jpg",
            [&](IntVec2 size) { return SiteArt::MoreBooks(language, size); }, ALERT);
        WriteSizes(
            store + "/zuzu-resources/settings_banner_" + language, ".png",
            [&](IntVec2 size) { return SiteArt::SettingsBanner(language, size); }, SETTINGS_BANNER);
        // The pass with false writes collections_words1_ and the pass with true
        // collections_words2_, each followed by the language.
        for (const bool second : {false, true}) {
            WriteSizes(
                store + "/zuzu-resources/collections_words" + (second ? "2_" : "1_") + language, ".png",
                [&](IntVec2 size) { return SiteArt::CollectionsWords(language, second, size); }, WORDS);
        }
    }
}

std::vector<std::string> StoreSite::ArchiveNames(const ListedBook& book) {
    std::vector<std::string> formats = {"-ios-" + book.language};
    if (book.webp) formats.push_back("-" + book.language + "-webp");
    std::vector<std::string> classes = {"-lowres", ""};
    // Goes between the two other classes, so the names run from low to medium to the plain one.
    if (book.medium) classes.insert(classes.begin() + 1, "-mediumres");
    std::vector<std::string> names;
    for (const std::string& format : formats) {
        for (const std::string& deviceClass : classes) {
            // Book 7 in "en" without extras gives 7-ios-en-lowres.zip and 7-ios-en.zip. With webp
            // and medium there are six names, among them 7-en-webp-mediumres.zip.
            names.push_back(fmt::format("{}{}{}.zip", book.id, format, deviceClass));
        }
    }
    return names;
}

void StoreSite::WriteArchives(const std::string& store, int id, const std::vector<std::string>& files) const {
    std::map<std::string, Bytes> members;
    // Members are keyed by file name, so of two files with the same name only the later one stays.
    for (const std::string& file : files) members[Files::NameOf(file)] = Files::Read(file);
    WriteArchives(store, id, members);
}

void StoreSite::WriteArchives(const std::string& store, int id, const std::map<std::string, Bytes>& members) const {
    // Stops before anything is written, so an empty archive never replaces an earlier one.
    if (members.empty()) throw std::invalid_argument(fmt::format("the archives of book {} would be empty", id));
    const Bytes archive = PackZip(members);
    // The same packed bytes go out under every name, so all formats and device classes get equal
    // content. Listed throws for an unknown id before the first file is written.
    for (const std::string& name : ArchiveNames(Listed(id))) Files::Write(store + "/files/" + name, archive);
}

void StoreSite::WriteBookArchives(const std::string& store, int id, const std::string& bookFolder) const {
    namespace fs = std::filesystem;
    std::map<std::string, Bytes> members;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bookFolder)) {
        if (!entry.is_regular_file()) continue;
        // Members keep their path below the book's folder, with forward slashes on every platform,
        // so files of the same name in different subfolders stay apart.
        members[fs::relative(entry.path(), bookFolder).generic_string()] = Files::Read(entry.path().string());
    }
    WriteArchives(store, id, members);
}

}  // namespace BookBuilder
