/*
 * Builds the catalogue's records from their tables and gives access to what the device remembers
 * of a book. The fields are filled in the constructors, while the new flag, the versions and the
 * reads count go to preferences on each call, under a prefix and the book's id. That is why the
 * setters are const, and why two records with the same id share this state. Reads counts live in
 * `booksPrefs`, apart from the other two.
 */
#include "store/catalogue/records.h"

#include "store/catalogue/reading.h"
#include "store/preferences.h"

namespace BookStore::Structure {
namespace {

constexpr std::string_view IS_NEW = "is-new-", BOOK_VERSION = "book-version-", READS_COUNT = "reads-count-";

std::string Key(std::string_view prefix, int id) {
    return fmt::format("{}{}", prefix, id);
}

}  // namespace

Book::Book(const Table& data, std::string language)
    : keywords(data.Get<std::string>("keywords")),
      order(keywords == "top" ? data.GetInt("order") : 0),
      version(data.GetInt("version")),
      imagesVersion(data.GetInt("images_version")),
      screensCount(data.GetInt("screens_count")),
      id(data.GetInt("id")),
      title(data.Get<std::string>("title")),
      language(std::move(language)) {
    for (const auto& [name, files] : data.Get("builds", Table())) {
        std::vector<std::string>& build = builds[name.Or("")];
        for (const Value& file : files.Or(List())) {
            const std::string& fileName = build.emplace_back(file.Text());
            // One matching file name in any build sets the flag for the whole book.
            isWebP |= fileName.find("webp") != fileName.npos;
            hasMedium |= fileName.find("medium") != fileName.npos;
        }
    }
}

bool Book::IsNew() const {
    // A book counts as new until something is stored for it.
    return Prefs::Get(Key(IS_NEW, id), true);
}

void Book::SetIsNew(bool value) const {
    Prefs::Set(Key(IS_NEW, id), value);
}

int Book::DownloadedVersion() const {
    return Prefs::Get(Key(BOOK_VERSION, id), -1);
}

void Book::SetDownloadedVersion(int value) const {
    Prefs::Set(Key(BOOK_VERSION, id), value);
}

bool Book::IsUpdated() const {
    // The default is the book's own version, so a book never downloaded is not reported as
    // updated. With version 3 in the catalogue, a stored 2 gives true, and a stored 3 or nothing
    // gives false.
    return Prefs::Get(Key(BOOK_VERSION, id), version) != version;
}

int Book::ReadsCount() const {
    return Preferences::Instance()->booksPrefs.Get(Key(READS_COUNT, id), 0);
}

void Book::SetReadsCount(int value) const {
    Preferences::Instance()->booksPrefs.Set(Key(READS_COUNT, id), value);
}

Collection::Collection(const Table& data, std::string language, const BooksById& known)
    : id(data.Get<std::string>("id")),
      title(data.Get("title", "")),
      language(std::move(language)),
      visible(data.Get("visible", false)),
      available(data.Get("available", true)),
      imageName(data.Get("image", "")),
      imageVersion(data.Get("imageVersion", 1)) {
    for (const Value& bookId : data.Get("books", List())) {
        const auto found = known.find(ToBookId(bookId));
        // The null keeps the later books at their places, so users of `books` must check each
        // entry. An id that is no number throws instead.
        books.push_back(found == known.end() ? nullptr : found->second);
    }
}

std::string Collection::Image() const {
    // An image named in the catalogue wins even for a collection that is not available; the id
    // serves as the name when there is none.
    if (!imageName.empty()) return imageName;
    return available ? id : "comingsoon/banner";
}

CrossPromo::CrossPromo(const Table& data)
    : id(data.Get<std::string>("id")),
      url(data.Get<std::string>("url")),
      image(data.Get<std::string>("image")),
      imageVersion(data.GetInt("imageVersion", 1)),
      visible(data.Get("visible", false)) {}

Task::Task(const Table& data)
    : id(data.Get<std::string>("id")),
      title(data.Get<std::string>("title")),
      description(data.Get<std::string>("description")),
      url(data.Get<std::string>("url")),
      image(data.Get<std::string>("image")) {}

}  // namespace BookStore::Structure
