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
    const double shown = seconds > YEAR_ONE ? std::min(seconds, END_OF_YEAR_9999) : YEAR_ONE;
    const auto whole = static_cast<std::time_t>(std::floor(shown));
    std::tm utc{};
    gmtime_r(&whole, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}
