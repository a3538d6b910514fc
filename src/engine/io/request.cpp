/*
 * Gives callers a light handle over a shared RequestState. Sending goes through the Requests
 * service, and the accessors read what the state holds at that moment. A handle without a state
 * behaves like a finished, failed request, so callers need no separate test for it.
 */
#include "engine/io/request.h"

#include <thread>

#include "engine/core/ascii.h"
#include "engine/core/services.h"
#include "engine/io/requests/requests.h"

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::chrono::duration<float> WAIT_STEP{0.005f};

const Content& ContentOf(const std::shared_ptr<RequestState>& state) {
    // Static, because accessors return references into it. Its error text is what makes an empty
    // handle count as failed.
    static const Content none{.reply = {.error = "Nothing was requested"}};
    return state ? state->content : none;
}

}  // namespace

Request Request::Send(RequestOptions options) {
    return Service<Requests>().Send(std::move(options));
}

Request Request::Get(std::string url, DecodeAs decodeAs) {
    return Send({.url = std::move(url), .decodeAs = decodeAs});
}

Request Request::Head(std::string url) {
    return Send({.url = std::move(url), .method = HttpMethod::Head});
}

Request Request::Post(std::string url, Fields form) {
    return Send({.url = std::move(url), .method = HttpMethod::Post, .form = std::move(form)});
}

void Request::SetCaFile(std::string path) {
    Service<Requests>().caFile = std::move(path);
}

const std::string& Request::Url() const {
    static const std::string none;
    return state ? state->options.url : none;
}

bool Request::IsDone() const {
    return !state || state->done;
}

float Request::Progress() const {
    return state ? state->progress : 0.0f;
}

void Request::OnDone(Callback<const Request&> callback) const {
    if (!IsDone()) {
        state->onDone = std::move(callback);
        return;
    }
    // Drops an earlier callback that has not run yet, so that only the new one runs.
    if (state) state->onDone = nullptr;
    callback(*this);
}

void Request::Cancel() const {
    if (!state) return;
    state->Abort("Cancelled");
    Take(state->onDone);
}

void Request::Wait() const {
    // Looks at the transfer and not at IsDone, which changes only at the start of a frame. None
    // can start while this holds the main thread.
    while (state && state->transfer) {
        std::this_thread::sleep_for(WAIT_STEP);
        // Each round reports the nominal 0.005 seconds, though the sleep may last longer.
        state->Watch(WAIT_STEP.count());
    }
}

const std::string& Request::Error() const {
    return ContentOf(state).reply.error;
}

int Request::Status() const {
    return ContentOf(state).reply.status;
}

std::optional<std::string> Request::Header(std::string_view name) const {
    for (const auto& [each, value] : ContentOf(state).reply.headers) {
        // When a header is repeated, the first one is returned.
        if (EqualsIgnoringCase(each, name)) return value;
    }
    return std::nullopt;
}

const Bytes& Request::Body() const {
    // Refers into the shared state, so a copy of the handle has to be kept while the body is in
    // use.
    return ContentOf(state).reply.body;
}

std::string Request::Text() const {
    const std::string_view text = AsText(Body());
    return std::string(text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0));
}

std::shared_ptr<Texture> Request::GetTexture() const {
    // Unlike the clip and the bundle, the texture is a field of the state itself, because
    // Content::Of goes no further than a bitmap.
    return state ? state->texture : nullptr;
}

std::shared_ptr<AudioClip> Request::GetClip() const {
    return ContentOf(state).clip;
}

std::shared_ptr<AssetBundle> Request::GetBundle() const {
    return ContentOf(state).bundle;
}
