/*
 * Starts one task for each record, which waits a frame, requests the file and puts the decoded
 * texture into the record's image. Files other than .jpg and .webp are requested without decoding,
 * and just a failure is logged for them after the path.
 */
#include "devtools/test_webp.h"

#include "engine/core/log.h"
#include "engine/io/request.h"
#include "engine/platform/platform.h"
#include "engine/ui/graphics/raw_image.h"

namespace {

/// A path of this machine's disk rather than an address, which the request needs marked as a file.
bool IsLocalPath(const std::string& path) {
    // "/data/a" and "C:/a" match; "https:" does not, as its second character is no colon.
    return path.starts_with('/') || (path.size() > 1 && path[1] == ':');
}

}  // namespace

void TestWebP::OnStart() {
    for (const WebPImages& record : webpImages) StartTask(Load(record));
}

// The record is taken by value, so the coroutine has its own copy across its waits.
Task TestWebP::Load(WebPImages record) {
    co_await NextFrame();
    std::string path = Service<Platform>().Folders().streamingAssets + "/" + record.path;
    if (IsLocalPath(path)) path = "file://" + path;
    Log::Info("{}", path);
    const bool picture = record.path.ends_with(".jpg") || record.path.ends_with(".webp");
    Request request = Request::Get(path, picture ? DecodeAs::Texture : DecodeAs::Nothing);
    while (!request.IsDone()) co_await EndOfFrame();
    if (request.Failed()) {
        Log::Info("Error: {}", request.Error());
        co_return;
    }
    if (!picture || !record.image) co_return;
    record.image->SetTexture(request.GetTexture());
    if (record.path.ends_with(".jpg")) record.image->SetNativeSize();
}
