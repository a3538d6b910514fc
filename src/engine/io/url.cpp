/*
 * Percent-encodes text byte by byte under a strict or a lenient rule, builds queries with the
 * strict one, and tells local addresses from remote ones.
 */
#include "engine/io/url.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view FILE_SCHEME = "file://";

bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The percent sign counts as visible, so an address that already holds "%20" is not escaped twice.
bool IsVisibleAscii(unsigned char c) {
    return c > ' ' && c <= '~';
}

std::string EscapeAllBut(std::string_view text, bool (*keep)(unsigned char)) {
    std::string escaped;
    // Unsigned, so bytes above 127 give two hex digits: "é" in UTF-8 becomes "%C3%A9".
    for (const unsigned char c : text) escaped += keep(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    return escaped;
}

}  // namespace

std::string Url::Escape(std::string_view text) {
    return EscapeAllBut(text, IsUnreserved);
}

std::string Url::EscapeIllegal(std::string_view url) {
    return EscapeAllBut(url, IsVisibleAscii);
}

std::string Url::Query(const Fields& fields) {
    std::string query;
    for (const auto& [name, value] : fields) query += (query.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return query;
}

std::optional<std::string> Url::LocalPath(std::string_view url) {
    if (url.starts_with(FILE_SCHEME)) return std::string(url.substr(FILE_SCHEME.size()));
    if (url.starts_with('/')) return std::string(url);
    return std::nullopt;
}
