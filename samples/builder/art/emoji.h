#pragma once

#include <string>

#include "builder/media.h"

namespace BookBuilder {

/// The flat emoji picture `name` ("owl", "hedgehog", "full-moon" ...), as a square of `side` pixels on a transparent
/// ground. The pictures come from the emoji package that the build installs. Throws `std::runtime_error` for a
/// name that the package does not have.
Picture Emoji(const std::string& name, int side);

/// Whether the package has the picture `name`.
bool HasEmoji(const std::string& name);

}  // namespace BookBuilder
