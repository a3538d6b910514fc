#pragma once

#include "store/catalogue/records.h"

namespace BookStore::Structure {

/// The catalogue's groups of related books, and their one-time banners.
class BooksDataManager {
public:
    static BooksDataManager& GetInstance();

    /// Replaces the groups; a null list keeps them. So does a malformed one, which throws `DataError`.
    void LoadData(const List& data);

    /// The first group that holds the book, or -1.
    int GetArrayIndexWithBook(std::string_view id) const;
    static bool BookContainsInData(std::string_view bookID);
    static BookPtr GetBookDataWithID(int id);
    /// The catalogue's first book of the group that holds `id`.
    BookPtr GetRealBookData(std::string_view id) const;
    /// Hands out the other members of the book's group, each once in the life of the installation; then -1.
    int GetNeededBookGroupBanner(int id) const;

private:
    std::vector<std::vector<std::string>> books;
};

}  // namespace BookStore::Structure
