/*
 * Turns the bytes of a catalogue into a tree of records and publishes it for the rest of the
 * store. Control runs from `Parse` through `Install`, which decodes, to `Read`, which fills the
 * root language by language; a `DataError` on the way is caught in `Install` and leaves the
 * published catalogue in place. One shared service holds that catalogue, the records known by id
 * and the show-all flag, so a later parse resolves ids to records of earlier ones. The lookups go
 * through the languages in file order and return the first match.
 */
#include "store/catalogue/data.h"

#include <algorithm>

#include "foundation/codecs/bor.h"
#include "foundation/values/data_error.h"
#include "store/catalogue/books_data_manager.h"
#include "store/catalogue/reading.h"
#include "store/preferences.h"

namespace BookStore::Structure {
namespace {

// The dictionary grows with each catalogue accepted through `Parse`, and keeps its records alive
// after their catalogue has been replaced.
struct Shared {
    DataPtr instance;
    BooksById booksDictionary;
    bool showAllBooks = false;
};

}  // namespace

DataPtr Data::Parse(ByteView bytes) {
    const auto root = std::make_shared<Data>();
    return Install(root, bytes, Service<Shared>().booksDictionary) ? root : nullptr;
}

bool Data::Install(const std::shared_ptr<Data>& root, ByteView bytes, BooksById& known) {
    try {
        const auto data = BOR::Decode(bytes).As<Table>();
        // Reading extends a copy, so a catalogue that is rejected halfway leaves none of its books
        // in `known`.
        BooksById extended = known;
        root->Read(data, extended);
        // This comes after `Read` because it replaces the groups for good: if the languages were
        // found bad afterwards, nothing would bring the old groups back.
        BooksDataManager::GetInstance().LoadData(data.Get("booksDataManager", List()));
        known = std::move(extended);
    } catch (const DataError& error) {
        Log::Warning("The catalogue was rejected: {}", error.what());
        return false;
    }
    Service<Shared>().instance = root;
    return true;
}

void Data::Read(const Table& data, BooksById& known) {
    const auto languageTables = data.Get<Table>("languages");
    if (!languageTables) throw DataError("it has no \"languages\"");
    // The promos must be read before the languages, as `ReadLanguage` hands them to each language
    // to pick from.
    for (const Value& entry : data.Get("cross-promo", List())) {
        crossPromo.push_back(std::make_shared<CrossPromo>(entry.As<Table>()));
    }
    for (const auto& [key, value] : languageTables) {
        const auto locale = key.As<std::string>();
        languages.push_back(ReadLanguage(value.As<Table>(locale), locale, known));
    }
    for (const Value& name : data.Get("resources", List())) {
        if (name.Is<std::string>()) imageResources.emplace_back(name.Text());
    }
    for (const auto& [id, oldId] : data.Get("booksDataMigrate", Table())) {
        booksDataMigrate.emplace_back(ToText(id), ToText(oldId));
    }
}

// A derived root can override this to read its books as other record classes. The result is
// returned by value, so members added in a subclass of `Language` would be cut off.
Language Data::ReadLanguage(const Table& data, std::string locale, BooksById& known) {
    return {data, std::move(locale), known, crossPromo};
}

void Data::ClearBooksDictionary() {
    // Catalogues in use keep their records through shared pointers; what changes is that the next
    // parse resolves ids afresh.
    Service<Shared>().booksDictionary.clear();
}

DataPtr Data::Instance() {
    return Service<Shared>().instance;
}

bool Data::ShowAllBooks() {
    return Service<Shared>().showAllBooks;
}

void Data::SetShowAllBooks(bool value) {
    Service<Shared>().showAllBooks = value;
}

const Language* Data::CurrentLangData() const {
    const auto found = std::ranges::find(languages, Preferences::Language(), &Language::language);
    // The pointer leads into `languages`, so the caller must hold on to this catalogue while using
    // it.
    return found == languages.end() ? nullptr : &*found;
}

BookPtr Data::GetBookWithID(std::string_view bookID) const {
    const auto id = ParseNumber<int>(bookID);
    // Only the plain spelling of a number matches: "007" parses as 7 but prints as "7", so it
    // finds no book.
    if (!id || std::to_string(*id) != bookID) return nullptr;
    for (const Language& language : languages) {
        const auto found = std::ranges::find(language.allBooks, *id, &Book::id);
        if (found != language.allBooks.end()) return *found;
    }
    return nullptr;
}

CollectionPtr Data::GetCollectionWithID(std::string_view collectionID) const {
    // An empty id would otherwise match a collection whose own id is empty.
    if (collectionID.empty()) return nullptr;
    for (const Language& language : languages) {
        const auto found = std::ranges::find(language.collections, collectionID, &Collection::id);
        if (found != language.collections.end()) return *found;
    }
    return nullptr;
}

}  // namespace BookStore::Structure
