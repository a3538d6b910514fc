/*
 * Holds what is to be deleted, either one book or a set, until the parents confirm. Each Show
 * fills one field and empties the other, so an earlier question cannot leak into the next.
 */
#include "store/screens/shelves/delete_book_popup.h"

#include "store/book_store.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_books.h"
#include "store/screens/shelves/books.h"
#include "store/screens/terms.h"

namespace BookStore {

void DeleteBookPopup::Show(const Structure::BookPtr& book) {
    if (!book) return;
    bookData = book;
    booksData.clear();
    AskAbout(*book);
}

void DeleteBookPopup::Show(const std::vector<Structure::BookPtr>& books) {
    // The first book must exist because the question uses its title.
    if (books.empty() || !books.front()) return;
    booksData = books;
    bookData = nullptr;
    AskAbout(*books.front());
}

void DeleteBookPopup::AskAbout(const Structure::Book& named) {
    if (text) text->SetText(FormatTerm("not_enough_free_mem", named.title));
    Show();
}

void DeleteBookPopup::DeleteBookData() {
    std::vector<Structure::BookPtr> doomed = booksData.empty() ? std::vector{bookData} : booksData;
    for (const Structure::BookPtr& book : doomed) {
        if (book) bookStore->assetsManager->DeleteBook(book);
    }
    // The labels are refreshed after all deletions, so that both shelves' badges show the final
    // state.
    if (bookStore->zuBooks) bookStore->zuBooks->UpdateBooksLabel();
    if (bookStore->books) bookStore->books->UpdateBooksLabel();
    bookData = nullptr;
    booksData.clear();
    Hide();
}

}  // namespace BookStore
