#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

/// An instant. It has no time zone: that belongs to whoever shows it.
struct DateTime {
    static constexpr double YEAR_ONE = -62'135'596'800.0;
    static constexpr double SECONDS_PER_DAY = 86'400.0;

    /// Since 1970-01-01 00:00:00 UTC. The default comes before every real date.
    double seconds = YEAR_ONE;

    static DateTime Now();

    /// As in "2024-03-09T18:30:00Z".
    std::string ToText() const;
    /// Reads "2024-03-09", "2024-03-09T18:30:00", with a space for the "T", fractions of a second and "Z" or an offset
    /// such as "+03:00" allowed; a time without a zone is taken as UTC. Nothing for any other text.
    static std::optional<DateTime> FromText(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};
