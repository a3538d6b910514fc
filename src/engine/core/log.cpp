/*
 * Passes each line to the redirected sink if one is set, else to a logger made on the first such
 * line.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace Log {
namespace {

// Atomic because one thread may redirect while others write.
std::atomic<Sink> redirection;

spdlog::logger MakeLogger() {
    spdlog::logger logger("picturebook", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%T.%e %l: %v");
    return logger;
}

}  // namespace

void Write(Level level, std::string_view text) {
    if (const Sink sink = redirection) return sink(level, text);
    static spdlog::logger logger = MakeLogger();
    // Indexed by `Level`, so the order must match that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(LEVELS[static_cast<int>(level)], text);
}

void Redirect(Sink sink) {
    redirection = sink;
}

// Rethrows to learn the type. Call it only inside a handler: with no exception in flight, `throw`
// ends the process.
void CurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Error("Exception: {}", error.what());
    } catch (...) {
        Error("Exception of an unknown kind");
    }
}

}  // namespace Log
