/*
 * Lists the enabled colliders; each stores its own index, so adding and removing take constant
 * time.
 */
#pragma once

#include <vector>

#include "engine/collision/collider.h"

/// The colliders that are active and enabled, in no particular order.
class Colliders {
public:
    void Add(Collider& collider) {
        collider.slot = all.size();
        all.push_back(&collider);
    }

    void Remove(const Collider& collider) {
        // The last collider fills the gap, so its slot must change too. The one removed must be in
        // the list.
        all.back()->slot = collider.slot;
        all[collider.slot] = all.back();
        all.pop_back();
    }

    const std::vector<Collider*>& All() const { return all; }
    uint64_t NextSerial() { return ++lastSerial; }

private:
    std::vector<Collider*> all;
    uint64_t lastSerial = 0;
};
