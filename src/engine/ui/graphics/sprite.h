#pragma once

#include "engine/render/packaged_art.h"
#include "engine/ui/rect_transform.h"

namespace Ui {

/// A picture for an `Image`. It is a plain value, and an empty one stands for none.
struct Sprite {
    TextureRegion region;
    /// The texels along each edge that keep their size when the picture is stretched.
    Padding border;
    /// 2 draws the border, and the picture's own size, at half a unit a texel.
    float texelsPerUnit = 1;

    /// From the shared atlas: `Sprite::Packaged("ui/panel", Padding::All(48))` is assets/ui/panel.svg.
    static Sprite Packaged(std::string_view name, Padding border = {}, float texelsPerUnit = 1) {
        return {PackagedRegion(name), border, texelsPerUnit};
    }

    explicit operator bool() const { return region.texture != nullptr; }
    /// In units.
    Vec2 Size() const { return region.size / texelsPerUnit; }

    bool operator==(const Sprite& other) const {
        return region.texture == other.region.texture && region.uv == other.region.uv && border == other.border &&
               texelsPerUnit == other.texelsPerUnit;
    }
};

}  // namespace Ui
