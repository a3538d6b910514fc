#pragma once

#include "foundation/values/data_error.h"

/// Counts one level of nesting for a scope. Codecs recurse, and so does freeing a tree, so the depth has a bound.
/// In an encoder the bound also catches a collection that holds itself.
class Nesting {
public:
    static constexpr int MAX_DEPTH = 256;

    explicit Nesting(int& depth) : depth(depth) {
        Check(depth + 1);
        ++depth;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth; }

    static void Check(int depth) {
        if (depth > MAX_DEPTH) throw DataError("the data is nested too deeply");
    }

private:
    int& depth;
};
