/*
 * Keeps unused texture handles in order of arrival and hands them out again by exact shape.
 * `bytes` must equal the sum over all spares, as it alone decides when the oldest are dropped.
 */
#include "engine/render/spare_textures.h"

#include <algorithm>

namespace {

size_t BytesPerTexel(TextureFormat format) {
    switch (format) {
        case TextureFormat::Rgb: return 3;
        case TextureFormat::Alpha: return 1;
        default: return 4;
    }
}

}  // namespace

size_t TextureShape::Bytes() const {
    size_t texels = 0;
    for (int level = 0; level <= mipmaps; ++level) {
        // Each level halves and stops at 1: a 4 by 2 texture with 2 mipmaps has 8 + 2 + 1 = 11
        // texels.
        const IntVec2 extent = glm::max(size >> level, 1);
        texels += static_cast<size_t>(extent.x) * static_cast<size_t>(extent.y);
    }
    return texels * BytesPerTexel(format);
}

unsigned SpareTextures::Take(const TextureShape& shape) {
    const auto spare = std::ranges::find(spares, shape, &Spare::shape);
    if (spare == spares.end()) return 0;
    const unsigned handle = spare->handle;
    bytes -= shape.Bytes();
    // Erased so that one handle is never given out twice.
    spares.erase(spare);
    return handle;
}

std::vector<unsigned> SpareTextures::Keep(unsigned handle, const TextureShape& shape) {
    spares.push_back({handle, shape});
    bytes += shape.Bytes();
    std::vector<unsigned> dropped;
    while (bytes > BUDGET) {
        dropped.push_back(spares.front().handle);
        bytes -= spares.front().shape.Bytes();
        spares.pop_front();
    }
    return dropped;
}
