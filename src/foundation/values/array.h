#pragma once

#include <initializer_list>
#include <span>

#include "foundation/values/kinds.h"
#include "foundation/values/sequence.h"

[[noreturn]] void ThrowOutOfRange(size_t index, size_t size);

/// A shared, ordered run of items. A null one reads as empty, and its first `Add` makes it. Empty braces give a null
/// one: for an empty one write `New()`. As with a vector, adding ends the iterations in progress,
/// and `List{list}` is a copy: a list of one list is `List{Value(list)}`.
template <class Item>
class Array : public SharedHandle {
public:
    using value_type = Item;
    using const_iterator = const Item*;

    Array() = default;
    Array(std::nullptr_t) {}
    Array(std::initializer_list<Item> items) : Array(From({items.begin(), items.size()})) {}

    static Array New(size_t capacity = 0) {
        Array array;
        array.block = Sequence<Item>::Make(capacity);
        return array;
    }

    static Array From(std::span<const Item> items) {
        Array array = New(items.size());
        for (const Item& item : items) array.Items()->Append(item);
        return array;
    }

    const Item* begin() const { return block ? Items()->begin() : nullptr; }
    const Item* end() const { return block ? Items()->end() : nullptr; }
    size_t size() const { return block ? Items()->size() : 0; }
    bool empty() const { return size() == 0; }

    /// Throws `DataError` past the end.
    const Item& operator[](size_t index) const { return *Slot(index); }

    void Add(Item item) {
        if (!block) block = Sequence<Item>::Make(0);
        Items()->Append(std::move(item));
    }
    void Set(size_t index, Item item) { *Slot(index) = std::move(item); }
    void RemoveAt(size_t index) {
        Item* slot = Slot(index);
        Items()->Erase(slot);
    }

    /// Compares contents.
    bool operator==(const Array& other) const {
        if (!block != !other.block || size() != other.size()) return false;
        for (size_t i = 0; i < size(); ++i) {
            if (!(begin()[i] == other.begin()[i])) return false;
        }
        return true;
    }

private:
    Sequence<Item>* Items() const { return static_cast<Sequence<Item>*>(block); }

    Item* Slot(size_t index) const {
        if (index >= size()) ThrowOutOfRange(index, size());
        return Items()->begin() + index;
    }
};
