/*
 * Draws simple shapes into bitmaps and encodes pictures and sounds into file bytes in memory.
 * Picture's drawing methods change its bitmap and return the picture, so calls can be chained, and
 * Encode then picks the PNG or WebP encoder. EncodeSound has libsndfile write through callbacks
 * into a SoundFile buffer instead of a file on disk. Encoding failures that are detected here are
 * thrown as runtime_error.
 */
#include "builder/media.h"

#include <sndfile.h>
#include <webp/encode.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include "engine/render/image/image_codec.h"
#include "synth/sound.h"

namespace BookBuilder {
namespace {

// Goes into the encoded file as its sample rate. EncodeSound does not resample, so samples made at
// another rate would play at the wrong speed and pitch.
constexpr int RATE = 48000;
constexpr double TONE_PEAK = 0.5;

/// A sound file in memory, for libsndfile's virtual input and output.
struct SoundFile {
    Bytes bytes;
    sf_count_t position = 0;

    static SoundFile& Of(void* data) { return *static_cast<SoundFile*>(data); }
};

// The callbacks capture nothing, as libsndfile takes plain function pointers; their state is the
// SoundFile that arrives as data.
SF_VIRTUAL_IO MemoryIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* data) { return static_cast<sf_count_t>(SoundFile::Of(data).bytes.size()); };
    // Needed when writing too: libsndfile goes back to the start of a WAV file to fill in the
    // sizes in its header.
    io.seek = [](sf_count_t offset, int whence, void* data) {
        SoundFile& file = SoundFile::Of(data);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position : file.bytes.size();
        return file.position = base + offset;
    };
    io.read = [](void* out, sf_count_t count, void* data) {
        SoundFile& file = SoundFile::Of(data);
        const sf_count_t left = static_cast<sf_count_t>(file.bytes.size()) - file.position;
        const sf_count_t taken = std::max<sf_count_t>(0, std::min(count, left));
        std::memcpy(out, file.bytes.data() + file.position, taken);
        file.position += taken;
        return taken;
    };
    // Overwrites in place and grows the buffer only when the write ends past it, so rewriting a
    // header at position 0 leaves the sound after it intact.
    io.write = [](const void* in, sf_count_t count, void* data) {
        SoundFile& file = SoundFile::Of(data);
        if (file.position + count > static_cast<sf_count_t>(file.bytes.size()))
            file.bytes.resize(file.position + count);
        std::memcpy(file.bytes.data() + file.position, in, count);
        file.position += count;
        return count;
    };
    io.tell = [](void* data) { return SoundFile::Of(data).position; };
    return io;
}

int SndfileFormat(SoundFormat format) {
    switch (format) {
        case SoundFormat::Wav: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        case SoundFormat::Ogg: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        case SoundFormat::Opus: return SF_FORMAT_OGG | SF_FORMAT_OPUS;
    }
    // Reached only by a value outside the enum; libsndfile refuses format 0, so EncodeSound then
    // throws.
    return 0;
}

Bytes EncodeWebp(const Bitmap& bitmap) {
    // The codec's rows run from the top, the bitmap's from the bottom.
    const int width = bitmap.Width(), height = bitmap.Height();
    std::vector<Color32> rows(bitmap.Pixels().size());
    for (int y = 0; y < height; ++y) {
        // Copies a whole row at once and flips the order: with a height of 4, row 0 goes to row 3.
        std::memcpy(&rows[static_cast<size_t>(height - 1 - y) * width], &bitmap.At(0, y), width * sizeof(Color32));
    }
    uint8_t* output = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(reinterpret_cast<const uint8_t*>(rows.data()), width, height,
                                               width * static_cast<int>(sizeof(Color32)), &output);
    if (size == 0) throw std::runtime_error("the picture could not be encoded as WebP");
    // The output buffer belongs to libwebp, so it is copied before WebPFree releases it.
    Bytes bytes(output, output + size);
    WebPFree(output);
    return bytes;
}

}  // namespace

const char* ExtensionOf(ImageFormat format) {
    return format == ImageFormat::Png ? ".png" : ".webp";
}

const char* ExtensionOf(SoundFormat format) {
    switch (format) {
        case SoundFormat::Wav: return ".wav";
        case SoundFormat::Ogg: return ".ogg";
        case SoundFormat::Opus: return ".opus";
    }
    return "";
}

