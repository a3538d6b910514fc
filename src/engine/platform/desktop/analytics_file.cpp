/*
 * Builds a JSON object for each event or error, adds the time and appends it as a line to the
 * sink's file. A file error costs only that report and a warning in the log.
 */
#include "engine/platform/desktop/analytics_file.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace {

using Report = nlohmann::ordered_json;

std::string Stamped(Report report) {
    report["time"] = std::time(nullptr);
    // Without indentation, and with line breaks in strings escaped, a report stays on one line.
    // Invalid UTF-8 is replaced, where the default would throw.
    return report.dump(-1, ' ', false, Report::error_handler_t::replace) + '\n';
}

}  // namespace

void AnalyticsFile::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Report values = Report::object();
    for (const auto& [key, value] : parameters) std::visit([&](const auto& content) { values[key] = content; }, value);
    Append(Stamped({{"event", name}, {"parameters", values}}));
}

void AnalyticsFile::ReportError(const std::string& message, const std::string& stackTrace) {
    Append(Stamped({{"error", message}, {"stackTrace", stackTrace}}));
}

void AnalyticsFile::Append(const std::string& line) {
    try {
        // Checked before the write, so a file can pass the limit by its last report.
        if (Files::Size(path) >= MAX_SIZE) Files::Move(path, path + ".old");
        Files::Append(path, AsBytes(line));
    } catch (const FileError& error) {
        Log::Warning("An analytics report was dropped: {}", error.what());
    }
}
