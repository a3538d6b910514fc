#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/callback.h"
#include "engine/io/request_options.h"

class AssetBundle;
class AudioClip;
class Texture;
struct RequestState;

/// A handle to the fetching of a web address or a local file. The transfer runs off the main thread, and what the
/// handle tells changes only at the start of a frame. Copies share one request. It is cancelled when the last copy
/// goes, unless a callback with a living owner waits for it.
///     Request request = Request::Get(url);
///     co_await request;
///     if (!request.Failed()) Show(request.Text());
class [[nodiscard]] Request {
public:
    /// No request: it reads as done and failed.
    Request() = default;

    static Request Send(RequestOptions options);
    static Request Get(std::string url, DecodeAs decodeAs = DecodeAs::Nothing);
    static Request Head(std::string url);
    static Request Post(std::string url, Fields form);

    /// Servers' certificates are checked against this file instead of the system's authorities; empty undoes that.
    static void SetCaFile(std::string path);

    explicit operator bool() const { return state != nullptr; }
    const std::string& Url() const;
    bool IsDone() const;
    /// From 0 to 1. It stays 0 until the end when the server gives no length.
    float Progress() const;

    /// Runs `callback` when the request is done, in place of an earlier one; at once when it is done already.
    void OnDone(Callback<const Request&> callback) const;
    /// Ends the request as failed. Its callback does not run.
    void Cancel() const;
    /// Holds the main thread until a server has answered. Local files and decoding still take a frame. Prefer awaiting.
    void Wait() const;

    // The reply. All of it is empty until the request is done.

    /// A status of 300 or more is a failure too, though its body and headers can be read.
    bool Failed() const { return !Error().empty(); }
    /// Never holds the address, so it is safe to log.
    const std::string& Error() const;
    /// The HTTP status; 0 for a local file, and when no server answered.
    int Status() const;
    /// A response header, whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;
    /// Empty too when it has been turned into a bundle.
    const Bytes& Body() const;
    /// The body without a leading byte order mark.
    std::string Text() const;

    // What `DecodeAs` asked for. Null when the body does not decode, which is no failure of the request.

    std::shared_ptr<Texture> GetTexture() const;
    std::shared_ptr<AudioClip> GetClip() const;
    std::shared_ptr<AssetBundle> GetBundle() const;

private:
    friend class Requests;
    explicit Request(std::shared_ptr<RequestState> state) : state(std::move(state)) {}

    std::shared_ptr<RequestState> state;
};
