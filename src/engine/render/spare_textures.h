#pragma once

#include <deque>
#include <vector>

#include "engine/render/texture.h"

/// What a texture's storage holds: the same shape can take any texels of that size and format.
struct TextureShape {
    IntVec2 size;
    TextureFormat format = TextureFormat::Rgba;
    int mipmaps = 0;

    bool operator==(const TextureShape&) const = default;
    size_t Bytes() const;
};

/// Textures that nothing refers to any more, kept for new ones of the same shape whose every texel is about to be
/// written. A software rasteriser clears the memory of each new texture, which for a page's backdrop takes several
/// times longer than filling it, and a book's pages come and go with pictures of the same sizes. At most `BUDGET`
/// bytes are kept, the oldest let go first.
class SpareTextures {
public:
    static constexpr size_t BUDGET = 24 << 20;

    /// The handle of a spare of that shape, which stops being spare, or 0 when there is none.
    unsigned Take(const TextureShape& shape);
    /// Keeps a texture as a spare; returns the handles that no longer fit the budget, this one among them when it
    /// alone is larger, for the caller to delete.
    std::vector<unsigned> Keep(unsigned handle, const TextureShape& shape);
    size_t Bytes() const { return bytes; }

private:
    struct Spare {
        unsigned handle;
        TextureShape shape;
    };

    std::deque<Spare> spares;
    size_t bytes = 0;
};
