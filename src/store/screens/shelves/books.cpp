/*
 * Builds and maintains the main shelf. UpdateBooks throws away the old tiles and planks, makes a
 * tile for each main book and a hidden one for each usable collection, lays the planks and sorts.
 * Collection tiles are in both books and otherBooks, so sorting and label updates treat them like
 * the rest, while Search can tell them apart. A rebuild switches the grid's animation off; a
 * search or an animated reorder switches it on.
 */
#include "store/screens/shelves/books.h"

#include <algorithm>

#include "foundation/scene/scenelet_extensions.h"
#include "store/book_store.h"
#include "store/common.h"
#include "store/edition/zu_books.h"
#include "store/preferences.h"
#include "store/screens/shelves/placing.h"
#include "store/screens/text_case.h"

namespace BookStore::UI {
namespace {

void DestroyChildren(const Ref<SceneObject>& parent) {
    if (!parent) return;
    for (const Ref<SceneObject>& child : parent->Children()) child->Destroy();
}

}  // namespace

void Books::UpdateBooks() {
    SetAnimate(false);
    DestroyChildren(shelvesContainer);
    DestroyChildren(booksContainer);
    books.clear();
    otherBooks.clear();
    const Structure::Data* catalogue = bookStore ? bookStore->data.get() : nullptr;
    const Structure::Language* language = catalogue ? catalogue->CurrentLangData() : nullptr;
    if (!language || !booksContainer) return;

    // The count is taken before the tile is added, so listing orders run 0, 1, 2 and so on. After
    // 12 main books the first collection gets 12 and the next 13.
    for (const Structure::BookPtr& book : language->mainBooks) MakeTile(book, std::ssize(books));
    const int mainCount = std::ssize(books);
    for (const Structure::CollectionPtr& collection : language->collections) {
        if (!collection->visible || !collection->available || collection->books.empty()) continue;
        const Structure::BookPtr& first = collection->books.front();
        if (!first) continue;
        // The collection's first book lends the tile its cover and title, and its id is what the
        // callbacks pass on.
        Book& tile = MakeTile(first, mainCount + std::ssize(otherBooks));
        otherBooks.emplace_back(tile);
        tile.Object().SetActive(false);
        const int id = first->id;
        const Ref<ZuBooks> shelf = bookStore->zuBooks;
        tile.onOpenBook = Unowned([shelf, id] {
            if (shelf) shelf->OpenBookById(id);
        });
        tile.onDeleteBook = Unowned([shelf, id] {
            if (shelf) shelf->DeleteBookById(id);
        });
    }
    // Hidden collection tiles count too. The division rounds down: 12 children give 12 / 5 + 3 = 5
    // planks.
    const int shelves = booksContainer->ChildCount() / BOOKS_PER_SHELF + SPARE_SHELVES;
    for (int i = 0; shelfTemplate && shelvesContainer && i < shelves; ++i)
        InstantiateAtOrigin(shelfTemplate, *shelvesContainer);
    UpdateBooksOrder(false);
    // The new tiles start in the state of an empty search: main books shown, collections hidden.
    if (searchField) searchField->SetText("");
}

// The returned reference is to the tile itself and not to its entry in books, so it stays valid
// when the vector grows.
Book& Books::MakeTile(const Structure::BookPtr& book, int listingOrder) {
    Book& tile = InstantiateAtOrigin(bookTemplate, *booksContainer);
    tile.bookData = book;
    tile.bookStore = bookStore;
    tile.listingOrder = listingOrder;
    books.emplace_back(tile);
    return tile;
}

void Books::UpdateBooksOrder(bool animate) {
    // Tiles that are gone must leave first, since the comparison below dereferences each entry.
    std::erase_if(books, [](const Ref<Book>& tile) { return !tile; });
    if (books.empty()) return;
    if (animate) SetAnimate(true);
    std::ranges::stable_sort(books,
                             [](const Ref<Book>& l, const Ref<Book>& r) { return Book::CompareBooksOrder(*l, *r); });
    // Going from the last tile to the first, each one is placed in front of those already set and
    // does not shift them.
    for (int i = std::ssize(books) - 1; i >= 0; --i) {
        books[i]->Object().SetSiblingIndex(i);
        books[i]->UpdateLabel();
    }
}

// The comparison is swapped on purpose: it looks for a neighbour on the right that belongs before
// the one on its left. Equal tiles do not count, so a sorted shelf is neither moved nor animated.
void Books::UpdateBooksOrderIfNeed() {
    const auto outOfOrder = std::ranges::adjacent_find(
        books, [](const Ref<Book>& l, const Ref<Book>& r) { return l && r && Book::CompareBooksOrder(*r, *l); });
    if (outOfOrder != books.end()) UpdateBooksOrder(true);
}

void Books::UpdateBooksLabel() {
    for (auto tile = books.rbegin(); tile != books.rend(); ++tile) {
        if (*tile) (*tile)->UpdateLabel();
    }
}

void Books::Search() {
    if (books.empty() || !searchField) return;
    SetAnimate(true);
    const std::string query = TextCase::ToLower(Common::Trimmed(searchField->GetText()));
    for (const Ref<Book>& tile : books) {
        if (!tile || !tile->bookData) continue;
        const bool collection = std::ranges::find(otherBooks, tile.Get(), &Ref<Book>::Get) != otherBooks.end();
        const bool matches = TextCase::ToLower(tile->bookData->title).find(query) != std::string::npos;
        // An empty query is found in every title, so it shows all main books and must hide the
        // collections explicitly.
        tile->Object().SetActive(matches && !(collection && query.empty()));
    }
}

void Books::SetAnimate(bool value) {
    if (booksGridLayout) booksGridLayout->animate = value;
}

}  // namespace BookStore::UI
