#pragma once

#include <optional>

#include "engine/io/request.h"
#include "engine/scene/task.h"
#include "store/content/book_files.h"
#include "store/content/content_error.h"

namespace BookStore {

/// Turns an archive on the server into a book folder: it appends ranged chunks to a partial file, resuming from
/// wherever that ends, and then unpacks it on a worker.
class BookDownload {
public:
    BookDownload(std::string url, BookFiles files, bool webp, Callback<float> onProgress);

    /// When it has run, the book is there unless it was `Cancelled` or has a `Failure`.
    Task Run();
    void Cancel() { cancelled = true; }
    bool Cancelled() const { return cancelled; }
    std::optional<ContentError> Failure() const { return failure; }

    /// Takes a report of the zip plug-in, if it is about this download.
    void SetUnpackProgress(std::string_view targetFolder, float share);

private:
    bool Ended() const { return cancelled || failure; }
    Task Download();
    Task Attempt();
    Task FetchChunk(int64_t index, int64_t size);
    Task Unpack();
    void FailAttempt(std::string_view reason);

    std::string url;
    BookFiles files;
    std::string archive;
    Callback<float> onProgress;
    std::optional<ContentError> failure;
    float unpackProgress = 0;
    bool cancelled = false;
};

}  // namespace BookStore
