#pragma once

#include <stdexcept>

/// Data is malformed, or is not of the kind that its reader expects.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
