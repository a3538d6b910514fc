/*
 * Puts translated terms on labels and into patterns.
 */
#include "store/screens/terms.h"

#include <fmt/format.h>

#include "engine/io/localization.h"

namespace BookStore {

void SetTerm(const Ref<Ui::Text>& label, std::string_view term) {
    if (label && !term.empty()) label->SetText(Translate(term));
}

std::string FormatTerm(std::string_view term, std::string_view argument) {
    std::string pattern = Translate(term);
    try {
        // Translations are known only at run time, so a malformed pattern throws here and is then
        // shown unfilled.
        return fmt::format(fmt::runtime(pattern), argument);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

}  // namespace BookStore
