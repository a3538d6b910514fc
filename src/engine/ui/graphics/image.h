#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/layout/layout.h"

namespace Ui {

/// Fills its rectangle with a sprite, in nine slices when that has a border, or with plain colour when it has none.
/// Borders that do not fit shrink together, so round corners stay round.
class Image : public Graphic, public LayoutSource {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value);
    /// Shown in place of the sprite unless it is empty. Controls show their state with it.
    void SetOverrideSprite(const Sprite& value);
    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    /// Fits the sprite inside the rectangle, around the pivot, in place of stretching it.
    void SetPreserveAspect(bool value);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    const Texture* MainTexture() const override;
    LayoutSize MeasureLayout(Axis axis) const override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    Rect DrawnRect() const;

    Sprite sprite, overrideSprite;
    bool preserveAspect = false;
};

}  // namespace Ui
