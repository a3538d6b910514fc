#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

/// The application's log, on standard error. Any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Sends every line to `sink` instead of standard error; null undoes that.
using Sink = void (*)(Level level, std::string_view text);
void Redirect(Sink sink);

template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs the exception that is being handled.
void CurrentException();

}  // namespace Log

/// Runs `work`. An exception that escapes it is logged and ends that call only.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        Log::CurrentException();
    }
}
