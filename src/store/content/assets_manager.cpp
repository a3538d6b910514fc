/*
 * Delivers content files from the cache folder, else from the files shipped with the application,
 * else from the server, and caches what the server sends. The loading methods start coroutines on
 * a shared queue and answer through callbacks. A file counts as cached when it is on disk and
 * `prefs` holds the wanted version for it, so the file is written first and its version recorded
 * after. `Initialize` has to run before any loading, since it sets the folders from which the
 * paths are built. The catalogue takes a path of its own: the local copy is reported first, then
 * the server's if it differs.
 */
#include "store/content/assets_manager.h"

#include "engine/io/files.h"
#include "engine/io/url.h"
#include "engine/io/workers.h"
#include "engine/platform/plugin_messages.h"
#include "foundation/device/zip_util.h"
#include "store/analytics.h"
#include "store/catalogue/reading.h"
#include "store/common.h"
#include "store/saving.h"

namespace BookStore {
namespace {

constexpr char CATALOGUE[] = "/data.bor";

/// A query that no cache on the way has seen: the time in 100-nanosecond ticks since the year 1.
std::string TimeQuery() {
    constexpr double TICKS_PER_SECOND = 1e7;
    // Printed without fraction or exponent: 2.5 seconds after the start of the year 1 would give
    // "?t=25000000".
    return fmt::format("?t={:.0f}", (DateTime::Now().seconds - DateTime::YEAR_ONE) * TICKS_PER_SECOND);
}

// Leading slashes are dropped so that "/data.bor" counts as relative to the folder. The result is
// empty when `JoinUnder` refuses the name.
std::optional<std::string> PathUnder(const std::string& folder, std::string_view file) {
    while (file.starts_with('/')) file.remove_prefix(1);
    return Files::JoinUnder(folder, file);
}

/// Writes a whole file on a worker. The result is the error, or empty.
JobOf<std::string> WriteBehind(std::string path, Bytes bytes) {
    // The job owns the path and the bytes, so it does not depend on the caller's buffers while it
    // runs. A file error is turned into text here, on the worker.
    return Workers::Run([path = std::move(path), bytes = std::move(bytes)]() -> std::string {
        try {
            Files::Write(path, bytes);
            return {};
        } catch (const FileError& error) {
            return error.what();
        }
    });
}

}  // namespace

// What one `Read` needs, passed by value so that the coroutine keeps its own copy while it is
// suspended.
struct AssetsManager::ContentRead {
    std::string file;
    int version;
    bool forceReload;
    DecodeAs decodeAs;
    Callback<const Request*> onComplete;
};

void AssetsManager::Initialize() {
    Platform& platform = Service<Platform>();
    streamingPath = platform.Folders().streamingAssets;
    cachePath = platform.Folders().temporaryCache + "/cache";
    Guarded([this] { Files::CreateFolder(cachePath); });
    ResetDataPath();
    platform.Messages().Listen(ZipUtil::PROGRESS_RECEIVER, ZipUtil::PROGRESS_METHOD,
                               Bind(this, &AssetsManager::UnzipProgressCallback));
    // A mobile system may end a paused application without another call, and versions not saved by
    // then would make cached files count as missing.
    Service<FrameEvents>().onPause.Add(Bind(this, [this] { TrySave(prefs); }));
}

void AssetsManager::OnDisable() {
    TrySave(prefs);
}

std::string AssetsManager::Url() const {
    const std::string& host = developerMode ? developerContentUrl : contentUrl;
    // Without a host the path alone would name a local file.
    return fmt::format("{}/stores/{}", host.empty() ? "offline:" : host, storeID);
}

void AssetsManager::LoadData(OnCatalogue onUpdate, bool forceReload) {
    StartTask(RefreshCatalogue(std::move(onUpdate), forceReload));
}

// Calls `onUpdate` once or twice; its second argument tells the server's answer from the local
// copy. If the local copy was reported, a second call follows only for a different catalogue that
// parses. If it failed, or a reload is forced, there is exactly one call, and its catalogue is
// null when the server's is no use either.
Task AssetsManager::RefreshCatalogue(OnCatalogue onUpdate, bool forceReload) {
    std::string errors = Url() + CATALOGUE + "\n";
    Request local, remote;
    const std::string& folder = Files::IsFile(cachePath + CATALOGUE) ? cachePath : streamingPath;
    co_await loadQueue.Fetch(folder + CATALOGUE, DecodeAs::Nothing, local);
    errors += local.Error();
    const bool reported = !local.Failed() && !forceReload;
    if (reported) onUpdate(ParseCatalogue(local.Body()), false, errors);

    co_await loadQueue.Fetch(Url() + CATALOGUE + TimeQuery(), DecodeAs::Nothing, remote);
    errors += remote.Error();
    // Equal bytes need no second parse, but only if the local copy was reported; otherwise the
    // server's bytes are parsed even when they are the same.
    const bool differs = !remote.Failed() && !(reported && remote.Body() == local.Body());
    const Structure::DataPtr fresh = differs ? ParseCatalogue(remote.Body()) : nullptr;
    // Caching waits for a successful parse, so a broken download cannot replace a good catalogue.
    // The version 0 plays no part in finding it again: the catalogue is looked up by its file
    // alone.
    if (fresh) co_await Cache(CATALOGUE, 0, remote);
    if (fresh || !reported) onUpdate(fresh, true, errors);
}

void AssetsManager::Load(const std::string& file, int version, Callback<const Request*> onComplete, bool forceReload) {
    StartTask(Read({file, version, forceReload, DecodeAs::Nothing, std::move(onComplete)}));
}

void AssetsManager::LoadTexture(const std::string& file, int version, Callback<std::shared_ptr<Texture>> onComplete,
                                bool forceReload) {
    const auto deliver = [file, onComplete = std::move(onComplete)](const Request* request) {
        const std::shared_ptr<Texture> texture = request ? request->GetTexture() : nullptr;
        if (!texture) Log::Warning("can't download: {}", file);
        onComplete(texture);
    };
    StartTask(Read({file, version, forceReload, DecodeAs::Texture, Unowned(deliver)}));
}

void AssetsManager::LoadResources(const std::string& line, int version, Callback<> onComplete) {
    // The first line alone names the file: "a.png\nmore" gives "a.png". Without a line break
    // `find` returns npos and the whole text is taken.
    const std::string file = Common::Trimmed(line.substr(0, line.find('\n')));
    // Completes before this method returns, so callers must be ready for `onComplete` at once. A
    // failed load completes as well, with a warning, so a caller waiting for a batch is not left
    // hanging.
    if (IsCached(file, version)) return onComplete();
    Load(file, version, Unowned([file, onComplete = std::move(onComplete)](const Request* request) {
             if (!request) Log::Warning("can't load resource: {}", file);
             onComplete();
         }));
}

Task AssetsManager::Read(ContentRead read) {
    const auto cached = PathUnder(cachePath, read.file), shipped = PathUnder(streamingPath, read.file);
    // Both paths are checked before any folder or address is touched, and a refused name still
    // gets its answer, a null request.
    if (!cached || !shipped) {
        Log::Warning("AssetsManager: {} is no name of a content file", read.file);
        co_return read.onComplete(nullptr);
    }
    Request request;
    if (!read.forceReload && IsCached(read.file, read.version)) {
        co_await loadQueue.Fetch(*cached, read.decodeAs, request);
    } else if (!read.forceReload && (Files::IsFile(*shipped) || shipped->find("://") != std::string::npos)) {
        co_await loadQueue.Fetch(*shipped, read.decodeAs, request);
    }
    // Reached with an untouched request when a reload is forced or no copy exists; this relies on
    // such a request counting as failed. A local fetch that went wrong also falls through to the
    // server.
    if (request.Failed()) {
        co_await loadQueue.Fetch(Url() + ::Url::EscapeIllegal(read.file), read.decodeAs, request);
        // An empty body is delivered but not cached. A failed save is logged, and the content is
        // delivered all the same.
        if (!request.Failed() && !request.Body().empty()) co_await Cache(read.file, read.version, request);
    }
    // The request lives in this coroutine, so the callback must not keep the pointer.
    read.onComplete(request.Failed() ? nullptr : &request);
}

Task AssetsManager::Cache(std::string file, int version, Request request) {
    const JobOf<std::string> write = WriteBehind(PathUnder(cachePath, file).value(), request.Body());
    co_await write;
    // Recorded only after the write has succeeded: recording it earlier would let `IsCached` vouch
    // for a file that is old or missing.
    if (write.Value().empty()) co_return prefs.Set(file, version);
    Analytics::ReportError("failed save file: " + file, write.Value());
    Log::Error("failed save file: {}: {}", file, write.Value());
}

bool AssetsManager::IsCached(const std::string& file, int version) const {
    const auto path = PathUnder(cachePath, file);
    // A file on disk without a record counts as version 0.
    return path && prefs.Get(file, 0) == version && Files::IsFile(*path);
}

void AssetsManager::LoadRemote(std::string path, Callback<const Request&> onComplete) {
    // The lambda captures nothing on purpose: it is destroyed at the end of this statement, while
    // parameters are copied into the coroutine's frame. The queue is passed by reference and must
    // outlive the fetch.
    StartTask([](LoadQueue& queue, std::string path, Callback<const Request&> onComplete) -> Task {
        Request request;
        co_await queue.Fetch(std::move(path), DecodeAs::Nothing, request);
        onComplete(request);
    }(loadQueue, std::move(path), std::move(onComplete)));
}

void AssetsManager::MakeServerRequest(const Request& request, Callback<const Request&> onComplete) {
    request.OnDone(Bind(this, std::move(onComplete)));
}

void AssetsManager::GetCurrentTimestamp(Callback<float> onTimestamp, Callback<> onFail) {
    if (backendUrl.empty()) return onFail();
    MakeServerRequest(Request::Get(backendUrl + "/timestamp" + TimeQuery()), Unowned([=](const Request& reply) {
                          const auto time = ParseNumber<float>(Common::Trimmed(reply.Text()));
                          // Exactly one of the two callbacks runs, and text that is not wholly a
                          // number counts as a failure.
                          time && !reply.Failed() ? onTimestamp(*time) : onFail();
                      }));
}

std::string AssetsManager::EscapeURL(std::string_view text) {
    constexpr std::string_view KEPT = "'()*+,-.!\"_\x7F";
    std::string escaped;
    // The bytes are taken as unsigned because `std::isalnum` is undefined for negative values.
    // Text in UTF-8 is escaped byte by byte, so "a b/é" becomes "a+b%2F%C3%A9"; as the slash is
    // escaped too, this suits a single value and not a whole address.
    for (const unsigned char c : text) {
        if (c == ' ') {
            escaped += '+';
        } else if (std::isalnum(c) || KEPT.find(static_cast<char>(c)) != KEPT.npos) {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

}  // namespace BookStore
