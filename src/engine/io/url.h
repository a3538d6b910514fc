#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/request_options.h"

namespace Url {

/// Percent-encodes every byte but letters, digits and "-._~": for one value of a query, or one step of a path.
std::string Escape(std::string_view text);
/// Percent-encodes only what no address may hold (spaces, control and non-ASCII bytes): for a whole address.
std::string EscapeIllegal(std::string_view url);
/// "a=1&b=2", escaped.
std::string Query(const Fields& fields);
/// The path that an address names when it is local (an absolute path, or anything after "file://"), taken literally.
std::optional<std::string> LocalPath(std::string_view url);

}  // namespace Url
