/*
 * Converts between seconds since 1970 and ISO-style text. Parsing runs one cursor, `at`, through
 * the text: each helper reads at the cursor and moves it past what it accepts, so the calls must
 * follow the order of the text. A helper that fails may leave the cursor inside its field, so
 * `FromText` checks the results of a whole date or time before it uses any of them.
 */
#include "foundation/values/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {
constexpr double END_OF_YEAR_9999 = 253'402'300'799.0;
}

DateTime DateTime::Now() {
    return {std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

std::string DateTime::ToText() const {
    // Keeps the year within 0001 to 9999. NaN fails the comparison and so becomes year one too,
    // which keeps the conversion to `time_t` defined.
    const double shown = seconds > YEAR_ONE ? std::min(seconds, END_OF_YEAR_9999) : YEAR_ONE;
    // Rounds down, not towards zero, so that times before 1970 stay in their own second: -0.5
    // becomes -1, shown as 1969-12-31T23:59:59Z.
    const auto whole = static_cast<std::time_t>(std::floor(shown));
    std::tm utc{};
    gmtime_r(&whole, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

namespace {

/// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, size_t& at, size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t end = at + count; at < end; ++at) {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;
        value = value * 10 + (text[at] - '0');
    }
    return value;
}

bool Expect(std::string_view text, size_t& at, char wanted) {
    if (at >= text.size() || text[at] != wanted) return false;
    ++at;
    return true;
}

/// The zone's offset east of UTC in seconds; at the end of the text, UTC.
std::optional<int> Offset(std::string_view text, size_t& at) {
    if (at == text.size()) return 0;
    if (text[at] == 'Z' || text[at] == 'z') return ++at, 0;
    if (text[at] != '+' && text[at] != '-') return std::nullopt;
    const int sign = text[at++] == '-' ? -1 : 1;
    const auto hours = Digits(text, at, 2);
    // The colon is optional: "+0300" reads like "+03:00".
    if (at < text.size() && text[at] == ':') ++at;
    const auto minutes = Digits(text, at, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    return sign * (*hours * 3600 + *minutes * 60);
}

}  // namespace

std::optional<DateTime> DateTime::FromText(std::string_view text) {
    size_t at = 0;
    const auto year = Digits(text, at, 4);
    const bool dashed = Expect(text, at, '-');
    const auto month = Digits(text, at, 2);
    const bool dashedAgain = Expect(text, at, '-');
    const auto day = Digits(text, at, 2);
    if (!year || !dashed || !month || !dashedAgain || !day) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                           std::chrono::day(*day)};
    // `Digits` admits any two digits, so this is what turns down a month 13 or a 30 February.
    if (!date.ok()) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    double fraction = 0;
    if (at < text.size() && (text[at] == 'T' || text[at] == 't' || text[at] == ' ')) {
        ++at;
        const auto h = Digits(text, at, 2);
        const bool colon = Expect(text, at, ':');
        const auto m = Digits(text, at, 2);
        const bool colonAgain = Expect(text, at, ':');
        const auto s = Digits(text, at, 2);
        // A second of 60 passes, as leap seconds need, and runs into the next minute: 23:59:60
        // gives the same instant as 00:00:00 of the next day.
        if (!h || !colon || !m || !colonAgain || !s || *h > 23 || *m > 59 || *s > 60) return std::nullopt;
        hour = *h, minute = *m, second = *s;
        if (Expect(text, at, '.')) {
            double scale = 0.1;
            const size_t first = at;
            for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, scale /= 10) {
                fraction += (text[at] - '0') * scale;
            }
            if (at == first) return std::nullopt;
        }
    }
    const auto offset = Offset(text, at);
    if (!offset || at != text.size()) return std::nullopt;
    const double days = std::chrono::sys_days(date).time_since_epoch().count();
    // Local time less its offset is UTC: "2024-03-09T18:30:00+03:00" is day 19791, so 1709942400 +
    // 66600 - 10800 = 1709998200, which is 15:30 UTC.
    return DateTime{days * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second + fraction - *offset};
}
