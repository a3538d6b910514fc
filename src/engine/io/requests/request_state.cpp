/*
 * Carries one request from start to result on the main thread. A local path goes straight to a
 * worker job; anything else becomes a network transfer that Watch looks at until it finishes, and
 * its reply then goes to a job if it needs decoding. These routes meet in Complete, while Abort
 * ends a request early from any stage.
 */
#include "engine/io/requests/request_state.h"

#include "engine/core/frame.h"
#include "engine/core/services.h"
#include "engine/io/requests/network.h"
#include "engine/io/url.h"

namespace {

/// Real seconds for which a transfer holds back a stepped clock: while its server is silent, and in all.
constexpr double PATIENCE_WITH_SILENCE = 0.5, PATIENCE = 3.0;

}  // namespace

void RequestState::Start(const std::string& caFile) {
    startFrame = Time::FrameCount();
    startTime = Settling::RealNow();
    const std::optional<std::string> path = Url::LocalPath(options.url);
    // Under httpsOnly even a file address goes to the transfer, whose protocol list refuses it.
    if (path && !options.httpsOnly) {
        job = Workers::Run([path, options = options] { return Content::OfFile(*path, options); },
                           Bind(this, &RequestState::Complete));
    } else {
        transfer = Service<Network>().Start(options, caFile);
    }
}

void RequestState::Watch(float seconds) {
    if (!transfer) return;
    if (transfer->finished) return TakeReply();
    progress = transfer->Progress();
    const double sign = transfer->lastSign;
    // An unchanged sign adds the frame's seconds and a new one resets the count: three looks of
    // 0.1 without news make 0.3.
    silence = std::exchange(lastSign, sign) == sign ? silence + seconds : 0;
    if (transfer->connected) {
        if (silence > options.stallTimeout) Abort("The server stopped answering");
    } else if (silence > options.connectTimeout) {
        Abort("Connecting timed out");
    }
}

void RequestState::TakeReply() {
    Reply reply = std::exchange(transfer, nullptr)->TakeReply();
    if (options.decodeAs == DecodeAs::Nothing || !reply.error.empty()) {
        Content plain{std::move(reply)};
        return Complete(plain);
    }
    job = Workers::Run(
        [reply = std::move(reply), options = options]() mutable { return Content::Of(std::move(reply), options); },
        Bind(this, &RequestState::Complete));
}

void RequestState::Complete(Content& result) {
    content = std::move(result);
    job = {};
    done = true;
    progress = 1;
    texture = TextureOrNull(std::exchange(content.bitmap, {}));
}

void RequestState::Abort(std::string error) {
    if (done) return;
    Network* network = Services::Find<Network>();
    if (transfer && network) network->Cancel(*transfer);
    transfer = nullptr;
    // A cancelled job never calls Complete, so nothing overwrites the error set below.
    std::exchange(job, {}).Cancel();
    content.reply.error = std::move(error);
    done = true;
}

Settling::Work RequestState::Outlook() const {
    // Jobs are left out here, as the thread pool reports on them itself.
    if (!transfer || transfer->finished) return Settling::Work::Finished;
    // With a last sign 2.8 seconds after the start, the total limit of 3.0 comes before 3.3.
    const double deadline = std::min(transfer->lastSign + PATIENCE_WITH_SILENCE, startTime + PATIENCE);
    return Settling::RealNow() < deadline ? Settling::Work::Expected : Settling::Work::Overdue;
}
