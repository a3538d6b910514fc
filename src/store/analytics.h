#pragma once

#include <string>

#include "engine/platform/analytics_sink.h"
#include "foundation/values/table.h"

/// The one way that the store reports use and errors. Everything is dropped until reporting is switched on.
namespace BookStore::Analytics {

void SetReportEnabled(bool enabled);

void ReportEvent(const std::string& message, const Table& parameters = {});
void ReportEvent(const std::string& message, const std::string& key, const std::string& value);
/// Goes to the analytics service only.
void ReportError(const std::string& error, const std::string& stackTrace);

AnalyticsParameters HashtableToDictionary(const Table& table);

}  // namespace BookStore::Analytics
