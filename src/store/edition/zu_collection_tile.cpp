/*
 * Decides what a tap on a book or collection tile does: play at once, or show the detail popup for
 * the whole collection. The tile and the collection both count a book that ships with the
 * application as downloaded, and ask the base class or the assets manager about the rest. Taps end
 * in `OpenOrDetail` or `ShowDetail`, which reach the player and the popup through the edition's
 * hub.
 */
#include "store/edition/zu_collection_tile.h"

#include <algorithm>

#include "store/edition/zu_assets_manager.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_buy_book_popup.h"
#include "store/edition/zu_data.h"

using BookStore::Structure::BookPtr;

void ZuBook::AddCover() {
    if (coverImage) coverImage->Object().AddComponent<ZuCover>().book = this;
}

void ZuBook::UpdateDownloadProgress(bool visible, float progress) {
    ShowBar(visible, progress);
    if (downloadGo) downloadGo->SetActive(!IsDownloaded());
    UpdateLabel();
}

// A check installed in `isDownloaded` decides alone; `isLocal` and the base class count only
// without one.
bool ZuBook::IsDownloaded() const {
    if (isDownloaded) return isDownloaded();
    return isLocal || Book::IsDownloaded();
}

bool ZuBook::IsAnyVersionDownloaded() const {
    if (isAnyVersionDownloaded) return isAnyVersionDownloaded();
    return isLocal || Book::IsAnyVersionDownloaded();
}

ZuBookStore* ZuZuCollection::zuBookStore() const {
    return dynamic_cast<ZuBookStore*>(bookStore.Get());
}

std::string ZuZuCollection::OpenUrl() const {
    return collectionData ? ::ZuCollection::OpenUrl(*collectionData) : "";
}

// The first book speaks for the whole tile, which has a single `isLocal` flag.
void ZuZuCollection::Init(const BookStore::Structure::CollectionPtr& data) {
    BookStore::UI::ZuCollection::Init(data);
    if (auto* tile = dynamic_cast<ZuBook*>(book.Get()); tile && BookAt(0))
        tile->isLocal = ZuBookData::IsLocal(*BookAt(0));
}

// True for no data or an empty list, false as soon as one entry is null. `check` is not run for
// shipped books: with one shipped and two fetched books the answer is true, with one of those two
// missing it is false.
template <class Check>
bool ZuZuCollection::AllBooks(Check check) const {
    if (!collectionData) return true;
    return std::ranges::all_of(collectionData->books, [&](const BookPtr& each) {
        return each && (ZuBookData::IsLocal(*each) || check(*each));
    });
}

bool ZuZuCollection::IsDownloaded() const {
    return AllBooks([this](const auto& each) { return bookStore->assetsManager->IsBookDownloaded(each); });
}

bool ZuZuCollection::IsAnyVersionDownloaded() const {
    return AllBooks([this](const auto& each) { return bookStore->assetsManager->IsAnyVersionBookDownloaded(each); });
}

// The "new" mark is kept on the first book, so it is cleared there whichever book was tapped.
void ZuZuCollection::OpenBook(const BookPtr& bookData) {
    if (!bookData || !bookStore || bookStore->isDeletingBook()) return;
    const BookPtr first = BookAt(0);
    if (first && first->IsNew()) {
        first->SetIsNew(false);
        UpdateBooksLabel();
    }
    OpenOrDetail(bookData, nullptr);
}

// With two or more books the second is the game, and is also what the popup will open. A lone book
// goes to the popup even when it is downloaded.
void ZuZuCollection::PlayGame() {
    Report("games");
    if (const BookPtr second = BookAt(1)) return OpenOrDetail(second, second);
    if (const BookPtr only = BookAt(0)) ShowDetail(only, nullptr);
}

void ZuZuCollection::OpenOrDetail(const BookPtr& book, const BookPtr& openBook) {
    ZuBookStore* store = zuBookStore();
    if (store && OpenUrl().empty() && IsDownloaded()) return store->SwitchToPlayer(book, ZuBookData::IsLocal(*book));
    ShowDetail(book, openBook);
}

void ZuZuCollection::ShowDetail(const BookPtr& book, const BookPtr& openBook) {
    ZuBookStore* store = zuBookStore();
    ZuBuyBookPopup* popup = store ? store->zuBuyBookPopup() : nullptr;
    if (popup && collectionData) popup->Show(collectionData->books, OpenUrl(), ZuBookData::IsLocal(*book), openBook);
}
