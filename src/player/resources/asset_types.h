#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace BookPlayer {

/// What a file of a book folder is loaded as. The values are those of the book format.
enum class AssetKind : int32_t {
    Unknown = 0,            ///< Not a resource.
    Binary = 1,             ///< Raw bytes.
    Image = 2,              ///< A PNG or JPEG texture.
    ExternalAudio = 3,      ///< An Opus clip, decoded while it plays.
    Audio = 4,              ///< A WAV, Ogg or MP3 clip, decoded whole.
    Bundle = 5,             ///< A zip of other files of the book.
    LZFCompressedData = 6,  ///< LZF-compressed BOR data, decoded to a table.
    ExternalImage = 7,      ///< A WebP texture.
};

/// One extension that a resource key is tried with, and what a file of it holds.
struct AssetType {
    std::string extension;  ///< With the leading dot.
    AssetKind type = AssetKind::Unknown;
};

enum class AssetPlatform { Editor, WindowsDesktop, IPhone, Android, Linux };

/// The extensions a key is tried with on `platform`, in the order tried: the first file that exists wins.
const std::vector<AssetType>& AssetTypesFor(AssetPlatform platform);

/// The platform this build runs on.
AssetPlatform RunningPlatform();

}  // namespace BookPlayer
