#pragma once

#include <cstddef>
#include <cstdint>

/// Asks the memory for the cache lines of `bytes` at `address` without waiting for them, so that a walk over objects
/// that lie apart can have many on their way at once. Any address will do: one that is not mapped is ignored.
inline void Prefetch(const void* address, size_t bytes) {
    constexpr uintptr_t LINE = 64;
    const uintptr_t start = reinterpret_cast<uintptr_t>(address), end = start + bytes;
    // The lines that the bytes touch: an object seldom starts at the start of one.
    for (uintptr_t line = start & ~(LINE - 1); line < end; line += LINE) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

template <class T>
void Prefetch(const T* object) {
    Prefetch(object, sizeof(T));
}

/// How many places apart the depths of `WalkPrefetching` ask: far enough for the memory to answer before the next
/// depth reads the answer, near enough for it to stay in the cache until its turn.
inline constexpr size_t PREFETCH_STEP = 8;

/// Calls `visit(i)` for each `i` below `count` in turn. Before each, `prefetch(j, depth)` asks for the `j`th thing
/// `depths - depth` steps ahead: at depth 0 for what it is, and at each further depth for what the one before brought
/// in points to. By its visit, all that a thing reads is in the cache.
template <class Prefetcher, class Visitor>
void WalkPrefetching(size_t count, size_t depths, Prefetcher&& prefetch, Visitor&& visit) {
    for (size_t i = 0; i < count; ++i) {
        for (size_t depth = 0; depth < depths; ++depth) {
            const size_t ahead = i + (depths - depth) * PREFETCH_STEP;
            if (ahead < count) prefetch(ahead, depth);
        }
        visit(i);
    }
}
