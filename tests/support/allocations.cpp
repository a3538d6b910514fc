/*
 * Counts heap allocations through the sanitizer's malloc hook, which stays installed and does
 * nothing unless the current thread is counting.
 */
#include "support/allocations.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

/// Enough to see past the sanitizer's own frames to whoever asked for memory.
constexpr int FRAMES_INSPECTED = 10;

// Kept per thread, so that work on other threads neither adds to the count nor disturbs it.
thread_local bool counting = false;
thread_local int allocations = 0;

// An address that belongs to no known library gives an empty name, which matches neither pattern.
bool IsInGraphicsDriver(void* address) {
    Dl_info place{};
    const std::string_view library = dladdr(address, &place) ? place.dli_fname : "";
    return library.ends_with("_dri.so") || library.find("/libgallium") != library.npos;
}

void OnAllocation(const volatile void*, size_t) {
    if (!std::exchange(counting, false)) return;  // Taking a backtrace may allocate too.
    void* frames[FRAMES_INSPECTED];
    // Adds one, or nothing when a frame inspected lies in the driver.
    allocations += std::none_of(frames, frames + backtrace(frames, FRAMES_INSPECTED), IsInGraphicsDriver);
    counting = true;
}

}  // namespace

int CountAllocations(const std::function<void()>& work) {
    // Static, so that repeated calls install the hooks only once.
    [[maybe_unused]] static const int hooks =
        __sanitizer_install_malloc_and_free_hooks(OnAllocation, [](const volatile void*) {});
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}
