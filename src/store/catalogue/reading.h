#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "foundation/values/table.h"

namespace BookStore {

/// Catalogues write ids now as numbers and now as text.
std::string ToText(const Value& value);

/// Nothing unless all of `text` is one number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A book id in either form; throws `DataError` for anything else.
int ToBookId(const Value& value);

}  // namespace BookStore
