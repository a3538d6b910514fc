#pragma once

#include <algorithm>
#include <cstdint>

#include "foundation/values/date_time.h"

/// Date-times as `BOR` and `BinMsg` hold them: whole seconds since 1980-01-01 00:00:00 UTC, in 32 bits.
namespace PackedTime {

inline constexpr double EPOCH = 315'532'800.0;

inline uint32_t Pack(DateTime time) {
    return time.seconds > EPOCH ? static_cast<uint32_t>(std::min<double>(time.seconds - EPOCH, UINT32_MAX)) : 0;
}

inline DateTime Unpack(uint32_t seconds) {
    return {EPOCH + seconds};
}

}  // namespace PackedTime
