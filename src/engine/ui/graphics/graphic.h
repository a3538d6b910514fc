#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/element.h"

namespace Ui {

/// Something that a canvas draws, and that takes the pointer on its rectangle. A subclass fills its own mesh in
/// `OnPopulateMesh` and calls `SetVerticesDirty` when that would come out differently. One graphic to an object.
class Graphic : public Element {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Null for the plain interface material.
    const MaterialPtr& GetMaterial() const { return material; }
    void SetMaterial(MaterialPtr value) { material = std::move(value); }
    /// Asked for at every draw. Null leaves it to the material, whose own default is white.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// What multiplies the whole mesh as it is drawn: the product of the two values below.
    Color Tint() const { return colorFade.value * alphaFade.value; }
    // Each moves its own value over `seconds` of real time; at once for 0, or while the graphic is not enabled.
    void CrossFadeColor(Color target, float seconds) { StartFade(colorFade, target, seconds); }
    void CrossFadeAlpha(float alpha, float seconds) { StartFade(alphaFade, Colors::WHITE.WithAlpha(alpha), seconds); }

    void SetVerticesDirty() { verticesDirty = true; }
    /// The mesh in the object's own space, filled anew if it is dirty.
    const Mesh& GetMesh();
    /// Whether it is drawn from the nearest whole pixel.
    virtual bool SnapsToPixels() const { return false; }

    /// Called in each frame that draws it, with the canvas's pixels for each unit.
    virtual void OnBeforeDraw(float /*scaleFactor*/) {}
    void OnRectChanged() override { SetVerticesDirty(); }

protected:
    /// Fills the mesh, which is empty; by default with the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(Mesh& mesh);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Fade {
        Color value = Colors::WHITE, target = Colors::WHITE;
        TaskHandle task;
    };

    void StartFade(Fade& fade, Color target, float seconds);
    static Task RunFade(Fade* fade, float seconds);

    Color color = Colors::WHITE;
    Fade colorFade, alphaFade;
    MaterialPtr material;
    Mesh ownMesh;
    bool raycastTarget = true, verticesDirty = true;
};

}  // namespace Ui
