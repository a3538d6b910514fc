#include "engine/particles/curve.h"

#include <algorithm>

Curve Curve::Linear(float from, float to) {
    return {{{0, from, to - from, to - from}, {1, to, to - from, to - from}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& a = *(after - 1);
    const Key& b = *after;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Cubic Hermite: the tangents are slopes per unit of time, so they scale with the span.
    const float t = (time - a.time) / span, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}
