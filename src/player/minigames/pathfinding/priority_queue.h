#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "player/minigames/pathfinding/indexed_object.h"

namespace Pathfinding {

/// A binary min-heap of items that it does not own. Each item's `index` follows its place in the heap, so an item
/// whose priority changed can be moved to its new place without a search.
template <std::derived_from<IndexedObject> T>
class PriorityQueue {
public:
    /// Orders two items: below 0 when the first comes first, above 0 when the second does.
    using Comparer = std::function<int(const T&, const T&)>;

    static constexpr int GROWTH = 1024;

    PriorityQueue() : PriorityQueue(DefaultComparer()) {}
    explicit PriorityQueue(Comparer comparer) : list(GROWTH), mComparer(std::move(comparer)) {}
    /// Starts with fewer slots when `capacity` is below the usual 1024.
    PriorityQueue(Comparer comparer, int capacity) : PriorityQueue(std::move(comparer)) {
        if (capacity >= 0 && capacity < GROWTH) list.resize(static_cast<std::size_t>(capacity));
    }

    int Count() const { return count; }
    /// The number of slots held, used or not.
    int Slots() const { return static_cast<int>(list.size()); }

    /// Adds an item and returns where it settled.
    int Push(T& item) {
        if (count == Slots()) list.resize(list.size() + GROWTH);
        Place(item, count++);
        return SiftUp(item.index);
    }

    /// Takes the first item out. The queue must not be empty.
    T& Pop() {
        T& top = *list[0];
        SwitchElements(0, --count);
        top.index = -1;
        if (count > 0) SiftDown(0);
        return top;
    }

    /// Moves an item that is in the queue to the place that its changed priority gives it.
    void Update(T& item) { SiftDown(SiftUp(item.index)); }

    /// The first item, or null when there is none.
    T* Peek() const { return count > 0 ? list[0] : nullptr; }
    void Clear() { count = 0; }

private:
    void SwitchElements(int i, int j) {
        T* first = list[static_cast<std::size_t>(i)];
        Place(*list[static_cast<std::size_t>(j)], i);
        Place(*first, j);
    }
    int OnCompare(int i, int j) const {
        return mComparer(*list[static_cast<std::size_t>(i)], *list[static_cast<std::size_t>(j)]);
    }

    static Comparer DefaultComparer() {
        return [](const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); };
    }

    void Place(T& item, int at) {
        list[static_cast<std::size_t>(at)] = &item;
        item.index = at;
    }

    int SiftUp(int p) {
        while (p > 0 && OnCompare(p, (p - 1) / 2) < 0) {
            SwitchElements(p, (p - 1) / 2);
            p = (p - 1) / 2;
        }
        return p;
    }

    // Ties keep the parent, then the left child, so that equal items leave in a steady order.
    void SiftDown(int p) {
        for (;;) {
            int lowest = p;
            if (2 * p + 1 < count && OnCompare(2 * p + 1, lowest) < 0) lowest = 2 * p + 1;
            if (2 * p + 2 < count && OnCompare(2 * p + 2, lowest) < 0) lowest = 2 * p + 2;
            if (lowest == p) return;
            SwitchElements(p, lowest);
            p = lowest;
        }
    }

    std::vector<T*> list;
    int count = 0;
    Comparer mComparer;
};

}  // namespace Pathfinding
