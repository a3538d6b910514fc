#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

/// Somewhere that reports of use go to. Reporting never fails.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void ReportError(const std::string& message, const std::string& stackTrace) = 0;
};
