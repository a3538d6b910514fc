/*
 * Runs one shelf tile: opening and deleting its book, its label and badges, its download bar and
 * its cover picture. The actions and queries first use the callback that a collection may have
 * lent the tile, and only without one do they turn to the store with bookData. OnWake puts a Cover
 * on the picture, which sends taps to OpenBook and long presses towards the store's delete mode.
 * OnStart reads bookData and bookStore, so both must be set before it runs.
 */
#include "store/screens/shelves/book.h"

#include "engine/io/localization.h"
#include "store/book_store.h"
#include "store/content/assets_manager.h"
#include "store/screens/detail/buy_book_popup.h"
#include "store/screens/popups/parents_gate_popup.h"
#include "store/screens/shelves/delete_book_popup.h"
#include "store/screens/text_case.h"
#include "tween/tween.h"

namespace BookStore::UI {

// Taps are ignored in delete mode. The "new" mark is cleared before the label is redrawn, so a
// book that is also updated changes to "updated" at once.
void Book::OpenBook() {
    if (bookStore && bookStore->isDeletingBook()) return;
    if (bookData && bookData->IsNew()) {
        bookData->SetIsNew(false);
        UpdateLabel();
    }
    if (onOpenBook) return onOpenBook();
    if (bookStore && bookStore->buyBookPopup) bookStore->buyBookPopup->Show(bookData);
}

void Book::DeleteBook() {
    if (onDeleteBook) return onDeleteBook();
    if (bookStore && bookStore->deleteBookPopup) bookStore->deleteBookPopup->Show(bookData);
}

bool Book::CanDelete() const {
    if (canDelete) return canDelete();
    return bookData && bookStore && bookStore->assetsManager->CanDeleteBook(*bookData);
}

bool Book::IsDownloaded() const {
    if (isDownloaded) return isDownloaded();
    return bookData && bookStore && bookStore->assetsManager->IsBookDownloaded(*bookData);
}

bool Book::IsAnyVersionDownloaded() const {
    if (isAnyVersionDownloaded) return isAnyVersionDownloaded();
    return bookData && bookStore && bookStore->assetsManager->IsAnyVersionBookDownloaded(*bookData);
}

// UpdateLabel returns early without bookData, so the download badge is set here first. With data
// it is set again there, this time minding the delete mode.
void Book::UpdateDownloadProgress(bool visible, float progress) {
    ShowBar(visible, progress);
    if (downloadGo) downloadGo->SetActive(!IsDownloaded());
    UpdateLabel();
}

void Book::ShowBar(bool visible, float progress) {
    if (downloadProgressBar) downloadProgressBar->SetActive(visible);
    // Progress is a fraction of the parent's width: 0.4 puts the fill's right edge at 40 percent.
    // The vertical anchor is kept.
    if (downloadProgress) downloadProgress->SetAnchorMax({progress, downloadProgress->AnchorMax().y});
}

void Book::UpdateLabel() {
    if (!bookData) return;
    const bool isNew = bookData->IsNew(), updated = bookData->IsUpdated();
    if (labelBar) labelBar->Object().SetActive(isNew || updated);
    // "New" wins when both marks are set. A hidden label keeps its last colour and text.
    if (labelBar && (isNew || updated)) labelBar->SetColor(isNew ? NEW_COLOR : UPDATED_COLOR);
    if (labelText && (isNew || updated)) labelText->SetText(TextCase::ToUpper(Translate(isNew ? "new" : "updated")));
    // The mode alone is not enough: a book that cannot be deleted keeps its ordinary badges while
    // the others show the delete one.
    const bool deleting = bookStore && bookStore->isDeletingBook() && CanDelete();
    const bool downloaded = IsDownloaded();
    if (deleteGo) deleteGo->SetActive(deleting);
    if (downloadGo) downloadGo->SetActive(!deleting && !downloaded);
    if (updatedGo) updatedGo->SetActive(updated && downloaded && !deleting);
}

// Orders below 1 mean "not ordered" and go after the ordered books, by listing order. Orders 2, 0
// and 1 come out as 1, 2, 0. A tile never stands before itself, which the standard sorts require.
bool Book::CompareBooksOrder(const Book& left, const Book& right) {
    const int l = left.bookData ? left.bookData->order : 0, r = right.bookData ? right.bookData->order : 0;
    const bool leftOrdered = l >= 1, rightOrdered = r >= 1;
    if (leftOrdered != rightOrdered) return leftOrdered;
    if (leftOrdered && l != r) return l < r;
    return left.listingOrder < right.listingOrder;
}

void Book::OnWake() {
    AddCover();
}

void Book::AddCover() {
    if (coverImage) coverImage->Object().AddComponent<Cover>().book = this;
}

void Book::OnStart() {
    if (!bookData) return;
    if (titleText) titleText->SetText(bookData->title);
    if (bookStore && bookStore->assetsManager) {
        const std::string file =
            bookStore->PicturePath("covers/" + bookData->language, std::to_string(bookData->id), ".jpg");
        bookStore->assetsManager->LoadTexture(file, bookData->imagesVersion, Bind(this, &Book::CoverArrived));
    }
    UpdateLabel();
}

// A failed load leaves the title standing in for the picture.
void Book::CoverArrived(TexturePtr picture) {
    if (!picture) return;
    cover = std::move(picture);
    if (coverImage) coverImage->SetTexture(cover);
    if (titleText) titleText->Object().SetActive(false);
}

void Book::OnDestroy() {
    cover = nullptr;
}

void Cover::OnPointerDown(const Ui::PointerEvent&) {
    // Stopping the old timer first means that a second press cannot leave two long-tap timers
    // running.
    tween.Stop();
    tween = Tween::Delay(LONG_TAP_DURATION, Bind(this, &Cover::LongTap)).RealTime().Start(this);
}

void Cover::OnPointerUp(const Ui::PointerEvent&) {
    tween.Stop();
}

void Cover::OnPointerExit(const Ui::PointerEvent&) {
    tween.Stop();
}

void Cover::OnPointerClick(const Ui::PointerEvent&) {
    if (book) book->OpenBook();
}

// The mode is not entered here: ShowDeleteMenu is handed to the parents' gate to call.
void Cover::LongTap() {
    const Ref<BookStore> store = book ? book->bookStore : nullptr;
    if (!store || store->isDeletingBook() || !store->parentsGatePopup) return;
    store->parentsGatePopup->Show(Bind(store.Get(), &BookStore::ShowDeleteMenu), nullptr);
}

}  // namespace BookStore::UI
