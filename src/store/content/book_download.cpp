#include "store/content/book_download.h"

#include <algorithm>

#include "engine/io/files.h"
#include "engine/io/workers.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/platform.h"
#include "foundation/device/zip_util.h"
#include "store/catalogue/reading.h"

namespace BookStore {
namespace {

constexpr int64_t CHUNK_SIZE = 1'048'576;
constexpr int64_t PROBE_END = 2048;
constexpr int ATTEMPTS = 4;
/// Of the whole progress; unpacking is the rest.
constexpr float DOWNLOAD_SHARE = 0.9f;
constexpr char CONTENT_RANGE[] = "CONTENT-RANGE";

/// The size limit keeps a server that ignores the range from filling our memory.
Request GetRange(std::string url, int64_t first, int64_t last) {
    return Request::Send({
        .url = std::move(url),
        .headers = {{"Range", fmt::format("bytes={}-{}", first, last)}},
        .maxBytes = CHUNK_SIZE,
    });
}

/// A server may send less than was asked for, but it must be the next bytes of an archive of the same size.
bool Continues(const Request& reply, int64_t index, int64_t size) {
    const int64_t end = index + static_cast<int64_t>(reply.Body().size());
    return end > index && end <= size &&
           reply.Header(CONTENT_RANGE) == fmt::format("bytes {}-{}/{}", index, end - 1, size);
}

/// Runs on a worker. A damaged archive is removed, or every later download would resume it and fail alike.
bool UnpackArchive(const std::string& archive, const std::string& target, JavaBridge* bridge,
                   const CancelFlag& cancel) {
    try {
        const JavaThread attached(bridge);
        ZipUtil::Unzip(archive, target, &cancel);
        return true;
    } catch (const std::exception& error) {
        Files::TryRemove(target);
        if (cancel) return false;
        Log::Error("AssetsManager: Unpacking failed: {}", error.what());
        if (!dynamic_cast<const FileError*>(&error)) Files::TryRemove(archive);
        return false;
    }
}

}  // namespace

BookDownload::BookDownload(std::string url, BookFiles files, bool webp, Callback<float> onProgress)
    : url(std::move(url)),
      files(std::move(files)),
      archive(this->files.Archive(webp)),
      onProgress(std::move(onProgress)) {}

Task BookDownload::Run() {
    try {
        files.RemoveFolders();
        co_await Download();
        if (!Ended()) co_await Unpack();
    } catch (const FileError& error) {
        Log::Error("AssetsManager: {}", error.what());
        failure = error.DiskFull() ? ContentError::NOT_ENOUGH_DISK_SPACE : ContentError::DISK_WRITE_ERROR;
    }
}

Task BookDownload::Download() {
    for (int attempt = 0; attempt < ATTEMPTS && !cancelled; ++attempt) {
        failure.reset();
        co_await Attempt();
        if (!failure) break;
    }
}

Task BookDownload::Attempt() {
    const Request probe = GetRange(url, 0, PROBE_END);
    co_await Until([&] { return probe.IsDone() || cancelled; });
    if (cancelled) co_return;
    if (probe.Failed()) co_return FailAttempt(probe.Error());

    const std::string range = probe.Header(CONTENT_RANGE).value_or("");
    if (!range.starts_with("bytes 0-")) {
        // There is no telling how much is missing, so all that can be done is to try what is here already.
        if (!Files::IsFile(archive)) FailAttempt("the server does not serve ranges");
        co_return;
    }
    const int64_t size = ParseNumber<int>(range.substr(range.find('/') + 1)).value_or(0);
    if (size <= 0) co_return FailAttempt("the server gives no usable size");
    if (Files::Size(archive) > size) Files::Remove(archive);

    while (!Ended() && Files::Size(archive) < size)
        co_await FetchChunk(std::max<int64_t>(Files::Size(archive), 0), size);
}

Task BookDownload::FetchChunk(int64_t index, int64_t size) {
    const Request chunk = GetRange(fmt::format("{}?index={}", url, index), index, index + CHUNK_SIZE - 1);
    const auto length = static_cast<float>(std::min(CHUNK_SIZE, size - index));
    for (; !chunk.IsDone() && !cancelled; co_await NextFrame()) {
        // Some clients report exactly one half for as long as they know nothing.
        if (chunk.Progress() != 0.5f) onProgress(DOWNLOAD_SHARE * (index + chunk.Progress() * length) / size);
    }
    if (cancelled) co_return;
    if (chunk.Failed()) co_return FailAttempt(chunk.Error());
    if (!Continues(chunk, index, size)) co_return FailAttempt("the reply is not the range that was asked for");
    Files::Append(archive, chunk.Body());
}

Task BookDownload::Unpack() {
    ZipUtil::Prepare();
    const JobOf<bool> job =
        Workers::Run([archive = archive, target = files.Scratch(), bridge = Service<Platform>().Bridge()](
                         const CancelFlag& cancel) { return UnpackArchive(archive, target, bridge, cancel); });
    do {
        co_await EndOfFrame();
        if (cancelled) job.Cancel();
        if (!cancelled) onProgress(Lerp(DOWNLOAD_SHARE, 1.0f, job.IsDone() && job.Value() ? 1.0f : unpackProgress));
    } while (!job.IsDone());

    if (cancelled) {
        Files::TryRemove(files.Scratch());
    } else if (!job.Value()) {
        failure = ContentError::NOT_ENOUGH_DISK_SPACE;
    } else {
        Files::Move(files.Scratch(), files.folder);
        Guarded([this] { files.RemoveArchives(); });
    }
}

void BookDownload::SetUnpackProgress(std::string_view targetFolder, float share) {
    if (targetFolder == files.Scratch()) unpackProgress = share;
}

void BookDownload::FailAttempt(std::string_view reason) {
    Log::Warning("AssetsManager: Downloading {} failed: {}", Files::NameOf(url), reason);
    failure = ContentError::INVALID_CONNECTION;
}

}  // namespace BookStore
