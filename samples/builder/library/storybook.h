#pragma once

#include "builder/book.h"

namespace BookBuilder {

/// "The Little Star", in English and Russian: a star falls into the forest and its animals take her home. A main
/// menu in each language (read to me, read myself, the other language), eight narrated pages with their words lit
/// as they are heard, something to touch on each, a short movie, page curls, and a drawer of page thumbnails.
Book StoryBook(const std::string& uuid = "the-little-star");

}  // namespace BookBuilder
