#include "engine/particles/gradient.h"

#include <algorithm>

namespace {

/// Keys hold a value and a time; the result is the value at `time`, or `none` without keys.
template <class Key, class Value>
Value Interpolate(const std::vector<Key>& keys, float time, Value Key::* value, Value none) {
    if (keys.empty()) return none;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().*value;
    if (after == keys.end()) return keys.back().*value;
    const Key& before = *(after - 1);
    return Lerp(before.*value, (*after).*value, InverseLerp(before.time, after->time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    const Color color = Interpolate(colorKeys, time, &ColorKey::color, Colors::WHITE);
    return color.WithAlpha(Interpolate(alphaKeys, time, &AlphaKey::alpha, 1.0f));
}
