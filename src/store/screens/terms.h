#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphics/text.h"

namespace BookStore {

/// Puts the translation of a term on a label; an empty term or a missing label changes nothing.
void SetTerm(const Ref<Ui::Text>& label, std::string_view term);

/// The translation of a term with {0} replaced by `argument`. A translation that is no valid pattern shows as it is.
std::string FormatTerm(std::string_view term, std::string_view argument);

}  // namespace BookStore
