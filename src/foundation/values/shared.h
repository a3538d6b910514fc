#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

/// The counted memory behind long strings, tables, lists and arrays. The count is atomic, so a tree may be made on a
/// worker and handed over, or read by several threads at once.
class SharedBlock {
public:
    SharedBlock() = default;
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;

    void Retain() { holders.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        // A sole holder races with nobody, and so can skip the locked instruction.
        if (holders.load(std::memory_order_acquire) == 1 || holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            Destroy();
        }
    }

protected:
    virtual ~SharedBlock() = default;
    /// Destroys the block and gives back its memory, as the block was allocated.
    virtual void Destroy() { delete this; }

private:
    std::atomic<uint32_t> holders = 1;
};

/// Base of `Table`, `List` and the typed arrays: a handle that may be null, and whose copies share one content.
class SharedHandle {
public:
    SharedHandle(const SharedHandle& other) : block(other.block) {
        if (block) block->Retain();
    }
    SharedHandle(SharedHandle&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
    SharedHandle& operator=(SharedHandle other) noexcept {
        std::swap(block, other.block);
        return *this;
    }
    ~SharedHandle() {
        if (block) block->Release();
    }

    /// False for a null handle; true for any other, even an empty one.
    explicit operator bool() const { return block; }
    bool SameAs(const SharedHandle& other) const { return block == other.block; }

protected:
    friend class Value;

    SharedHandle() = default;

    SharedBlock* block = nullptr;
};
