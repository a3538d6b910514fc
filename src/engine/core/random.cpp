/*
 * Draws every number from one engine kept as a service, so a reset discards its state.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/services.h"

namespace Random {
namespace {

struct Source {
    std::mt19937 engine{std::random_device()()};
};

}  // namespace

void Seed(uint32_t seed) {
    Service<Source>().engine.seed(seed);
}

int Int(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, hence the -1: `Int(0, 3)` gives 0, 1 or 2.
    return std::uniform_int_distribution(min, maxExclusive - 1)(Service<Source>().engine);
}

float Range(float from, float to) {
    return from + (to - from) * std::uniform_real_distribution<float>()(Service<Source>().engine);
}

}  // namespace Random
