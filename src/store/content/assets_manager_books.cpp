/*
 * Ties each book to a folder, an archive and a saved key telling which version the archive belongs
 * to. DownloadBook takes the download slot, and RunDownload drives a BookDownload, records the
 * version once that succeeds, and frees the slot. The zip plug-in's messages find the current
 * download through a weak pointer. Both size queries share ReadSize, one awaiting with retries and
 * the other blocking.
 */
#include <functional>

#include "engine/io/files.h"
#include "engine/io/url.h"
#include "engine/scene/scene_object.h"
#include "foundation/device/disk_utils.h"
#include "store/catalogue/reading.h"
#include "store/common.h"
#include "store/content/assets_manager.h"
#include "store/content/book_download.h"
#include "store/preferences.h"
#include "store/saving.h"

namespace BookStore {
namespace {

using Structure::Book;

/// Holds the catalogue version of the partial archive.
std::string DownloadingKey(const Book& book) {
    return fmt::format("downloading-version-{}", book.id);
}

// A medium device gets the plain archive when the book has no medium one; for low resolution the
// book is not asked.
const char* ResolutionSuffix(const Book& book) {
    const Common::DeviceResolution resolution = Common::GetDeviceResolution();
    if (resolution == Common::DeviceResolution::LowRes) return "-lowres";
    return resolution == Common::DeviceResolution::MediumRes && book.hasMedium ? "-mediumres" : "";
}

/// What a HEAD request told of an archive's size. Unless it was `told`, a warning has said why and `size` is -1, or 0
/// for a length that is no number.
struct HeadSize {
    bool told;
    int64_t size;
};

HeadSize ReadSize(const Request& head) {
    const auto header = head.Header("Content-Length");
    // Tested first, so that a length that came with a failed request is not taken for a size.
    if (head.Failed()) {
        Log::Warning("Head request to url {} failed\n{}", head.Url(), head.Error());
    } else if (!header) {
        Log::Warning("Can't get headers from url {}", head.Url());
    } else if (const auto size = ParseNumber<int64_t>(*header)) {
        return {true, *size};
    } else {
        Log::Warning("Can't parse long value from string {}", *header);
        return {false, 0};
    }
    return {false, -1};
}

/// Runs `action` when it goes unless `Paid`: a task stopped with its object still owes its caller an outcome.
class Owed {
public:
    explicit Owed(std::function<void()> action) : action(std::move(action)) {}
    // A copy would run the action a second time.
    Owed(const Owed&) = delete;
    Owed& operator=(const Owed&) = delete;
    ~Owed() {
        if (action) Guarded(action);
    }
    void Paid() { action = nullptr; }

private:
    std::function<void()> action;
};

}  // namespace

// WebP archives carry no platform: book 12 in "en" at low resolution is 12-en-webp-lowres.zip, or
// else 12-android-en-lowres.zip on Android.
std::string AssetsManager::GetBookDownloadUrl(const Book& bookData) const {
    const bool webp = Preferences::IsWebpSupport() && bookData.isWebP;
    const char* platform = Service<Platform>().Kind() == PlatformKind::Android ? "-android" : "-ios";
    return fmt::format("{}/files/{}{}-{}{}{}.zip", Url(), bookData.id, webp ? "" : platform,
                       ::Url::Escape(bookData.language), webp ? "-webp" : "", ResolutionSuffix(bookData));
}

// BookFiles appends its suffixes to this path, so it must not end in a slash.
std::string AssetsManager::GetBookPath(const Book& bookData) const {
    return fmt::format("{}/{}", dataPath, bookData.id);
}

// The recorded version is not enough, as DeleteBook removes the folder but leaves that record.
bool AssetsManager::IsBookDownloaded(const Book& bookData) const {
    return bookData.DownloadedVersion() == bookData.version && IsAnyVersionBookDownloaded(bookData);
}

bool AssetsManager::IsAnyVersionBookDownloaded(const Book& bookData) const {
    return Files::IsFolder(GetBookPath(bookData));
}

// The archive's name follows the WebP preference alone, not the book's isWebP. DownloadBook does
// the same, and the two must agree or a partial archive goes unnoticed.
bool AssetsManager::IsPartiallyDownloaded(const Book& bookData) const {
    return Prefs::Get(DownloadingKey(bookData), 0) == bookData.version &&
           Files::IsFile(BookFiles{GetBookPath(bookData)}.Archive(Preferences::IsWebpSupport()));
}

bool AssetsManager::CanDeleteBook(const Book& bookData) const {
    return BookFiles{GetBookPath(bookData)}.AnyExists();
}

void AssetsManager::DeleteBook(const BookPtr& bookData) {
    if (!bookData) return;
    const BookFiles files{GetBookPath(*bookData)};
    Guarded([&] { files.RemoveFolders(); });
    Guarded([&] { files.RemoveArchives(); });
    if (!Prefs::HasKey(DownloadingKey(*bookData))) return;
    Prefs::DeleteKey(DownloadingKey(*bookData));
    TrySave(Prefs::DefaultPrefs());
}

void AssetsManager::MigrateBooks(const Structure::Data& catalogue) {
    for (const auto& [id, oldId] : catalogue.booksDataMigrate) {
        const BookPtr book = catalogue.GetBookWithID(id);
        if (!book) continue;
        book->SetIsNew(false);
        const auto oldPath = Files::JoinUnder(dataPath, oldId);
        // When the new folder is there already, both stay as they are.
        if (!oldPath || !Files::IsFolder(*oldPath) || Files::Exists(GetBookPath(*book))) continue;
        Guarded([&] {
            // The version is recorded after the move, so a move that throws leaves the record
            // alone. On the next run the old folder is gone and the book is skipped.
            Files::Move(*oldPath, GetBookPath(*book));
            book->SetDownloadedVersion(book->version);
            TrySave(Prefs::DefaultPrefs());
        });
    }
}

Callback<> AssetsManager::DownloadBook(BookPtr bookData, DownloadCallbacks callbacks) {
    callbacks.onProgress(bookData, 0);
    // Put aside, the manager could run no task, and the caller asks again later as when the slot is taken.
    if (downloadsInProgress >= SIMULTANEOUS_DOWNLOADS_COUNT || !Object().ActiveInHierarchy()) return nullptr;
    // Taken before the task starts; RunDownload gives it back once, whichever way it ends.
    SetDownloadsInProgress(downloadsInProgress + 1);
    const auto download = std::make_shared<BookDownload>(
        GetBookDownloadUrl(*bookData), BookFiles{GetBookPath(*bookData)}, Preferences::IsWebpSupport(),
        Unowned([bookData, report = callbacks.onProgress](float share) { report(bookData, share); }));
    runningDownload = download;
    StartTask(RunDownload(std::move(bookData), download, std::move(callbacks)));
    return Unowned([download] { download->Cancel(); });
}

Task AssetsManager::RunDownload(BookPtr book, std::shared_ptr<BookDownload> download, DownloadCallbacks callbacks) {
    // Runs when the task is destroyed while suspended. It uses the manager, which must still exist
    // then.
    Owed stopped([this, book, onCancel = callbacks.onCancel] {
        SetDownloadsInProgress(downloadsInProgress - 1);
        onCancel(book);
    });
    const std::string key = DownloadingKey(*book);
    // Read before the key is overwritten, or it would always be true. With 3 saved and 4 in the
    // catalogue, the old archive goes.
    const bool mayResume = Prefs::Get(key, 0) == book->version;
    // An archive of another version goes before the key changes, so that no crash leaves it looking like this one's.
    if (!mayResume) Guarded([&] { BookFiles{GetBookPath(*book)}.RemoveArchives(); });
    Prefs::Set(key, book->version);
    TrySave(Prefs::DefaultPrefs());

    const int64_t firstFrame = Time::FrameCount();
    co_await download->Run();
    // The caller hears no outcome before it has been handed the cancel action.
    if (Time::FrameCount() == firstFrame) co_await NextFrame();

    if (!download->Cancelled() && !download->Failure()) {
        // A cancelled or failed download keeps its key, so that the next one can resume the
        // archive.
        Prefs::DeleteKey(key);
        book->SetDownloadedVersion(book->version);
        TrySave(Prefs::DefaultPrefs());
    }
    // Without this, returning would lower the count again and report a cancel after the real
    // outcome. The slot is freed before the callbacks, so they can start another download.
    stopped.Paid();
    SetDownloadsInProgress(downloadsInProgress - 1);
    if (download->Cancelled()) co_return callbacks.onCancel(book);
    const auto failure = download->Failure();
    failure ? callbacks.onFail(book, *failure) : callbacks.onSuccess(book);
}

void AssetsManager::SetDownloadsInProgress(int count) {
    downloadsInProgress = count;
    onDownloadsInProgressChange();
}

// Takes "folder|percentage", split at the last bar since a path may contain one.
// "/books/12-tmp|45" gives 0.45 for that folder, which is 0.945 of the whole progress.
void AssetsManager::UnzipProgressCallback(const std::string& message) {
    const size_t bar = message.rfind('|');
    const auto download = runningDownload.lock();
    if (!download || bar == message.npos) return;
    if (const auto percentage = ParseNumber<int>(message.substr(bar + 1))) {
        download->SetUnpackProgress(message.substr(0, bar), *percentage / 100.0f);
    }
}

void AssetsManager::GetBookSize(const Book& bookData, Callback<int64_t> onComplete, int retryCount) {
    StartTask(AskSize(GetBookDownloadUrl(bookData), std::move(onComplete), retryCount));
}

// A retryCount of 2 allows three requests, and 0 or less still makes one. A length that is no
// number is retried too.
Task AssetsManager::AskSize(std::string url, Callback<int64_t> onComplete, int retryCount) {
    for (;; --retryCount) {
        const Request head = Request::Head(url);
        co_await head;
        const HeadSize answer = ReadSize(head);
        if (answer.told || retryCount < 1) co_return onComplete(answer.size);
    }
}

// Unlike GetBookSize, this gives -1 for a length that is no number as well.
int64_t AssetsManager::GetDownloadingBookSize(const std::string& url) {
    const Request head = Request::Head(url);
    head.Wait();
    const HeadSize answer = ReadSize(head);
    return answer.told ? answer.size : -1;
}

// The archive and its unpacked folder exist side by side for a while, so a size of 100 needs 220
// free. The unknown size -1 is ruled out first, since it would pass the comparison.
bool AssetsManager::HasSpaceForBook(int64_t downloadingBookSize) const {
    constexpr float ARCHIVE_AND_FOLDER = 2.2f;
    return downloadingBookSize != -1 &&
           static_cast<float>(downloadingBookSize) <= DiskUtils::GetFreeDiskSpace(dataPath) / ARCHIVE_AND_FOLDER;
}

}  // namespace BookStore
