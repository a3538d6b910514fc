#pragma once

#include <span>
#include <string>

#include "engine/core/bytes.h"
#include "engine/render/image/bitmap.h"

namespace BookBuilder {

enum class ImageFormat { Png, Webp };
enum class SoundFormat { Wav, Ogg, Opus };

/// The extension of a file of that format, with its dot.
const char* ExtensionOf(ImageFormat format);
const char* ExtensionOf(SoundFormat format);

/// A picture drawn from colours and simple shapes. Coordinates are pixels from the bottom left.
class Picture {
public:
    Picture(int width, int height, Color32 background);
    explicit Picture(Bitmap pixels) : bitmap(std::move(pixels)) {}

    Picture& Rectangle(IntVec2 corner, IntVec2 size, Color32 color);
    Picture& Disc(Vec2 centre, float radius, Color32 color);
    /// Lays `other` over this picture with its bottom left corner at `corner`, blending by its alpha.
    Picture& Draw(const Picture& other, IntVec2 corner);
    /// A triangle pointing right (`pointsRight`) or left, filling that box: the arrow of a page button.
    Picture& Arrow(IntVec2 corner, IntVec2 size, bool pointsRight, Color32 color);

    const Bitmap& Pixels() const { return bitmap; }
    /// For drawing what the shapes above cannot.
    Bitmap& Pixels() { return bitmap; }
    Bytes Encode(ImageFormat format) const;

private:
    Bitmap bitmap;
};

/// A sound file of mono samples at 48000 Hz.
Bytes EncodeSound(std::span<const float> samples, SoundFormat format);
/// The samples of a sine tone at half of full scale, softened at both ends.
std::vector<float> ToneSamples(double hertz, double seconds);

}  // namespace BookBuilder
