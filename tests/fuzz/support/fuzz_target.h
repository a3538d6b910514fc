#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/bytes.h"

/// What libFuzzer calls with each input, and the replay of a corpus with each of its files. It returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

/// Ends the run with a report: the input has found a fault.
[[noreturn]] void Finding(std::string_view what, std::string_view detail = {});

/// Sends the log nowhere: bad input is meant to be logged, and the lines of millions of inputs would drown the
/// fuzzer's own.
void SilenceLog();
