#pragma once

#include "builder/book.h"

namespace BookBuilder {

/// "Good Morning, Owl": a main menu, three pages of pictures with buttons to turn them, and a popup that opens when
/// the sun on the second page is tapped.
Book FirstBook();

}  // namespace BookBuilder
