#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Ui {

/// Fills its rectangle with a part of any texture; with plain colour while it has none.
class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr value) { texture = std::move(value); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value);
    /// Gives the rectangle one unit for each texel shown. Nothing without a texture.
    void SetNativeSize();

    const Texture* MainTexture() const override { return texture.get(); }

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace Ui
