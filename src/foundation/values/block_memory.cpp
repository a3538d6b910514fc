#include "foundation/values/block_memory.h"

#include <sanitizer/asan_interface.h>

#include <new>
#include <utility>

namespace {

/// Sizes are rounded up to steps of this, which keeps alignment too.
constexpr size_t STEP = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t LARGEST = 1024, SIZES = LARGEST / STEP;
/// The most that one thread keeps: enough for the tree of a large book, so that the next one decodes from it.
constexpr size_t KEPT_BYTES = 8 << 20;

/// A kept block, which holds the next one of its size.
struct Kept {
    Kept* next;
};

/// The blocks that one thread has freed, for its next allocations. It has no destructor, so that it serves to the
/// thread's very end: values held by the thread's other objects may go after it has been drained.
class Cache {
public:
    /// Gives back every kept block, and keeps none from then on.
    void Drain() {
        for (Kept*& list : lists) {
            while (list) ::operator delete(Take(list));
        }
        bytes = KEPT_BYTES;
    }

    void* Reuse(size_t size) {
        Kept*& list = lists[size / STEP - 1];
        if (!list) return nullptr;
        bytes -= size;
        return Take(list);
    }

    bool Keep(void* memory, size_t size) {
        if (bytes + size > KEPT_BYTES) return false;
        bytes += size;
        Kept*& list = lists[size / STEP - 1];
        list = ::new (memory) Kept{list};
        // The address sanitizer still sees a use of the block after its free: all of it but the link is off limits.
        ASAN_POISON_MEMORY_REGION(list + 1, size - sizeof(Kept));
        return true;
    }

private:
    static void* Take(Kept*& list) {
        Kept* block = std::exchange(list, list->next);
        ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Kept));
        return block;
    }

    Kept* lists[SIZES] = {};
    size_t bytes = 0;
};

thread_local Cache cache;

/// Drains the cache as its thread ends. Made with the thread's first kept block.
struct Drainer {
    Drainer() = default;
    Drainer(const Drainer&) = delete;
    Drainer& operator=(const Drainer&) = delete;
    ~Drainer() { cache.Drain(); }
};
thread_local Drainer drainer;

size_t Rounded(size_t size) {
    return (size + STEP - 1) / STEP * STEP;
}

}  // namespace

void* BlockMemory::Allocate(size_t size) {
    if (size > LARGEST) return ::operator new(size);
    size = Rounded(size);
    void* memory = cache.Reuse(size);
    if (!memory) return ::operator new(size);
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
    return memory;
}

void BlockMemory::Free(void* memory, size_t size) noexcept {
    if (size <= LARGEST && cache.Keep(memory, Rounded(size))) {
        static_cast<void>(&drainer);  // first use on this thread: makes it, to be destroyed as the thread ends
        return;
    }
    ::operator delete(memory);
}
