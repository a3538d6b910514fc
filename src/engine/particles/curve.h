#pragma once

#include <vector>

/// A number that changes over time along cubic pieces between keys, each key with the slopes that arrive at it and
/// leave it. It holds the first and last values beyond its keys, and is 0 without any.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0, outTangent = 0;
    };

    /// In ascending time.
    std::vector<Key> keys;

    /// A straight line from one value at time 0 to another at time 1.
    static Curve Linear(float from, float to);

    float Evaluate(float time) const;
};
