/*
 * Prints a fault to stderr and aborts, so that libFuzzer keeps the input, and can give the log an
 * empty sink.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "fuzz/support/fuzz_target.h"

void Finding(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "FINDING: %.*s %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void SilenceLog() {
    Log::Redirect([](Log::Level, std::string_view) {});
}
