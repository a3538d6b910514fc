/*
 * Sends the store's events and errors on to the platform's analytics, behind one shared switch
 * that starts off. Events have their table converted to typed parameters and go to two services;
 * errors go to one.
 */
#include "store/analytics.h"

#include "engine/platform/platform.h"
#include "foundation/codecs/json.h"

namespace BookStore::Analytics {
namespace {

struct Switch {
    bool reportEnabled = false;
};

AnalyticsValue ToParameter(const Value& value) {
    // The number 3 goes out as a 64-bit integer and a float as a double, while a nested table,
    // having no simple type, becomes JSON text.
    if (value.Is<bool>()) return value.As<bool>();
    if (value.Is<int>()) return int64_t{value.As<int>()};
    if (value.Is<float>() || value.Is<double>()) return value.Or<double>(value.AsFloat());
    return value.Is<std::string>() ? value.As<std::string>() : Json::Encode(value);
}

}  // namespace

void SetReportEnabled(bool enabled) {
    Service<Switch>().reportEnabled = enabled;
}

void ReportEvent(const std::string& message, const Table& parameters) {
    // Tested before the conversion, so a dropped event costs no work on its table.
    if (!Service<Switch>().reportEnabled) return;
    const AnalyticsParameters converted = HashtableToDictionary(parameters);
    Service<Platform>().AnalyticsService().ReportEvent(message, converted);
    Service<Platform>().EngineAnalytics().ReportEvent(message, converted);
}

void ReportEvent(const std::string& message, const std::string& key, const std::string& value) {
    ReportEvent(message, Table{{key, value}});
}

void ReportError(const std::string& error, const std::string& stackTrace) {
    if (Service<Switch>().reportEnabled) Service<Platform>().AnalyticsService().ReportError(error, stackTrace);
}

AnalyticsParameters HashtableToDictionary(const Table& table) {
    AnalyticsParameters parameters;
    // Keys are read as strings, so a table passed here has to be keyed by strings.
    for (const auto& [key, value] : table) parameters[key.As<std::string>()] = ToParameter(value);
    return parameters;
}

}  // namespace BookStore::Analytics
