#include "engine/ui/graphics/raw_image.h"

namespace Ui {

void RawImage::SetUvRect(Rect value) {
    if (Assign(uvRect, value)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    const Texture* shown = MainTexture();
    if (!shown) return;
    const Vec2 size = glm::roundEven(Vec2(shown->Size()) * uvRect.Size());
    GetRectTransform().SetAnchorMax(GetRectTransform().AnchorMin()).SetSizeDelta(size);
}

void RawImage::OnPopulateMesh(Mesh& mesh) {
    mesh.AddQuad(GetRect(), GetColor(), uvRect);
}

}  // namespace Ui
