#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

// The pictures that ship with the application are named by their path under assets/ with no extension:
// "Textures/default_particle" is assets/Textures/default_particle.svg, which the build turns into a PNG file of the
// drawing's own width and height. Each is loaded once and kept. A missing one is logged, once.

/// The picture as a texture of its own, with mipmaps; null when it is missing.
TexturePtr PackagedTexture(std::string_view name);

/// A picture that may be only a part of its texture.
struct TextureRegion {
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
    Vec2 size;  ///< In texels.
};

/// The picture, packed into a shared atlas when it is small, so that neighbours merge into one draw. Its texture is
/// null when it is missing.
const TextureRegion& PackagedRegion(std::string_view name);

/// A plain white part of that atlas.
const TextureRegion& WhiteRegion();
