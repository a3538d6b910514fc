#pragma once

#include "engine/io/request.h"
#include "engine/scene/component.h"

namespace BookStore {

/// Limits how many reads run at once, so that a shelf of hundreds of covers floods neither device nor server, and
/// tries a failed network read again.
class LoadQueue {
public:
    /// Waits for its turn, from the next frame on, and then leaves the finished (maybe failed) request in `result`.
    Task Fetch(std::string path, DecodeAs decodeAs, Request& result);

private:
    /// Lets a limited number through at a time, in the order they came.
    struct Turnstile {
        int limit;
        int64_t arrived = 0, left = 0;
    };
    class Pass;

    Turnstile loading{51}, network{21};
};

}  // namespace BookStore
