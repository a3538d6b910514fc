/*
 * Reads the catalogue into the edition's own book and collection records, which add a shipped flag
 * and a page link. The rest of the store holds them as the base types, so the static `IsLocal` and
 * `OpenUrl` recover the extra fields by a dynamic cast and give false or an empty string for plain
 * records.
 */
#include "store/edition/zu_data.h"

#include "engine/core/services.h"

using namespace BookStore::Structure;

namespace {

struct EditionBooks {
    BooksById booksDictionary;
};

std::string FirstOpenUrl(const Language& language) {
    for (const CollectionPtr& collection : language.collections) {
        if (std::string url = ZuCollection::OpenUrl(*collection); !url.empty()) return url;
    }
    return {};
}

}  // namespace

ZuBookData::ZuBookData(const Table& data, std::string language)
    : Book(data, std::move(language)), syncId(data.Get("sync_id", "")), isLocal(data.Get("local", false)) {}

bool ZuBookData::IsLocal(const Book& book) {
    const auto* record = dynamic_cast<const ZuBookData*>(&book);
    return record && record->isLocal;
}

ZuCollection::ZuCollection(const Table& data, std::string language, const BooksById& known)
    : Collection(data, std::move(language), known), openUrl(data.Get<std::string>("openUrl")) {}

std::string ZuCollection::OpenUrl(const Collection& collection) {
    const auto* record = dynamic_cast<const ZuCollection*>(&collection);
    return record ? record->openUrl : "";
}

ZuLanguage::ZuLanguage(Language plain, const Table& data, BooksById& known) : Language(std::move(plain)) {
    ReadBooks<ZuBookData, ZuCollection>(data, known);
}

// Returns null when the bytes cannot be installed; the shared dictionary has been emptied by then
// all the same.
std::shared_ptr<const ZuData> ZuData::ZuParse(ByteView bytes) {
    // Each copy's collections hold its own books: a record kept from an earlier copy would carry that copy's version,
    // and a book fetched through it would be stored as a version the shelf no longer lists.
    BooksById& known = Service<EditionBooks>().booksDictionary;
    known.clear();
    const auto root = std::make_shared<ZuData>();
    if (!Install(root, bytes, known)) return nullptr;
    ClearBooksDictionary();
    return root;
}

std::shared_ptr<const ZuData> ZuData::ZuInstance() {
    return std::dynamic_pointer_cast<const ZuData>(Instance());
}

// The base reading gets `plainBooks`, so its plain records stay out of `known`, from which the
// edition's collections take their books. `ZuLanguage` adds no fields, so returning it as a
// `Language` loses nothing.
Language ZuData::ReadLanguage(const Table& data, std::string locale, BooksById& known) {
    return ZuLanguage(Data::ReadLanguage(data, std::move(locale), plainBooks), data, known);
}

// Searches the languages in order, not just the current one; a hidden collection holding the book
// is passed over.
CollectionPtr ZuData::GetVisibleCollectionWithBookID(int id) const {
    for (const Language& language : languages) {
        for (const CollectionPtr& collection : language.collections) {
            for (const BookPtr& book : collection->books) {
                if (collection->visible && book && book->id == id) return collection;
            }
        }
    }
    return nullptr;
}

// If the current language has no link and `languages[0]` has none either, the first link in
// `languages[1]` is returned.
std::string ZuData::GetFirstOpenUrl() const {
    std::string url = CurrentLangData() ? FirstOpenUrl(*CurrentLangData()) : "";
    for (size_t i = 0; url.empty() && i < languages.size(); ++i) url = FirstOpenUrl(languages[i]);
    return url;
}
