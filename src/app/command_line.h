#pragma once

#include <optional>
#include <string>

#include "engine/platform/window.h"

/// The flags that the application was started with: `Service<CommandLine>()`.
struct CommandLine {
    std::string configFile;
    std::string home;
    IntVec2 windowSize = WindowOptions().size;
    std::string scene = "startup";
    /// The converter output that the scene "player-test" opens.
    std::string book;

    /// Nothing when the flags asked for the help or the version, which has been printed. Throws `UsageError`.
    static std::optional<CommandLine> Parse(int count, const char* const* arguments);
};
