// The download controller's half of the detail popup.

#include <algorithm>

#include "engine/io/localization.h"
#include "store/account/account_manager.h"
#include "store/book_store.h"
#include "store/catalogue/books_data_manager.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "store/saving.h"
#include "store/screens/detail/buy_book_popup.h"
#include "store/screens/popups/alert_popup.h"
#include "store/screens/popups/gift_popup.h"
#include "store/screens/settings/settings_popup.h"
#include "store/screens/shelves/book.h"

namespace BookStore {
namespace {

constexpr std::string_view SIGNUP_OFFERED = "signup_to_save_books_offered";

// Compares ids, so two objects for one book match. A null matches nothing, not even another null.
bool SameBook(const Structure::BookPtr& left, const Structure::BookPtr& right) {
    return left && right && left->id == right->id;
}

}  // namespace

// A set in `booksData` takes precedence over the single `bookData`. The result may be null.
BuyBookPopup::BookPtr BuyBookPopup::GetMainBook() const {
    return booksData.empty() ? bookData : booksData.front();
}

std::vector<BuyBookPopup::BookPtr> BuyBookPopup::ShownBooks() const {
    if (!booksData.empty()) return booksData;
    return bookData ? std::vector{bookData} : std::vector<BookPtr>();
}

bool BuyBookPopup::DataContainsId(int id) const {
    return std::ranges::any_of(ShownBooks(), [id](const BookPtr& book) { return book && book->id == id; });
}

bool BuyBookPopup::DataContainsId(int id, const SetMap& map) const {
    if (!map || map->empty()) return DataContainsId(id);
    // Entries are dereferenced unchecked: `Download` puts no null book into a map.
    return std::ranges::any_of(*map, [id](const auto& entry) { return entry.first->id == id; });
}

// The pointer leads into `downloadingBooks` and holds only until that list next changes, so look
// it up again after adding or removing.
Callback<>* BuyBookPopup::Entry(int id) {
    const auto found = std::ranges::find(downloadingBooks, id, &std::pair<int, Callback<>>::first);
    return found == downloadingBooks.end() ? nullptr : &found->second;
}

const Callback<>* BuyBookPopup::Entry(int id) const {
    return const_cast<BuyBookPopup*>(this)->Entry(id);
}

bool BuyBookPopup::IsDownloading(bool checkCallback) const {
    return std::ranges::any_of(ShownBooks(), [&](const BookPtr& book) { return IsDownloading(book, checkCallback); });
}

// An entry with an empty callback is a book still waiting; one with a callback is being
// downloaded. `checkCallback` counts only the latter.
bool BuyBookPopup::IsDownloading(const BookPtr& bData, bool checkCallback) const {
    const Callback<>* entry = bData ? Entry(bData->id) : nullptr;
    return entry && (!checkCallback || *entry);
}

bool BuyBookPopup::IsDownloading(const SetMap& map, bool checkCallback) const {
    return map &&
           std::ranges::any_of(*map, [&](const auto& entry) { return IsDownloading(entry.first, checkCallback); });
}

bool BuyBookPopup::IsDownloaded() const {
    const std::vector<BookPtr> shown = ShownBooks();
    // Without the first test, showing no book at all would count as downloaded, since `all_of` is
    // true for an empty range.
    return !shown.empty() && std::ranges::all_of(shown, [this](const BookPtr& book) { return IsDownloaded(book); });
}

bool BuyBookPopup::IsDownloaded(const BookPtr& bData) const {
    return bData && bookStore->assetsManager->IsBookDownloaded(*bData);
}

// Goes by the flags in the map, not by what the assets manager holds.
bool BuyBookPopup::IsDownloaded(const SetMap& map) {
    return map && !map->empty() && std::ranges::all_of(*map, [](const auto& entry) { return entry.second; });
}

float BuyBookPopup::GetDownloadedProgress(const SetMap& map) {
    if (!map || map->empty()) return 0;
    const auto done = std::ranges::count_if(*map, [](const auto& entry) { return entry.second; });
    // The share of whole books: one of four done gives 0.25.
    return static_cast<float>(done) / static_cast<float>(map->size());
}

int BuyBookPopup::GetProgressDivider(const SetMap& map) {
    // Never 0, as progress is divided by it. A single book without a map counts as 1.
    return map && !map->empty() ? static_cast<int>(map->size()) : 1;
}

BuyBookPopup::BookPtr BuyBookPopup::GetNextBookData(const SetMap& map) {
    if (!map) return nullptr;
    const auto next = std::ranges::find(*map, false, &std::pair<BookPtr, bool>::second);
    return next == map->end() ? nullptr : next->first;
}

void BuyBookPopup::SetDownloaded(const SetMap& map, const BookPtr& book) {
    if (!map) return;
    // The `|=` can only set a flag; a book already marked stays so.
    for (auto& [each, downloaded] : *map) downloaded |= SameBook(each, book);
}

void BuyBookPopup::RemoveDownload(const BookPtr& book) {
    std::erase_if(downloadingBooks, [&book](const auto& entry) { return book && entry.first == book->id; });
}

BuyBookPopup::SetMap BuyBookPopup::TakeSaved(const BookPtr& book) {
    const auto found =
        std::ranges::find_if(savedDownloadedBooksData, [&](const auto& e) { return SameBook(e.first, book); });
    if (found == savedDownloadedBooksData.end()) return nullptr;
    // The map is copied out first, as the erase destroys the entry that holds it.
    SetMap map = found->second;
    savedDownloadedBooksData.erase(found);
    return map;
}

void BuyBookPopup::Download() {
    if (booksData.empty()) return Download(bookData, nullptr);
    auto map = std::make_shared<SetMap::element_type>();
    for (const BookPtr& book : booksData) {
        // Books already on the device enter the map as done, so they count towards the bar but are
        // not fetched again. In a set of four with one present, the download starts at 0.25 with
        // the next book in order.
        if (book) map->emplace_back(book, IsDownloaded(book));
    }
    if (const BookPtr next = GetNextBookData(map)) Download(next, map);
}

void BuyBookPopup::SilentDownloadWithBooksData(const std::vector<BookPtr>& bData) {
    booksData = bData;
    Download();
}

void BuyBookPopup::Download(const BookPtr& bData, SetMap map) {
    if (!bData) return;
    // `StartNextWaiting` passes no map, so a book that had to wait as part of a set gets its set
    // back here and the rest of the set follows it.
    if (SetMap saved = TakeSaved(bData)) map = std::move(saved);
    if (map ? IsDownloaded(map) : IsDownloaded(bData)) return;
    const float share = GetDownloadedProgress(map);
    // The bar is set before the check for a running download, so asking again still refreshes it.
    // That check asks for a callback, so a book that is only waiting can be tried again. One
    // running book holds back its whole set, as a set goes one book at a time.
    SetBar(share);
    if (map ? IsDownloading(map, true) : IsDownloading(bData, true)) return;
    StartDownload(bData, map, share, GetProgressDivider(map));
    if (Object().ActiveInHierarchy()) UpdateButtons();
    AfterStart();
}

void BuyBookPopup::AfterStart() {
    ShowGroupBanner();
    OfferSignUp();
}

void BuyBookPopup::StartDownload(const BookPtr& bData, const SetMap& map, float share, int divider) {
    const int id = bData->id;
    // The entry goes in first, so that the progress reported from inside the call finds the book waiting.
    RemoveDownload(bData);
    downloadingBooks.emplace_back(id, nullptr);
    Callback<> cancel = bookStore->assetsManager->DownloadBook(
        bData, {.onProgress = Bind(this,
                                   [this, id, share, divider, map](const BookPtr&, float f) {
                                       // `share` is fixed when this book starts. With one of four
                                       // done, half of the next book gives 0.25 + 0.5 / 4 = 0.375.
                                       UpdateBookProgress(id, true, share + f / static_cast<float>(divider), map);
                                   }),
                .onSuccess = Bind(this, [this, bData, map](const BookPtr& done) { Succeeded(done, bData, map); }),
                .onFail = Bind(this,
                               [this, bData](const BookPtr& done, ContentError error) {
                                   // The null map ends the set here: after a failure or a
                                   // cancellation its remaining books are not started.
                                   FinishDownload(done, bData, nullptr);
                                   ShowDownloadError(error);
                               }),
                .onCancel = Bind(this, [this, bData](const BookPtr& done) { FinishDownload(done, bData, nullptr); })});
    // Looked up afresh, since a callback run inside `DownloadBook` may have removed the entry.
    if (Callback<>* entry = Entry(id)) *entry = cancel;
    if (cancel) return;
    // An empty `cancel` means the book has to wait. Its entry stays in `downloadingBooks` without
    // a callback, and the map is kept for the later try.
    if (map) savedDownloadedBooksData.emplace_back(bData, map);
    if (bookStore->alertPopup) bookStore->alertPopup->Show("warning", "book_added_to_download_queue", "close");
}

void BuyBookPopup::Succeeded(const BookPtr& done, const BookPtr& startedFor, const SetMap& map) {
    // The book must be marked before `FinishDownload` looks for the next one, or the same book
    // would be picked again.
    SetDownloaded(map, done);
    FinishDownload(done, startedFor, map);
    // For a set the book opens only once all the shown books are downloaded; after the first of
    // three this is false. It also opens only while the popup is active and shows this book.
    const bool complete = !map || IsDownloaded();
    if (Object().ActiveInHierarchy() && DataContainsId(done->id) && complete) OpenBook();
}

void BuyBookPopup::FinishDownload(const BookPtr& done, const BookPtr& startedFor, const SetMap& map) {
    RemoveDownload(done);
    // A map kept from an earlier wait is dropped, or a later download of this book alone would
    // revive the old set.
    TakeSaved(startedFor);
    // The set goes on before anything else that waits: `StartNextWaiting` is reached only when no
    // book of the set is left.
    if (const BookPtr next = GetNextBookData(map)) return Download(next, map);
    if (Object().ActiveInHierarchy() && DataContainsId(done->id)) {
        UpdateButtons();
    } else {
        // With the popup closed or showing another book, only this book's own progress display is
        // cleared.
        UpdateBookProgress(done->id, false, 0, map);
    }
    StartNextWaiting();
}

void BuyBookPopup::StartNextWaiting() {
    while (!downloadingBooks.empty()) {
        // The front is the oldest entry. If that book is already running, `Download` leaves it
        // alone. If it is tried and must wait again, `StartDownload` moves it to the end.
        const int id = downloadingBooks.front().first;
        const BookPtr book = bookStore->data ? bookStore->data->GetBookWithID(std::to_string(id)) : nullptr;
        if (book) return Download(book, nullptr);
        // A book that the catalogue no longer has would wait for ever.
        downloadingBooks.erase(downloadingBooks.begin());
    }
}

void BuyBookPopup::Cancel() {
    for (const BookPtr& book : ShownBooks()) {
        if (!book) continue;
        // The callback is copied because `RemoveDownload` destroys the entry that holds it.
        Callback<> cancel = Entry(book->id) ? *Entry(book->id) : nullptr;
        RemoveDownload(book);
        cancel();
    }
    UpdateButtons();
}

void BuyBookPopup::CancelAll() {
    // The list and the saved sets are emptied before any callback runs. Cancelling can lead
    // through `FinishDownload` to `StartNextWaiting`, which then finds nothing to start, and the
    // loop walks a copy that no callback can change.
    const auto cancelled = std::exchange(downloadingBooks, {});
    savedDownloadedBooksData.clear();
    for (const auto& [id, cancel] : cancelled) cancel();
    for (const Ref<UI::Book>& tile : Tiles()) {
        if (tile) tile->UpdateDownloadProgress(false, 0);
    }
}

void BuyBookPopup::ShowDownloadError(ContentError error) {
    const auto alert = [this](std::string_view title, std::string_view message) {
        if (bookStore->alertPopup) bookStore->alertPopup->Show(title, message, "close");
    };
    switch (error) {
        case ContentError::INVALID_CONNECTION: return alert("error", "check_internet_connection");
        case ContentError::QUEUE_IS_FULL: return alert("warning", "download_queue_is_full");
        case ContentError::NOT_ENOUGH_DISK_SPACE: return alert("error", "not_enough_disk_space");
        // A failed write shows no message to the parent.
        case ContentError::DISK_WRITE_ERROR: return;
    }
}

void BuyBookPopup::ShowGroupBanner() {
    const BookPtr main = GetMainBook();
    if (!main || !bookStore->freeBookPopup) return;
    // A negative result means no banner for this book.
    if (Structure::BooksDataManager::GetInstance().GetNeededBookGroupBanner(main->id) < 0) return;
    bookStore->freeBookPopup->ShowAlertWithBanner(bookStore->PicturePath("resources", std::to_string(main->id), ".jpg"),
                                                  1, main->title, nullptr, Translate("get"));
}

void BuyBookPopup::OfferSignUp() {
    Prefs::Data& prefs = bookStore->preferences->prefs;
    if (prefs.Get(SIGNUP_OFFERED, false)) return;
    // The offer is marked as made before anything is shown, so it comes once per installation. A
    // parent who is already signed in uses it up too, and is not asked after signing out.
    prefs.Set(SIGNUP_OFFERED, true);
    TrySave(prefs);
    const bool signedIn = bookStore->accountManager && bookStore->accountManager->IsAuthorized();
    if (signedIn || !bookStore->alertQuestionPopup) return;
    // The callbacks hold the store rather than this popup, so they do not depend on the popup when
    // the question is answered.
    const Ref<BookStore> store = bookStore;
    bookStore->alertQuestionPopup->Show("registration", "signup_to_save_books", "registration", "cancel",
                                        Unowned([store] {
                                            if (store && store->settingsPopup) store->settingsPopup->Show();
                                        }),
                                        Unowned([store] {
                                            if (store && store->alertPopup)
                                                store->alertPopup->Show("", "you_can_signup_text", "ok", nullptr, true);
                                        }));
}

}  // namespace BookStore
