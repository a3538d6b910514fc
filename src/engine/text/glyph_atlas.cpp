#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/render/gl/device.h"
#include "engine/text/font.h"

namespace {

constexpr int FIRST_SIDE = 1024, LARGEST_SIDE = 4096;
constexpr IntVec2 WHITE_CELL{4, 4};
/// Empty texels around a glyph. Its quad takes in some of them so that the edge fades out, and the rest
/// keep filtering away from the neighbours.
constexpr int CELL_MARGIN = 3;
/// Listeners that together need more than the atlas can ever hold would rebuild it for ever.
constexpr int MAX_ANNOUNCEMENTS = 4;

Rect Inset(Vec2 corner, Vec2 size) {
    constexpr float INSET = CELL_MARGIN - GlyphAtlas::QUAD_MARGIN;
    return Rect::Between(corner + INSET, corner + size - INSET);
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const Font*>()(key.font) ^ (key.glyph * (MAX_PIXEL_SIZE + 1) + key.pixelSize);
}

GlyphAtlas::GlyphAtlas()
    : texture(std::make_shared<Texture>(IntVec2(FIRST_SIDE), TextureOptions{TextureFormat::Alpha})) {
    Restart();
}

const MaterialPtr& GlyphAtlas::GetMaterial() {
    if (!material) {
        material = Material::Create("Engine/Text");
        if (material) material->SetMainTexture(texture);
    }
    return material;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(const Font& font, unsigned glyph, int pixelSize) {
    const Key key{&font, glyph, pixelSize};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return &found->second;
    const std::optional<Glyph> packed = Pack(key);
    return packed ? &glyphs.emplace(key, *packed).first->second : nullptr;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Pack(const Key& key) {
    const GlyphImage image = key.font->Rasterize(key.glyph, key.pixelSize, CELL_MARGIN);
    if (image.coverage.empty()) return Glyph();
    const std::optional<IntVec2> corner = packer.Place(image.size);
    if (!corner) return std::nullopt;
    texture->UpdateAlpha(image.coverage, image.size, *corner);
    const Rect texels = Inset(*corner, image.size);
    const Vec2 side = texture->Size();
    return Glyph{Inset(image.bearing, image.size), Rect::Between(texels.Min() / side, texels.Max() / side)};
}

bool GlyphAtlas::Rebuild() {
    const int side = std::min({texture->Width() * 2, LARGEST_SIDE, Service<Device>().MaxTextureSide()});
    const bool grows = side > texture->Width();
    if (grows) texture->Resize(IntVec2(side));
    Restart();
    unannounced = true;
    return grows;
}

void GlyphAtlas::Restart() {
    glyphs.clear();
    packer = ShelfPacker(texture->Size());
    // An empty page always has room for the white cell.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    texture->UpdateAlpha(Bytes(WHITE_CELL.x * WHITE_CELL.y, UINT8_MAX), WHITE_CELL, *packer.Place(WHITE_CELL));
}

void GlyphAtlas::AnnounceRebuild() {
    if (std::exchange(announcing, true)) return;
    for (int round = 0; std::exchange(unannounced, false) && round < MAX_ANNOUNCEMENTS; ++round) onRebuilt();
    announcing = false;
}
