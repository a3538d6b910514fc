/*
 * Makes OpenGL ES textures and fills them from bitmaps or raw texel rows. Construction settles the
 * size and mipmap count first, since both belong to the shape under which the device looks up a
 * spare; if it has none, a new handle gets storage of its own. Updates check their rectangle
 * before Upload writes it. The GL calls act on the bound texture, so device->Edit(handle) has to
 * come before them.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/core/services.h"
#include "engine/render/gl/device.h"
#include "engine/render/spare_textures.h"

namespace {

// `storage` is the format kept by the device, while `channels` and `type` describe the memory that
// an upload reads.
struct Layout {
    GLint storage;
    GLenum channels, type;
};

Layout LayoutOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::Rgb: return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE};
        case TextureFormat::Alpha: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TextureFormat::Depth: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

// Works on the bound texture, so it must follow ApplySampling. A stored byte of 128 samples as
// white with an alpha of about 0.5.
void SampleRedAsAlpha() {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

// Too large a side throws, but one below 1 is raised: 0 x 5 becomes 1 x 5.
IntVec2 CheckedSize(IntVec2 size, const Device& device) {
    if (std::max(size.x, size.y) > device.MaxTextureSide()) {
        throw std::out_of_range(fmt::format("The graphics device cannot hold a texture of {} x {}", size.x, size.y));
    }
    return glm::max(size, 1);
}

// The base-2 logarithm of the longer side, rounded down: 100 has a bit width of 7 and gives 6. The
// size must be at least 1.
int TimesHalvable(IntVec2 size) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))) - 1;
}

}  // namespace

TexturePtr Texture::Create(const Bitmap& bitmap, TextureOptions options) {
    // An empty bitmap writes no texel, so it would show whatever a spare last held.
    TexturePtr texture =
        bitmap.Empty() ? std::make_shared<Texture>(bitmap.Size(), options) : ToFill(bitmap.Size(), options);
    // Update checks the format before it looks for an empty bitmap, so options other than Rgba
    // throw here.
    texture->Update(bitmap);
    return texture;
}

TexturePtr Texture::ToFill(IntVec2 size, TextureOptions options) {
    // std::make_shared cannot reach the private constructor.
    return TexturePtr(new Texture(size, options, Storage::Spare));
}

void Texture::ReserveSpare() const {
    if (storage != Storage::Spare) return;
    // Made to be filled, it takes a spare of its shape or new storage, and gives it to the spares when it goes.
    const Texture spare(size, options, Storage::Spare);
}

int Texture::LiveCount() {
    return Service<Device>().liveTextures;
}

Texture::Texture(IntVec2 wanted, TextureOptions options) : Texture(wanted, options, Storage::New) {}

// Render targets and textures filled bit by bit are left out of the spares: they rely on starting out cleared.
Texture::Texture(IntVec2 wanted, TextureOptions options, Storage storage)
    : device(Service<Device>()), size(CheckedSize(wanted, *device)), options(options), storage(storage) {
    // Without a comparison mode, GLES 3 treats a depth texture with linear filtering as
    // incomplete.
    if (options.format == TextureFormat::Depth) filter = TextureFilter::Point;
    ++device->liveTextures;
    // Must precede Shape(): a 4 x 4 texture asked for 3 mipmaps keeps 2, and has to look for a
    // spare with 2.
    FitMipmaps();
    if (storage == Storage::Spare) handle = device->TakeSpareTexture(Shape());
    // A spare has its storage already, but its last owner may have left another wrap or filter on
    // it.
    if (handle) {
        ApplySampling();
    } else {
        glGenTextures(1, &handle);
        Allocate();
    }
    if (options.format == TextureFormat::Alpha) SampleRedAsAlpha();
}

Texture::~Texture() {
    if (!device) return;
    // Shape() is taken now, so a resized texture is retired under its present size.
    storage == Storage::Spare ? device->RetireTexture(handle, Shape()) : device->DeleteTexture(handle);
    --device->liveTextures;
}

void Texture::SetWrap(TextureWrap value) {
    if (std::exchange(wrap, value) != value) ApplySampling();
}

void Texture::SetFilter(TextureFilter value) {
    if (std::exchange(filter, value) != value) ApplySampling();
}

void Texture::Update(const Bitmap& bitmap, IntVec2 corner) {
    CheckFits(bitmap.Size(), corner, TextureFormat::Rgba);
    if (bitmap.Empty()) return;
    Upload(0, bitmap.Pixels().data(), bitmap.Size(), corner);
    Bitmap smaller;
    for (int level = 1; level <= options.mipmaps; ++level) {
        // Each level is halved from the one before, and the corner shrinks with it: (8, 4) becomes
        // (4, 2), then (2, 1).
        smaller = (level == 1 ? bitmap : smaller).Halved();
        Upload(level, smaller.Pixels().data(), smaller.Size(), corner >> level);
    }
}

void Texture::UpdateAlpha(ByteView texels, IntVec2 extent, IntVec2 corner) {
    CheckFits(extent, corner, TextureFormat::Alpha);
    // Relies on CheckFits having refused negative sides, as -2 x -2 would otherwise ask for 4
    // texels. Surplus texels are ignored.
    if (std::ssize(texels) < extent.x * extent.y) throw std::out_of_range("Too few texels for a texture update");
    Upload(0, texels.data(), extent, corner);
}

void Texture::UpdatePixels(std::span<const Color32> texels, IntVec2 extent, IntVec2 corner) {
    CheckFits(extent, corner, TextureFormat::Rgba);
    if (std::ssize(texels) < extent.x * extent.y) throw std::out_of_range("Too few texels for a texture update");
    // Only level 0 is written below, so smaller levels would go on showing the old picture.
    if (options.mipmaps > 0) throw std::logic_error("A texture with mipmaps is updated from a bitmap");
    Upload(0, texels.data(), extent, corner);
}

void Texture::Resize(IntVec2 newSize) {
    // A size that is too large throws before the assignment, which leaves the texture as it was.
    size = CheckedSize(newSize, *device);
    Allocate();
}

TextureShape Texture::Shape() const {
    return {size, options.format, options.mipmaps};
}

void Texture::FitMipmaps() {
    // The count only goes down: after a resize to 2 x 2 leaves 1 mipmap, growing again keeps 1.
    options.mipmaps = std::min(options.mipmaps, TimesHalvable(size));
}

void Texture::Allocate() {
    FitMipmaps();
    // Also binds the texture for the glTexImage2D calls below.
    ApplySampling();
    const Layout layout = LayoutOf(options.format);
    for (int level = 0; level <= options.mipmaps; ++level) {
        // The shorter side reaches 0 first and is held at 1: 8 x 2 goes to 4 x 1, 2 x 1 and 1 x 1.
        const IntVec2 extent = glm::max(size >> level, 1);
        glTexImage2D(GL_TEXTURE_2D, level, layout.storage, extent.x, extent.y, 0, layout.channels, layout.type,
                     nullptr);
    }
}

void Texture::ApplySampling() {
    const GLint edge = wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    const GLint growing = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint shrinking = growing == GL_LINEAR && options.mipmaps > 0 ? GL_LINEAR_MIPMAP_NEAREST : growing;
    device->Edit(handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    // Ends the chain at the last level kept. Otherwise a mipmap filter would need levels down to 1
    // x 1 for the texture to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, options.mipmaps);
}

void Texture::CheckFits(IntVec2 extent, IntVec2 corner, TextureFormat format) const {
    // Subtracting the corner, already known not to be negative, avoids the overflow that corner +
    // extent could cause. At size 64 and corner 60, up to 4 texels fit.
    const bool inside = std::min({corner.x, corner.y, extent.x, extent.y}) >= 0 && extent.x <= size.x - corner.x &&
                        extent.y <= size.y - corner.y;
    if (!inside || format != options.format) throw std::out_of_range("An update does not fit its texture");
}

void Texture::Upload(int level, const void* texels, IntVec2 extent, IntVec2 corner) {
    const Layout layout = LayoutOf(options.format);
    device->Edit(handle);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, extent.x, extent.y, layout.channels, layout.type, texels);
}
