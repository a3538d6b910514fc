#pragma once

#include <vector>

#include "engine/collision/box_collider.h"
#include "engine/collision/oriented_box.h"

/// After each fixed step, finds what every sensor overlaps and tells it how that differs from the step before.
class Overlaps : public Tracked {
public:
    Overlaps();

private:
    struct Candidate {
        BoxCollider* collider;
        OrientedBox box;
        float left, right;
    };

    struct Pair {
        Ref<BoxCollider> sensor, other;
        std::pair<uint64_t, uint64_t> serials;

        /// Whether both boxes have stayed enabled since it was found, and the first is still a sensor.
        bool Unbroken() const;
        bool operator<(const Pair& pair) const { return serials < pair.serials; }
    };

    void Step();
    void GatherCandidates();
    void FindPairs();
    void AddPair(BoxCollider& sensor, BoxCollider& other);
    void Report();

    std::vector<Candidate> candidates;
    std::vector<Pair> previous, current;
};
