#pragma once

#include "foundation/values/value.h"

/// The last 256 short strings of a document, which later items refer to by their distance. A writer and its reader
/// must enter the same strings in the same order.
class StringRing {
public:
    static constexpr size_t SIZE = 256;

    /// Whether a string of so many UTF-16 code units belongs in the ring.
    static constexpr bool Takes(size_t length) { return length >= 2 && length <= 63; }

    void Enter(const Value& text) { slots[next++] = text; }

    /// Distance 1 is the newest string. Null for a slot that has not been filled.
    const Value& At(size_t distance) const { return slots[(next - distance) % SIZE]; }
    size_t MaxDistance() const { return SIZE + next; }

    /// From 1 to 255, or 0 when `text` is not that near.
    size_t DistanceOf(std::string_view text) const {
        for (size_t distance = 1; distance < SIZE && !At(distance).IsNull(); ++distance) {
            if (At(distance).Text() == text) return distance;
        }
        return 0;
    }

private:
    Value slots[SIZE];
    uint8_t next = 0;
};
