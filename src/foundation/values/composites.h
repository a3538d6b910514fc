#pragma once

#include <vector>

#include "foundation/values/table.h"

// The rarer collections, which only `BinMsg` can store.

/// What the elements of a `ShapedArray` are declared to be.
struct ElementType {
    /// `BinMsg` type codes, outermost first: an array of integer arrays has the elements {56, 9}.
    std::vector<uint8_t> codes;
    /// Of the object type, when the last code stands for one.
    std::string module, name;

    bool operator==(const ElementType&) const = default;
};

/// An array of one to four dimensions and of any element type.
struct ShapedArray {
    ElementType type;
    std::vector<int> lengths;
    List items;  ///< The last index runs fastest.

    bool operator==(const ShapedArray&) const = default;
};

struct ValueQueue {
    List items;  ///< Front first.

    bool operator==(const ValueQueue&) const = default;
};

struct ValueStack {
    List items;  ///< Bottom first.

    bool operator==(const ValueStack&) const = default;
};

/// An instance of a named type. Records that share their `fields` are one and the same object.
struct ObjectRecord {
    std::string module, type;
    Table fields;

    bool operator==(const ObjectRecord&) const = default;
};
