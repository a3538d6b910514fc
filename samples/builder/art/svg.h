#pragma once

#include <string>
#include <string_view>

#include "builder/media.h"

namespace BookBuilder {

/// Renders an SVG document at exactly `size` pixels with rsvg-convert. Its transparent pixels take the colour of
/// the shapes they touch, so that filtering leaves no dark fringe. Throws `std::runtime_error` when it cannot.
Picture RenderSvg(std::string_view document, IntVec2 size);
/// The same, for the SVG file at `path`.
Picture RenderSvgFile(const std::string& path, IntVec2 size);
/// `text` made safe to stand as the text or an attribute of an SVG element.
std::string SvgText(std::string_view text);

}  // namespace BookBuilder
