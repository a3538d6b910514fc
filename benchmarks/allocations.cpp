// The program's own operator new, which counts while asked to.
#include "allocations.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr int DESCRIBED = 3, FRAMES_SHOWN = 12;

std::atomic<bool> counting = false;
std::atomic<int> allocations = 0;
// Kept per thread, so that one thread's backtrace does not hide the allocations that others make
// meanwhile.
thread_local bool describing = false;

void Describe() {
    // Taking a backtrace may allocate too.
    describing = true;
    void* frames[FRAMES_SHOWN];
    const int depth = backtrace(frames, FRAMES_SHOWN);
    std::fputs("an allocation from:\n", stderr);
    // Writes straight to the descriptor, without the malloc that backtrace_symbols would make for
    // its strings.
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    describing = false;
}

void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed) && !describing) {
        // fetch_add gives the count before this one, so allocations 0, 1 and 2 are described and
        // the fourth is just counted.
        if (allocations.fetch_add(1) < DESCRIBED) Describe();
    }
    // malloc may answer null for 0 bytes, which would pass for exhausted memory, while operator
    // new must return a pointer.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

int CountAllocations(const std::function<void()>& work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
