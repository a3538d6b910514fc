/*
 * Holds the extension tables that resource keys are tried with and picks one by platform; the
 * running platform is fixed when the code is compiled.
 */
#include "player/resources/asset_types.h"

namespace BookPlayer {
namespace {

// The MP3 entry must stay first, as the Windows list copies this one from its second entry on.
const std::vector<AssetType> EDITOR_TYPES = {
    {".mp3", AssetKind::Audio},          {".wav", AssetKind::Audio},
    {".ogg", AssetKind::Audio},          {".opus", AssetKind::ExternalAudio},
    {".png", AssetKind::Image},          {".jpg", AssetKind::Image},
    {".bor", AssetKind::Binary},         {".borlzf", AssetKind::LZFCompressedData},
    {".webp", AssetKind::ExternalImage},
};

/// The Windows desktop build has no MP3 decoder.
const std::vector<AssetType> WINDOWS_TYPES(EDITOR_TYPES.begin() + 1, EDITOR_TYPES.end());

}  // namespace

const std::vector<AssetType>& AssetTypesFor(AssetPlatform platform) {
    // Both tables last as long as the program, so callers may keep the reference.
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

}  // namespace BookPlayer
