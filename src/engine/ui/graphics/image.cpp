#include "engine/ui/graphics/image.h"

namespace Ui {
namespace {

/// The four lines that cut a rectangle into nine, as points from the bottom left to the top right.
using Cuts = std::array<Vec2, 4>;

Cuts Cut(Rect rect, const Padding& border, Vec2 scale) {
    return {rect.Min(), rect.Min() + Vec2(border.left, border.bottom) * scale,
            rect.Max() - Vec2(border.right, border.top) * scale, rect.Max()};
}

Rect Slice(const Cuts& cuts, int column, int row) {
    return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

/// Units for each texel of the border.
float BorderScale(const Sprite& sprite, Vec2 room) {
    float scale = 1 / sprite.texelsPerUnit;
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (sprite.border.Total(axis) > 0) scale = glm::min(scale, room[axis] / sprite.border.Total(axis));
    }
    return scale;
}

/// A middle slice is cropped and not squeezed: it would be read from a blurrier mipmap than the corners beside it.
Rect Cropped(Rect uv, Vec2 largest, const Padding& border) {
    Vec2 size = uv.Size();
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (border.Total(axis) > 0) size[axis] = glm::min(size[axis], largest[axis]);
    }
    return Rect::Between(uv.Center() - size / 2.0f, uv.Center() + size / 2.0f);
}

void AddSlices(Mesh& mesh, Rect rect, const Sprite& sprite, Color color) {
    const float scale = BorderScale(sprite, rect.Size());
    const Vec2 texel = sprite.region.uv.Size() / sprite.region.size;
    const Cuts places = Cut(rect, sprite.border, Vec2(scale)), uvs = Cut(sprite.region.uv, sprite.border, texel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = Slice(places, column, row);
            if (slice.width <= 0 || slice.height <= 0) continue;
            mesh.AddQuad(slice, color, Cropped(Slice(uvs, column, row), slice.Size() / scale * texel, sprite.border));
        }
    }
}

}  // namespace

void Image::SetSprite(const Sprite& value) {
    if (!Assign(sprite, value)) return;
    SetVerticesDirty();
    MarkLayoutDirty(Object());
}

void Image::SetOverrideSprite(const Sprite& value) {
    if (Assign(overrideSprite, value)) SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (Assign(preserveAspect, value)) SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (sprite) GetRectTransform().SetAnchorMax(GetRectTransform().AnchorMin()).SetSizeDelta(sprite.Size());
}

const Texture* Image::MainTexture() const {
    return (ShownSprite() ? ShownSprite().region : WhiteRegion()).texture.get();
}

LayoutSize Image::MeasureLayout(Axis axis) const {
    const bool sliced = sprite.border != Padding();
    return {.preferred = sliced ? sprite.border.Total(axis) / sprite.texelsPerUnit : sprite.Size()[axis]};
}

void Image::OnPopulateMesh(Mesh& mesh) {
    const Rect rect = GetRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    if (!ShownSprite()) return mesh.AddQuad(rect, GetColor(), WhiteRegion().uv);
    AddSlices(mesh, DrawnRect(), ShownSprite(), GetColor());
}

Rect Image::DrawnRect() const {
    if (!preserveAspect) return GetRect();
    const Vec2 native = ShownSprite().Size(), fit = GetRect().Size() / native;
    const Vec2 size = native * glm::min(fit.x, fit.y), corner = -size * GetRectTransform().Pivot();
    return Rect::Between(corner, corner + size);
}

}  // namespace Ui
