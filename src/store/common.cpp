/*
 * Small helpers for the store: the record for the running platform, the device's resolution class,
 * the check of a mail address and trimming.
 */
#include "store/common.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include <algorithm>

#include "engine/platform/screen.h"

namespace BookStore {

const RateUs* ForThisPlatform(const std::vector<RateUs>& records) {
    // The result points into `records`, so it must not outlive that vector.
    const auto found = std::ranges::find(records, Service<Platform>().Kind(), &RateUs::platform);
    return found == records.end() ? nullptr : &*found;
}

namespace Common {
namespace {

constexpr int MEDIUM_SIDE = 1300, HIGH_SIDE = 2100, HIGH_MEMORY_MEGABYTES = 2100;

DeviceResolution Measure() {
    // The longer side counts, so turning the device does not change the class. A screen of 2400 by
    // 1080 is high with 3000 megabytes of memory but medium with 2000; 1280 by 720 is low whatever
    // the memory.
    const int side = std::max(Screen::Width(), Screen::Height());
    if (side < MEDIUM_SIDE) return DeviceResolution::LowRes;
    const bool high = side >= HIGH_SIDE && Service<Platform>().SystemMemoryMegabytes() >= HIGH_MEMORY_MEGABYTES;
    return high ? DeviceResolution::HighRes : DeviceResolution::MediumRes;
}

// The measuring happens when the service is constructed, and later calls read the stored result.
struct Device {
    DeviceResolution resolution = Measure();
};

std::string EmailPattern() {
    const char* word = R"([\pL\p{Nd}_-])";
    const char* octet = "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
    // Doubled braces come out of the formatting as single ones, so {{2,}} reaches the expression
    // as {2,}, while {0} and {1} are replaced by the word and octet parts.
    return fmt::format(R"((({0}+\.)+{0}+|[a-zA-Z]|{0}{{2,}})@({1}(\.{1}){{3}}|([a-zA-Z]+{0}+\.)+[a-zA-Z]{{2,4}}))",
                       word, octet);
}

}  // namespace

DeviceResolution GetDeviceResolution() {
    return Service<Device>().resolution;
}

bool InternetAvailable() {
    return Service<Platform>().InternetReachable();
}

bool isValidEmail(std::string_view email) {
    // Compiled on the first call and kept, as building the expression costs far more than matching
    // it.
    static const RE2 pattern(EmailPattern());
    return RE2::FullMatch(re2::StringPiece(email.data(), email.size()), pattern);
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(SPACE);
    // Blank text must be caught first, because `substr` throws when it starts past the end.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

}  // namespace Common
}  // namespace BookStore
