#pragma once

#include <algorithm>
#include <span>
#include <vector>

/// A queue of samples of fixed capacity, which allocates only when it is made.
class SampleRing {
public:
    explicit SampleRing(size_t capacity = 0) : samples(capacity) {}

    size_t Size() const { return count; }
    size_t Room() const { return samples.size() - count; }
    void Clear() { count = 0; }

    /// Adds as many as fit, and returns how many.
    size_t Push(std::span<const float> values) {
        const size_t taken = std::min(values.size(), Room());
        for (size_t i = 0; i < taken; ++i) samples[(first + count + i) % samples.size()] = values[i];
        count += taken;
        return taken;
    }

    /// Moves as many as there are into `out`, and returns how many.
    size_t Pop(std::span<float> out) {
        const size_t given = std::min(out.size(), count);
        for (size_t i = 0; i < given; ++i) out[i] = samples[(first + i) % samples.size()];
        first = samples.empty() ? 0 : (first + given) % samples.size();
        count -= given;
        return given;
    }

private:
    std::vector<float> samples;
    size_t first = 0, count = 0;
};
