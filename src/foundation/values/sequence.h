#pragma once

#include <new>

#include "foundation/values/block_memory.h"
#include "foundation/values/shared.h"

/// A growing run of items. Those that it is made for share one allocation with it, so a decoder, which knows its
/// counts, allocates once for each collection, from `BlockMemory`.
template <class Item>
class Sequence : public SharedBlock {
public:
    template <class Block = Sequence>
    static Block* Make(size_t capacity) {
        const size_t bytes = sizeof(Block) + capacity * sizeof(Item);
        char* memory = static_cast<char*>(BlockMemory::Allocate(bytes));
        Block* block = ::new (memory) Block;
        block->items = reinterpret_cast<Item*>(memory + sizeof(Block));
        block->capacity = static_cast<uint32_t>(capacity);
        block->madeBytes = bytes;
        return block;
    }

    Item* begin() const { return items; }
    Item* end() const { return items + count; }
    size_t size() const { return count; }

    /// `fields` make the new item, and may not refer into this sequence.
    template <class... Fields>
    void Append(Fields&&... fields) {
        if (count == capacity) Grow();
        ::new (end()) Item{std::forward<Fields>(fields)...};
        ++count;
    }

    void Erase(Item* item) {
        for (; item + 1 != end(); ++item) *item = std::move(item[1]);
        items[--count].~Item();
    }

    void Clear() {
        for (Item& item : *this) item.~Item();
        count = 0;
    }

protected:
    ~Sequence() override { FreeItems(); }

    void Destroy() override {
        const size_t bytes = madeBytes;
        // The destructor is virtual: a subclass's runs too.
        this->~Sequence();
        BlockMemory::Free(this, bytes);
    }

private:
    static constexpr uint32_t LEAST_GROWTH = 4;

    [[gnu::noinline]] void Grow() {
        const uint32_t larger = capacity * 2 + LEAST_GROWTH;
        Item* moved = static_cast<Item*>(::operator new(larger * sizeof(Item)));
        for (uint32_t i = 0; i < count; ++i) ::new (moved + i) Item(std::move(items[i]));
        FreeItems();
        items = moved;
        capacity = larger;
        outgrown = true;
    }

    void FreeItems() {
        for (Item& item : *this) item.~Item();
        if (outgrown) ::operator delete(items);
    }

    uint32_t count = 0;
    uint32_t capacity = 0;
    bool outgrown = false;  ///< The items have moved to an allocation of their own.
    Item* items = nullptr;
    size_t madeBytes = 0;  ///< Of the block's own allocation, with the items it was made for.
};
