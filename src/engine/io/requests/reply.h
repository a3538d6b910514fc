#pragma once

#include <string>

#include "engine/core/bytes.h"
#include "engine/io/request_options.h"

/// What a finished request came to.
struct Reply {
    std::string error;
    int status = 0;
    Fields headers;
    Bytes body;
};

inline constexpr const char* TOO_LARGE = "The reply is too large";
