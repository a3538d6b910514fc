#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

/// Takes the log for as long as it lives. An error line that the test never asked about fails the test.
class LogCapture {
public:
    struct Line {
        Log::Level level;
        std::string text;
        bool expected = false;
    };

    LogCapture();
    ~LogCapture();

    /// How many lines so far contain `text`. Asking marks them as expected; an empty text matches every line.
    int Count(std::string_view text);
    std::vector<Line> Lines() const;
};
