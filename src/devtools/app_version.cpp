/*
 * Joins the version number and the build number into one text for display.
 */
#include <fmt/format.h>

#include "devtools/player_test.h"

std::string AppVersion::version() {
    return fmt::format("{} ( {})", versionNumber, buildNumber);
}
