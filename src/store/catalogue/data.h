#pragma once

#include "engine/core/bytes.h"
#include "store/catalogue/language.h"

namespace BookStore::Structure {

class Data;
using DataPtr = std::shared_ptr<const Data>;

/// The root of the catalogue "data.bor".
class Data {
public:
    virtual ~Data() = default;

    /// Null, with a log line that says why, for bytes that hold no catalogue; nothing else changes then. Ids resolve
    /// to the first record read for them in this run, until `ClearBooksDictionary`.
    static DataPtr Parse(ByteView bytes);
    static void ClearBooksDictionary();
    /// The catalogue that was parsed last, or null.
    static DataPtr Instance();

    /// While set, catalogues are read with every book on the main shelf.
    static bool ShowAllBooks();
    static void SetShowAllBooks(bool value);

    /// The language that the store is in; null when the catalogue lacks it.
    const Language* CurrentLangData() const;
    BookPtr GetBookWithID(std::string_view bookID) const;
    CollectionPtr GetCollectionWithID(std::string_view collectionID) const;

    /// In the order of the file.
    std::vector<Language> languages;
    std::vector<std::string> imageResources;
    std::vector<CrossPromoPtr> crossPromo;
    /// Pairs of a book's id and the id that it had before.
    std::vector<std::pair<std::string, std::string>> booksDataMigrate;

protected:
    /// Fills `root` from `bytes`, and publishes it if they are a catalogue. Only then is `known` added to.
    static bool Install(const std::shared_ptr<Data>& root, ByteView bytes, BooksById& known);
    virtual Language ReadLanguage(const Table& data, std::string locale, BooksById& known);

private:
    void Read(const Table& data, BooksById& known);
};

}  // namespace BookStore::Structure
