#pragma once

#include "engine/io/request.h"
#include "engine/io/requests/content.h"
#include "engine/io/settling.h"
#include "engine/io/workers.h"

class Transfer;

/// One request as the main thread sees it. It goes through a transfer, a job, or the one and then the other.
struct RequestState : Tracked {
    RequestOptions options;
    Callback<const Request&> onDone;
    float progress = 0;
    bool done = false;
    Content content{.reply = {}};
    std::shared_ptr<Texture> texture;

    std::shared_ptr<Transfer> transfer;
    Job job;
    int64_t startFrame = 0;
    double startTime = 0;

    explicit RequestState(RequestOptions options) : options(std::move(options)) {}

    void Start(const std::string& caFile);
    /// Looks at the transfer, `seconds` after the last look.
    void Watch(float seconds);
    void Abort(std::string error);
    Settling::Work Outlook() const;

private:
    void TakeReply();
    void Complete(Content& result);

    double lastSign = 0;
    float silence = 0;
};
