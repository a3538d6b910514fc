#pragma once

#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/render/image/shelf_packer.h"
#include "engine/render/material.h"

class Font;

/// The one texture that holds the glyphs of every font and size: `Service<GlyphAtlas>()`. It samples as white with
/// the glyph's coverage as alpha, so any shader that multiplies by the vertex colour can draw text.
class GlyphAtlas {
public:
    /// Always solid white, so that a plain rectangle can share a draw with text.
    static constexpr Rect WHITE_UV{0, 0, 0, 0};
    /// Larger text is magnified from glyphs of this size.
    static constexpr int MAX_PIXEL_SIZE = 320;
    /// The empty pixels between a glyph and the edge of its quad.
    static constexpr int QUAD_MARGIN = 1;

    struct Glyph {
        Rect rect;  ///< Pixels from the pen; empty for a blank.
        Rect uv;
    };

    GlyphAtlas();

    /// The atlas ran out of room and began again, larger if it could: all text must be generated anew before it is
    /// next drawn. Raised as the `TextGenerator::Generate` that caused it ends. A listener may generate at once.
    Event<> onRebuilt;

    /// The same object however the atlas grows.
    const TexturePtr& GetTexture() const { return texture; }
    /// The shader "Engine/Text" with this texture.
    const MaterialPtr& GetMaterial();

private:
    friend class TextGenerator;

    struct Key {
        const Font* font;
        unsigned glyph;
        int pixelSize;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// Null when there is no room for it.
    const Glyph* Find(const Font& font, unsigned glyph, int pixelSize);
    std::optional<Glyph> Pack(const Key& key);
    /// Empties the atlas. Tells whether it could also grow.
    bool Rebuild();
    void Restart();
    void AnnounceRebuild();

    TexturePtr texture;
    MaterialPtr material;
    ShelfPacker packer;
    std::unordered_map<Key, Glyph, KeyHash> glyphs;
    bool unannounced = false, announcing = false;
};
