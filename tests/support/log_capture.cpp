/*
 * Redirects the log into one list shared by the process, judges it when the capture ends, and
 * prints it only for a failed test.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

// Guards the list, as lines may come from background threads.
std::mutex mutex;
std::vector<LogCapture::Line> lines;

void Record(Log::Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    lines.push_back({level, std::string(text)});
}

}  // namespace

LogCapture::LogCapture() {
    lines.clear();
    Log::Redirect(Record);
}

LogCapture::~LogCapture() {
    // Must come first: the lines written below would otherwise be captured again.
    Log::Redirect(nullptr);
    for (const Line& line : Lines()) {
        if (line.level == Log::Level::Error && !line.expected) ADD_FAILURE() << "Unexpected error: " << line.text;
    }
    if (!testing::Test::HasFailure()) return;
    for (const Line& line : Lines()) Log::Write(line.level, line.text);
}

int LogCapture::Count(std::string_view text) {
    const std::lock_guard lock(mutex);
    int count = 0;
    for (Line& line : lines) {
        if (line.text.find(text) == std::string::npos) continue;
        // Being asked about is what spares an error line in the destructor.
        line.expected = true;
        ++count;
    }
    return count;
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    const std::lock_guard lock(mutex);
    return lines;
}
