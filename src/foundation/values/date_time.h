#pragma once

#include <compare>
#include <string>

/// An instant. It has no time zone: that belongs to whoever shows it.
struct DateTime {
    static constexpr double YEAR_ONE = -62'135'596'800.0;
    static constexpr double SECONDS_PER_DAY = 86'400.0;

    /// Since 1970-01-01 00:00:00 UTC. The default comes before every real date.
    double seconds = YEAR_ONE;

    static DateTime Now();

    /// As in "2024-03-09T18:30:00Z".
    std::string ToText() const;

    auto operator<=>(const DateTime&) const = default;
};
