#pragma once

#include "store/catalogue/data.h"

struct ZuBookData final : BookStore::Structure::Book {
    ZuBookData(const Table& data, std::string language);

    /// False for a record that is not the edition's.
    static bool IsLocal(const BookStore::Structure::Book& book);

    std::string syncId;
    /// The book ships with the application.
    bool isLocal;
};

struct ZuCollection final : BookStore::Structure::Collection {
    ZuCollection(const Table& data, std::string language, const BookStore::Structure::BooksById& known);

    /// Empty for a record that is not the edition's.
    static std::string OpenUrl(const BookStore::Structure::Collection& collection);

    std::string openUrl;
};

/// A language whose `allBooks` and `collections` are the edition's records. Its main shelf keeps the plain ones.
struct ZuLanguage : BookStore::Structure::Language {
    ZuLanguage(Language plain, const Table& data, BookStore::Structure::BooksById& known);
};

/// The edition's reading of the catalogue. A collection holds the first record of each of its books in the same copy.
class ZuData final : public BookStore::Structure::Data {
public:
    static std::shared_ptr<const ZuData> ZuParse(ByteView bytes);
    /// `Instance()`, when that is the edition's.
    static std::shared_ptr<const ZuData> ZuInstance();

    BookStore::Structure::CollectionPtr GetVisibleCollectionWithBookID(int id) const;
    /// The first link among the collections of the current language, else of the others; empty when there is none.
    std::string GetFirstOpenUrl() const;

private:
    BookStore::Structure::Language ReadLanguage(const Table& data, std::string locale,
                                                BookStore::Structure::BooksById& known) override;

    BookStore::Structure::BooksById plainBooks;
};
