#include "player/resources/asset_types.h"

#include <algorithm>
#include <cctype>

namespace BookPlayer {
namespace {

const std::vector<AssetType> EDITOR_TYPES = {
    {".mp3", AssetKind::Audio},          {".wav", AssetKind::Audio},
    {".ogg", AssetKind::Audio},          {".opus", AssetKind::ExternalAudio},
    {".png", AssetKind::Image},          {".jpg", AssetKind::Image},
    {".bor", AssetKind::Binary},         {".borlzf", AssetKind::LZFCompressedData},
    {".webp", AssetKind::ExternalImage},
};

/// The Windows desktop build has no MP3 decoder.
const std::vector<AssetType> WINDOWS_TYPES(EDITOR_TYPES.begin() + 1, EDITOR_TYPES.end());

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

const std::vector<AssetType>& AssetTypesFor(AssetPlatform platform) {
    return platform == AssetPlatform::WindowsDesktop ? WINDOWS_TYPES : EDITOR_TYPES;
}

AssetPlatform RunningPlatform() {
#if defined(_WIN32)
    return AssetPlatform::WindowsDesktop;
#elif defined(__ANDROID__)
    return AssetPlatform::Android;
#else
    return AssetPlatform::Linux;
#endif
}

AssetKind KindOfFile(std::string_view filename) {
    const size_t dot = filename.rfind('.');
    if (dot == std::string_view::npos) return AssetKind::Unknown;
    const std::string extension = LowerCase(filename.substr(dot));
    for (const AssetType& type : EDITOR_TYPES) {
        if (type.extension == extension) return type.type;
    }
    return AssetKind::Unknown;
}

}  // namespace BookPlayer
