#include "builder/art/emoji.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "builder/art/svg.h"

namespace BookBuilder {
namespace {

// The build passes the folder of the package's flat pictures.
const std::string FOLDER = EMOJI_FOLDER;

/// A name is a file of that folder and nothing else: letters, digits and hyphens.
std::string PathOf(const std::string& name) {
    const bool plain = !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
    if (!plain) throw std::invalid_argument("\"" + name + "\" is not the name of an emoji");
    return FOLDER + "/" + name + ".svg";
}

}  // namespace

Picture Emoji(const std::string& name, int side) {
    if (!HasEmoji(name)) throw std::runtime_error("the emoji package has no picture \"" + name + "\"");
    return RenderSvgFile(PathOf(name), {side, side});
}

bool HasEmoji(const std::string& name) {
    return access(PathOf(name).c_str(), R_OK) == 0;
}

}  // namespace BookBuilder
