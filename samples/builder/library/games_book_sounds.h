#pragma once

#include "builder/book.h"

namespace BookBuilder {

/// The games book's sounds: "tap", "pick", "match", "turn", "munch" and the tune "cheer" of a game won.
void AddGamesSounds(Book& book);

}  // namespace BookBuilder
