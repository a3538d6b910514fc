#pragma once

#include <string>
#include <string_view>

/// Case mapping for the store's languages: the Latin and Cyrillic alphabets. Other letters stay as they are.
namespace TextCase {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace TextCase