Picture::Picture(int width, int height, Color32 background) : bitmap({width, height}, background) {}

// Overwrites pixels without blending. The part outside the bitmap is clipped: a corner at x = -2
// with a width of 5 fills columns 0 to 2.
Picture& Picture::Rectangle(IntVec2 corner, IntVec2 size, Color32 color) {
    for (int y = std::max(0, corner.y); y < std::min(bitmap.Height(), corner.y + size.y); ++y) {
        for (int x = std::max(0, corner.x); x < std::min(bitmap.Width(), corner.x + size.x); ++x) {
            bitmap.At(x, y) = color;
        }
    }
    return *this;
}

Picture& Picture::Disc(Vec2 centre, float radius, Color32 color) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Measures from pixel centres, hence the 0.5: a disc of radius 1 at 2, 2 fills the
            // four pixels around that point.
            if (glm::distance(Vec2(x + 0.5f, y + 0.5f), centre) <= radius) bitmap.At(x, y) = color;
        }
    }
    return *this;
}

Picture& Picture::Draw(const Picture& other, IntVec2 corner) {
    const Bitmap& top = other.Pixels();
    // The loops run over the other picture's pixels and skip those that fall outside this one; a
    // corner at x = -3 starts from its column 3.
    for (int y = std::max(0, -corner.y); y < std::min(top.Height(), bitmap.Height() - corner.y); ++y) {
        for (int x = std::max(0, -corner.x); x < std::min(top.Width(), bitmap.Width() - corner.x); ++x) {
            const Color over = top.At(x, y);
            Color32& pixel = bitmap.At(corner.x + x, corner.y + y);
            const Color under = pixel;
            // Straight alpha: the colours mix by how much each shows.
            const float alpha = over.a + under.a * (1 - over.a);
            // Where both pixels are fully transparent there is no colour to mix, and the division
            // by alpha below would be by zero.
            if (alpha <= 0) continue;
            // Half-transparent over half-transparent gives an alpha of 0.75, with the upper colour
            // weighing 0.5 / 0.75, two thirds, and the lower one third.
            const Color mixed = (over * over.a + under * (under.a * (1 - over.a))) * (1 / alpha);
            pixel = mixed.WithAlpha(alpha);
        }
    }
    return *this;
}

Picture& Picture::Arrow(IntVec2 corner, IntVec2 size, bool pointsRight, Color32 color) {
    for (int row = 0; row < size.y; ++row) {
        // The triangle is widest in the middle row and narrows to a point at the top and the bottom.
        const float share = 1.0f - std::abs((row + 0.5f) / size.y * 2.0f - 1.0f);
        // For a size of 10 by 5 the rows are 2, 6, 10, 6 and 2 pixels long. They share a left edge
        // when pointing right and a right edge otherwise.
        const int length = static_cast<int>(std::lround(share * size.x));
        const int start = pointsRight ? corner.x : corner.x + size.x - length;
        Rectangle({start, corner.y + row}, {length, 1}, color);
    }
    return *this;
}

Bytes Picture::Encode(ImageFormat format) const {
    return format == ImageFormat::Png ? EncodePng(bitmap) : EncodeWebp(bitmap);
}

Bytes EncodeSound(std::span<const float> samples, SoundFormat format) {
    SoundFile file;
    SF_VIRTUAL_IO io = MemoryIo();
    SF_INFO info{.samplerate = RATE, .channels = 1, .format = SndfileFormat(format)};
    SNDFILE* sound = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    // There is no handle after a failed open, so the reason is asked for with a null one.
    if (!sound) throw std::runtime_error(std::string("the sound could not be encoded: ") + sf_strerror(nullptr));
    sf_writef_float(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closing writes out what libsndfile still holds and completes the file, so the bytes may be
    // taken only afterwards.
    sf_close(sound);
    return std::move(file.bytes);
}

std::vector<float> ToneSamples(double hertz, double seconds) {
    return Synth::Sound::Of(seconds,
                            [hertz](double t) { return TONE_PEAK * std::sin(2 * std::numbers::pi * hertz * t); })
        .samples;
}

}  // namespace BookBuilder
