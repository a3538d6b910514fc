#pragma once

#include "engine/platform/analytics_sink.h"

/// Appends each report to a local file as one line of JSON. A full file is renamed with ".old", over the one before.
class AnalyticsFile final : public AnalyticsSink {
public:
    static constexpr int64_t MAX_SIZE = 4 << 20;

    explicit AnalyticsFile(std::string path) : path(std::move(path)) {}

    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void ReportError(const std::string& message, const std::string& stackTrace) override;

private:
    void Append(const std::string& line);

    std::string path;
};
