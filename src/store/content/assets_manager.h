#pragma once

#include "foundation/prefs/prefs.h"
#include "store/catalogue/data.h"
#include "store/content/content_error.h"
#include "store/content/load_queue.h"

namespace BookStore {

class BookDownload;

/// The store's gateway to content: the catalogue, versioned pictures, and the books on the device. A file comes from
/// the cache, from the copy shipped with the application, or from the content server. Its object must stay active.
class AssetsManager : public Component {
public:
    using Error = ContentError;
    using BookPtr = Structure::BookPtr;
    static constexpr int SIMULTANEOUS_DOWNLOADS_COUNT = 1;

    // Set by the scene. A server with no address is offline.
    bool developerMode = false;
    std::string contentUrl, developerContentUrl, backendUrl;
    std::string storeID, applicationId;

    void Initialize();
    /// The base address of this store on the content server.
    std::string Url() const;

    // The catalogue and the cache. File names begin with "/"; one that leads out of its folder fails to load.

    /// Hears the catalogue (or null), whether it is fresh from the server, and what went wrong so far.
    using OnCatalogue = Callback<Structure::DataPtr, bool, const std::string&>;
    /// Reports the local copy unless `forceReload`, then the server's when that differs; and at least once.
    void LoadData(OnCatalogue onUpdate, bool forceReload);
    /// `onComplete` gets null when the file cannot be had.
    void Load(const std::string& file, int version, Callback<const Request*> onComplete, bool forceReload = false);
    void LoadTexture(const std::string& file, int version, Callback<std::shared_ptr<Texture>> onComplete,
                     bool forceReload = false);
    /// Makes sure that a file is cached at that version.
    void LoadResources(const std::string& file, Callback<> onComplete) {
        LoadResources(file, 1, std::move(onComplete));
    }
    void LoadResources(const std::string& file, int version, Callback<> onComplete);
    /// Queues a read of a local path or an address.
    void LoadRemote(std::string path, Callback<const Request&> onComplete);
    /// Waits for a request that is not queued.
    void MakeServerRequest(const Request& request, Callback<const Request&> onComplete);
    void GetCurrentTimestamp(Callback<float> onTimestamp, Callback<> onFail);
    static std::string EscapeURL(std::string_view text);

    // Books.

    /// A download ends in exactly one of the last three.
    struct DownloadCallbacks {
        Callback<const BookPtr&, float> onProgress;
        Callback<const BookPtr&> onSuccess;
        Callback<const BookPtr&, Error> onFail;
        Callback<const BookPtr&> onCancel;
    };
    /// Gives the action that cancels the download. While another runs, or while the manager is put aside, it gives
    /// none, and only reports progress 0. A download stopped with the manager ends as cancelled.
    Callback<> DownloadBook(BookPtr bookData, DownloadCallbacks callbacks);
    int DownloadsInProgress() const { return downloadsInProgress; }
    Event<> onDownloadsInProgressChange;

    std::string GetBookDownloadUrl(const Structure::Book& bookData) const;
    std::string GetBookPath(const Structure::Book& bookData) const;
    bool IsBookDownloaded(const Structure::Book& bookData) const;
    bool IsAnyVersionBookDownloaded(const Structure::Book& bookData) const;
    bool IsPartiallyDownloaded(const Structure::Book& bookData) const;
    bool CanDeleteBook(const Structure::Book& bookData) const;
    void DeleteBook(const BookPtr& bookData);
    /// Gives the books that the catalogue has renumbered their new folders.
    void MigrateBooks(const Structure::Data& catalogue);

    /// The size of the archive by a HEAD request; -1 when the server does not tell, 0 when it tells nonsense.
    void GetBookSize(const Structure::Book& bookData, Callback<int64_t> onComplete, int retryCount);
    /// Blocks until the server has answered; -1 on failure.
    static int64_t GetDownloadingBookSize(const std::string& url);
    bool HasSpaceForBook(int64_t downloadingBookSize) const;

    // Where books are kept.

    /// A move ends in exactly one of `onSuccess`, `onFail` and `onCancel`.
    struct MoveCallbacks {
        Callback<> onSuccess;
        Callback<Error> onFail;
        Callback<float> onProgress;
        Callback<> onCancel;
    };
    const std::string& DataPath() const { return dataPath; }
    virtual void ResetDataPath();
    /// Brings the catalogue's books from the other storage roots. Gives the action that cancels the move.
    virtual Callback<> MoveDataToDataPath(MoveCallbacks callbacks);

protected:
    virtual Structure::DataPtr ParseCatalogue(ByteView bytes) const { return Structure::Data::Parse(bytes); }
    void UseDataPath(std::string path);

    std::string streamingPath;

private:
    struct ContentRead;

    void OnDisable() override;
    Task RefreshCatalogue(OnCatalogue onUpdate, bool forceReload);
    Task Read(ContentRead read);
    Task Cache(std::string file, int version, Request request);
    bool IsCached(const std::string& file, int version) const;

    Task RunDownload(BookPtr book, std::shared_ptr<BookDownload> download, DownloadCallbacks callbacks);
    Task AskSize(std::string url, Callback<int64_t> onComplete, int retryCount);
    void SetDownloadsInProgress(int count);
    void UnzipProgressCallback(const std::string& message);

    Task RunMove(std::shared_ptr<class StorageMove> move, MoveCallbacks callbacks);

    std::string cachePath, dataPath;
    /// The version of each cached file.
    Prefs::Data prefs{"assets"};
    LoadQueue loadQueue;
    std::weak_ptr<BookDownload> runningDownload;
    int downloadsInProgress = 0;
    bool moving = false;
};

}  // namespace BookStore
