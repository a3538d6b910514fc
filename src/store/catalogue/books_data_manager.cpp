/*
 * Keeps groups of related book ids as text and joins them with the catalogue that `Data` has
 * published. The search for the group that holds an id comes first: the real record and the banner
 * are both looked up from its index, and both give up when it is -1. Which banners were handed out
 * is kept in preferences under the books' ids, so it survives a reload of the groups.
 */
#include "store/catalogue/books_data_manager.h"

#include <algorithm>

#include "engine/core/services.h"
#include "foundation/prefs/prefs.h"
#include "store/catalogue/data.h"
#include "store/catalogue/reading.h"

namespace BookStore::Structure {
namespace {

bool Holds(const std::vector<std::string>& group, std::string_view id) {
    return std::ranges::find(group, id) != group.end();
}

std::string BannerKey(const std::string& id) {
    return "book-group-banner-" + id;
}

}  // namespace

BooksDataManager& BooksDataManager::GetInstance() {
    return Service<BooksDataManager>();
}

void BooksDataManager::LoadData(const List& data) {
    if (!data) return;
    std::vector<std::vector<std::string>> groups;
    for (const Value& entry : data) {
        std::vector<std::string>& group = groups.emplace_back();
        // `ToText` makes 12 and "12" the same text, which the lookups rely on when they compare
        // against `std::to_string`.
        for (const Value& id : entry.As<List>("booksDataManager")) group.push_back(ToText(id));
    }
    // Moved in last, so an entry that throws above leaves the old groups whole.
    books = std::move(groups);
}

int BooksDataManager::GetArrayIndexWithBook(std::string_view id) const {
    const auto found = std::ranges::find_if(books, [id](const auto& group) { return Holds(group, id); });
    return found == books.end() ? -1 : static_cast<int>(found - books.begin());
}

bool BooksDataManager::BookContainsInData(std::string_view bookID) {
    return Data::Instance() && Data::Instance()->GetBookWithID(bookID);
}

BookPtr BooksDataManager::GetBookDataWithID(int id) {
    return Data::Instance() ? Data::Instance()->GetBookWithID(std::to_string(id)) : nullptr;
}

BookPtr BooksDataManager::GetRealBookData(std::string_view id) const {
    const int group = GetArrayIndexWithBook(id);
    if (group < 0 || !Data::Instance()) return nullptr;
    // The order of the catalogue decides, not that of the group: for the group {7, 3}, asking for
    // 7 returns book 3 if the catalogue lists it first.
    for (const Language& language : Data::Instance()->languages) {
        for (const BookPtr& book : language.allBooks) {
            if (Holds(books[group], std::to_string(book->id))) return book;
        }
    }
    return nullptr;
}

int BooksDataManager::GetNeededBookGroupBanner(int id) const {
    const std::string self = std::to_string(id);
    const int group = GetArrayIndexWithBook(self);
    if (group < 0) return -1;
    for (const std::string& member : books[group]) {
        // Members that the catalogue lacks are skipped unmarked, so they can still be offered once
        // it has them.
        if (member == self || !BookContainsInData(member)) continue;
        const bool handedOut = Prefs::Get(BannerKey(member), false);
        Prefs::Set(BannerKey(member), true);
        // The asking book is marked too, so it is not offered in return. In a fresh group {1, 2,
        // 3}, asking for 1 gives 2, then 3, then -1, and asking for 2 afterwards gives -1 at once.
        Prefs::Set(BannerKey(self), true);
        if (!handedOut) return ParseNumber<int>(member).value_or(-1);
    }
    return -1;
}

}  // namespace BookStore::Structure
