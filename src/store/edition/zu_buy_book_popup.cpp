/*
 * Shows books to download or open, and can also offer a link that opens only after the parents'
 * gate. The longer `Show` stores the link, the local flag and a chosen book, which `OpenBook`,
 * `IsDownloaded` and `UpdateButtons` then go by. Shipped books count as downloaded and open from
 * the application's folder. The silent download borrows `booksData` for a while and puts the shown
 * books back.
 */
#include "store/edition/zu_buy_book_popup.h"

#include <algorithm>

#include "engine/io/localization.h"
#include "engine/platform/platform.h"
#include "store/analytics.h"
#include "store/content/assets_manager.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_data.h"
#include "store/screens/popups/parents_gate_popup.h"

using BookStore::Analytics::ReportEvent;

ZuBookStore* ZuBuyBookPopup::zuBookStore() const {
    return dynamic_cast<ZuBookStore*>(bookStore.Get());
}

void ZuBuyBookPopup::Show(const std::vector<BookPtr>& books, std::string url, bool local, BookPtr chosen) {
    // All three are stored before `Show(books)`, so that whatever it asks of `IsDownloaded` or
    // `UpdateButtons` is answered for the new books.
    openUrl = std::move(url);
    isLocal = local;
    openBook = std::move(chosen);
    Show(books);
}

void ZuBuyBookPopup::OpenBook() {
    // Taken before `Hide`, so the choice does not depend on what hiding leaves in the popup.
    const BookPtr book = openBook ? openBook : GetMainBook();
    Hide();
    if (!book || !bookStore) return;
    // A book that ships with the application opens from the application's folder; any other as in the plain store,
    // which counts the reading.
    ZuBookStore* store = zuBookStore();
    if (store && (isLocal || ZuBookData::IsLocal(*book))) return store->SwitchToPlayer(book, true);
    bookStore->SwitchToPlayer(book);
}

bool ZuBuyBookPopup::IsDownloaded(const BookPtr& bData) const {
    const BookPtr book = bData ? bData : bookData;
    if (!book) return false;
    // The flag is the shown books'; a waiting book of another set goes by its own record.
    const bool local = (isLocal && DataContainsId(book->id)) || ZuBookData::IsLocal(*book);
    return local || bookStore->assetsManager->IsBookDownloaded(*book);
}

bool ZuBuyBookPopup::IsDownloaded() const {
    if (booksData.empty()) return IsDownloaded(bookData);
    // The flag answers for the whole set without a look at any book. Otherwise a null entry is
    // judged as `bookData`, which the one-book overload puts in its place.
    return isLocal || std::ranges::all_of(booksData, [this](const BookPtr& book) { return IsDownloaded(book); });
}

void ZuBuyBookPopup::OpenCollectionLink() {
    if (openUrl.empty()) {
        if (IsDownloaded()) OpenBook();
        return;
    }
    Report("tap");
    if (!bookStore->parentsGatePopup) return;
    // The link is copied into the callback, so the address opened is the one tapped, even if
    // `openUrl` changes while the gate is up.
    bookStore->parentsGatePopup->Show(Bind(this,
                                           [this, url = openUrl] {
                                               Report("success");
                                               Service<Platform>().OpenUrl(url);
                                           }),
                                      Bind(this, [this] { Report("failed"); }));
}

void ZuBuyBookPopup::UpdateButtons(bool isDownloading, bool isPartiallyDownloaded, const BookPtr& bData) {
    if (!bData) return;
    if (openButton) openButton->SetActive(!openUrl.empty());
    if (downloadAction) downloadAction->SetActive(openUrl.empty());
    if (openUrl.empty()) return BuyBookPopup::UpdateButtons(isDownloading, isPartiallyDownloaded, bData);
    if (downloadText) downloadText->SetText(Translate(isPartiallyDownloaded ? "continue_download" : "download"));
    // Only `progressGo` stays off, whatever `isDownloading` says; the other two are turned on
    // again below.
    for (const Ref<SceneObject>& group : {buttonsGo, progressGo, downloadButton}) {
        if (group) group->SetActive(false);
    }
    if (downloadButton) downloadButton->SetActive(true);
    if (buttonsGo) buttonsGo->SetActive(true);
    if (openText) openText->SetText(Translate("goto"));
}

void ZuBuyBookPopup::SilentDownloadWithBooksData(const std::vector<BookPtr>& bData) {
    const std::vector<BookPtr> shown = booksData;
    // More than two books are grouped by visible collection, with one download for each. Books 1
    // and 2 of one collection and 3 of another make two downloads, the second for all the books of
    // its collection. A book in no visible collection is left out; without a catalogue nothing is
    // downloaded.
    if (bData.size() > 2) {
        const auto catalogue = ZuData::ZuInstance();
        std::vector<BookStore::Structure::CollectionPtr> collections;
        for (const BookPtr& book : bData) {
            const auto collection = catalogue && book ? catalogue->GetVisibleCollectionWithBookID(book->id) : nullptr;
            if (collection && std::ranges::find(collections, collection) == collections.end()) {
                collections.push_back(collection);
            }
        }
        for (const auto& collection : collections) {
            booksData = collection->books;
            std::erase(booksData, nullptr);
            BuyBookPopup::Download();
        }
    } else {
        booksData = bData;
        BuyBookPopup::Download();
    }
    // Put back before the buttons are updated, as they must describe the books on screen.
    booksData = shown;
    if (Object().ActiveInHierarchy()) UpdateButtons();
}

void ZuBuyBookPopup::AfterStart() {
    ShowGroupBanner();
}

void ZuBuyBookPopup::Report(std::string_view status) const {
    ReportEvent("tap_go_to_PN", "status", std::string(status));
}
