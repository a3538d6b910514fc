/*
 * Brings ids written as numbers or as text to one form for comparing and looking up.
 */
#include "store/catalogue/reading.h"

#include "foundation/codecs/json.h"
#include "foundation/values/data_error.h"
#include "store/common.h"

namespace BookStore {

std::string ToText(const Value& value) {
    if (value.Is<float>()) return fmt::format("{}", value.As<float>());
    if (value.Is<double>()) return fmt::format("{}", value.As<double>());
    return value.Is<std::string>() ? value.As<std::string>() : Json::Encode(value);
}

int ToBookId(const Value& value) {
    // White space around the id is forgiven, so " 12 " gives 12, but "12a" throws.
    if (const auto id = ParseNumber<int>(Common::Trimmed(ToText(value)))) return *id;
    throw DataError("a book id is not a whole number");
}

}  // namespace BookStore
