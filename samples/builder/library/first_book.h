#pragma once

#include "builder/book.h"

namespace BookBuilder {

/// What tells one day of the owl's from another: its book's names and the colours of its sky.
struct OwlDay {
    std::string uuid, name, locale;
    Color32 sky, dusk;
};

/// "Good Morning, Owl": a main menu, three pages of pictures with buttons to turn them, and a popup that opens when
/// the sun on the second page is tapped.
Book FirstBook();
/// The same pages on another day.
Book OwlBook(const OwlDay& day);

}  // namespace BookBuilder
