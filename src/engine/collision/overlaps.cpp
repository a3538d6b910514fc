/*
 * Compares the overlaps of this step with those of the last and raises begin, stay and end events
 * on the sensors. Step gathers boxes, sweeps them along x into sorted pairs, and reports only
 * then, since handlers may disable or destroy boxes. Candidates hold plain pointers that are used
 * before any handler runs; pairs outlive the step and hold Refs.
 */
#include "engine/collision/overlaps.h"

#include <algorithm>

#include "engine/collision/colliders.h"
#include "engine/scene/scene_object.h"

Overlaps::Overlaps() {
    Service<FrameEvents>().onOverlaps.Add(Bind(this, &Overlaps::Step));
}

bool Overlaps::Pair::Unbroken() const {
    // A box disabled and enabled again has a new serial: a pair found as (5, 2) no longer matches
    // (9, 2), so the old overlap gets no end and the new one begins.
    return sensor && other && sensor->ActiveAndEnabled() && other->ActiveAndEnabled() && sensor->sensor &&
           serials == std::pair(sensor->serial, other->serial);
}

void Overlaps::Step() {
    std::swap(previous, current);
    GatherCandidates();
    FindPairs();
    Report();
}

void Overlaps::GatherCandidates() {
    candidates.clear();
    for (Collider* collider : Service<Colliders>().All()) {
        auto* boxCollider = dynamic_cast<BoxCollider*>(collider);
        if (!boxCollider) continue;
        const OrientedBox box(boxCollider->box, collider->Object().LocalToWorld());
        const float reach = box.Reach({1, 0, 0}) + OrientedBox::TOUCH;
        // A NaN or infinite position would upset the sort that the sweep relies on.
        if (std::isfinite(box.center.x + reach)) {
            candidates.push_back({boxCollider, box, box.center.x - reach, box.center.x + reach});
        }
    }
    std::ranges::sort(candidates, {}, &Candidate::left);
}

/// Sweeps from left to right, so that each box is only compared with those that share some of its width.
void Overlaps::FindPairs() {
    current.clear();
    for (auto first = candidates.begin(); first != candidates.end(); ++first) {
        // For widths [0, 1], [0.5, 2] and [3, 4], the first box meets the second and stops at the
        // third, as everything later starts further right.
        for (auto second = first + 1; second != candidates.end() && second->left <= first->right; ++second) {
            BoxCollider &a = *first->collider, &b = *second->collider;
            const bool watched = (a.sensor || b.sensor) && a.Object().Layer() == b.Object().Layer();
            if (!watched || !first->box.Overlaps(second->box)) continue;
            AddPair(a, b);
            AddPair(b, a);
        }
    }
    // Report finds pairs by binary search, in this list now and as `previous` in the next step.
    std::sort(current.begin(), current.end());
}

void Overlaps::AddPair(BoxCollider& sensor, BoxCollider& other) {
    if (sensor.sensor) current.push_back({&sensor, &other, {sensor.serial, other.serial}});
}

/// Ends come first: what moves from one place to the next has left the first before it arrives.
void Overlaps::Report() {
    for (const Pair& pair : previous) {
        const bool goesOn = std::binary_search(current.begin(), current.end(), pair);
        if (!goesOn && pair.Unbroken()) pair.sensor->onOverlapEnd(*pair.other);
    }
    for (const Pair& pair : current) {
        // Checked just before each event, because an earlier handler may have broken the pair.
        if (!pair.Unbroken()) continue;
        const bool known = std::binary_search(previous.begin(), previous.end(), pair);
        (known ? pair.sensor->onOverlapStay : pair.sensor->onOverlapBegin)(*pair.other);
    }
}
