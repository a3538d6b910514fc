#pragma once

#include <string>
#include <string_view>

#include "engine/platform/platform.h"

namespace BookStore {

/// A text that differs by platform: the rating page, or the application's bundle id.
struct RateUs {
    PlatformKind platform;
    std::string url;
};

/// The first record for the running platform, or null.
const RateUs* ForThisPlatform(const std::vector<RateUs>& records);

namespace Common {

enum class DeviceResolution { Unknown = 0, LowRes = 1, MediumRes = 2, HighRes = 4 };

/// Worked out once, so that resizing the window does not change which pictures and archives are asked for.
DeviceResolution GetDeviceResolution();
bool InternetAvailable();
/// Takes linear time on any text.
bool isValidEmail(std::string_view email);
/// Without the white space around it.
std::string Trimmed(std::string_view text);

/// Whether a link record answers to `text`: its id, address or title holds it, letter for letter.
template <class Link>
bool Mentions(const Link& link, std::string_view text) {
    return link.id.find(text) != link.id.npos || link.url.find(text) != link.url.npos ||
           link.title.find(text) != link.title.npos;
}

}  // namespace Common
}  // namespace BookStore
