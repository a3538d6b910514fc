#pragma once

#include <string>

/// What one case of an outside suite came to, with the words that the line of the case ends with.
struct Outcome {
    enum class Kind { Passed, Departure, Failed };
    Kind kind;
    std::string detail;
};
