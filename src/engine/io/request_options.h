#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// Names with their values, in order: headers, or the fields of a form.
using Fields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Head, Post };

/// What a worker turns the body into before the request counts as done.
enum class DecodeAs { Nothing, Texture, Clip, Bundle };

struct RequestOptions {
    /// An "http://" or "https://" address, or a local file: an absolute path, with or without "file://" before it.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    Fields headers;
    /// The body of a POST. Names and values are escaped on the way.
    Fields form;
    DecodeAs decodeAs = DecodeAs::Nothing;
    /// Refuses anything but HTTPS, also after a redirect. For requests that carry a secret.
    bool httpsOnly = false;
    /// A longer body fails the request.
    size_t maxBytes = 256 << 20;
    /// Seconds of frame time allowed for connecting, and afterwards for each silence of the server.
    float connectTimeout = 15;
    float stallTimeout = 30;
};
