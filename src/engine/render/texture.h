#pragma once

#include <memory>

#include "engine/core/bytes.h"
#include "engine/core/ref.h"
#include "engine/render/image/bitmap.h"

class Device;
class Texture;
struct TextureShape;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Bilinear, Point };

enum class TextureFormat {
    Rgba,
    Rgb,    ///< Samples as opaque.
    Alpha,  ///< One byte a texel. Samples as white with that alpha.
    Depth,
};

struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba;
    /// How many halved copies to keep. They are worth their cost for pictures shown at under half their size.
    int mipmaps = 0;
};

/// A picture in the graphics device, which is freed with the last reference. Main thread only.
class Texture {
public:
    /// Enough mipmaps for a picture to stay smooth down to a sixteenth of its size.
    static constexpr TextureOptions SHRINKABLE{.mipmaps = 3};

    static TexturePtr Create(const Bitmap& bitmap, TextureOptions options = {});
    /// A texture whose every texel the caller writes before it is drawn: it may take the storage of one of its shape
    /// that went, and its content is undefined until then. It gives its storage to another such one when it goes.
    static TexturePtr ToFill(IntVec2 size, TextureOptions options = {});
    /// How many textures exist, not counting the engine's own blank one.
    static int LiveCount();
    /// Sees that the device keeps a spare of this texture's shape, for a picture of that shape still to come: the
    /// spare is made now, at the cost that it would otherwise add to that picture's frame. Only for textures that
    /// take spares themselves.
    void ReserveSpare() const;

    /// A texture whose content is undefined until it is updated. Each side is at least 1.
    explicit Texture(IntVec2 wanted, TextureOptions options = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    IntVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    TextureWrap Wrap() const { return wrap; }
    void SetWrap(TextureWrap value);
    TextureFilter Filter() const { return filter; }
    void SetFilter(TextureFilter value);

    /// Replaces the texels of an RGBA texture from `corner` up and to the right, in its mipmaps too. Without mipmaps
    /// it allocates nothing, so it suits video. Throws `std::out_of_range` when the bitmap does not fit.
    void Update(const Bitmap& bitmap, IntVec2 corner = {});
    /// The same for the tightly packed rows of an `Alpha` texture.
    void UpdateAlpha(ByteView texels, IntVec2 extent, IntVec2 corner);
    /// The same for the tightly packed rows of an RGBA texture, which must have no mipmaps. Made for pictures that
    /// come from elsewhere than a bitmap, such as a movie's.
    void UpdatePixels(std::span<const Color32> texels, IntVec2 extent, IntVec2 corner = {});
    /// Changes the size and forgets the content. Materials that show the texture go on showing it.
    void Resize(IntVec2 newSize);

    /// The device's name for it.
    unsigned Handle() const { return handle; }

protected:
    Ref<Device> device;

private:
    enum class Storage { New, Spare };

    Texture(IntVec2 wanted, TextureOptions options, Storage storage);
    TextureShape Shape() const;
    void FitMipmaps();
    void Allocate();
    void ApplySampling();
    void CheckFits(IntVec2 extent, IntVec2 corner, TextureFormat format) const;
    void Upload(int level, const void* texels, IntVec2 extent, IntVec2 corner);

    IntVec2 size;
    TextureOptions options;
    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Bilinear;
    unsigned handle = 0;
    Storage storage;
};
