#pragma once

#include "store/catalogue/records.h"

namespace BookStore::Structure {

/// What the catalogue offers in one language.
struct Language {
    /// Adds its books to `known`, through which it resolves ids: so an id may name a book of a language read earlier.
    Language(const Table& data, std::string locale, BooksById& known, const std::vector<CrossPromoPtr>& allPromos);

    /// Reads `allBooks` and `collections` as records of these classes.
    template <class BookRecord, class CollectionRecord>
    void ReadBooks(const Table& data, BooksById& known) {
        allBooks.clear();
        collections.clear();
        for (const Value& entry : data.Get("books", List())) {
            const BookPtr& book = allBooks.emplace_back(std::make_shared<BookRecord>(entry.As<Table>(), language));
            known.try_emplace(book->id, book);
        }
        for (const Value& entry : data.Get("collections", List())) {
            collections.push_back(std::make_shared<CollectionRecord>(entry.As<Table>(), language, known));
        }
    }

    std::string language;
    std::vector<BookPtr> allBooks, mainBooks;
    std::vector<CollectionPtr> collections;
    std::vector<Task> tasks;
    /// In display order. An id that names no record leaves a null entry.
    std::vector<CrossPromoPtr> crossPromo;

private:
    void ReadMainBooks(const List& ids, const BooksById& known);
    void ReadCrossPromo(const List& ids, const std::vector<CrossPromoPtr>& allPromos);
};

}  // namespace BookStore::Structure
