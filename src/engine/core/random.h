#pragma once

#include <cstdint>
#include <utility>

/// The application's one source of chance, so that a seed replays a whole run.
namespace Random {

void Seed(uint32_t seed);
/// A whole number in [min, maxExclusive); `min` when the range is empty.
int Int(int min, int maxExclusive);
/// A number between the two ends, which may come in either order.
float Range(float from = 0.0f, float to = 1.0f);

template <class Items>
void Shuffle(Items& items) {
    using std::swap;
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) swap(items[i], items[Int(0, i + 1)]);
}

}  // namespace Random
