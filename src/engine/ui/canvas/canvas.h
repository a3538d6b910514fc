#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas_content.h"

namespace Ui {

/// Draws the graphics on and under its object, parents first and in sibling order, and lets them take the pointer.
///
/// The outermost canvas keeps its object's pose and rectangle fitted to the screen. It is an overlay unless it has a
/// camera; then that camera alone draws it, among its meshes by sorting order and whatever its layer. A canvas inside
/// another shares its camera and scale, but has a sorting order of its own and escapes the masks around it.
class Canvas final : public Renderer {
public:
    static constexpr float REFERENCE_SHORT_SIDE = 1536;

    /// The outermost canvas over an object, or null.
    static Canvas* RootOf(const SceneObject& object);

    /// How many units span the shorter side of the screen.
    float shortSide = REFERENCE_SHORT_SIDE;
    /// How far in front of its camera it stands.
    float planeDistance = 100;

    /// Null for an overlay.
    Camera* GetCamera() const { return Root().camera; }
    void SetCamera(Camera* value);
    /// Screen pixels for each unit.
    float ScaleFactor() const;

    /// The top graphic that takes the pointer at a point of the screen, or null.
    Graphic* GraphicAt(Vec2 screenPoint);
    /// The graphics that are neither transparent nor masked away, in drawing order.
    std::vector<Graphic*> ShownGraphics();

    bool IsSeenBy(const Camera& viewer) const override { return &viewer == GetCamera(); }
    bool IsOverlay() const override { return !GetCamera(); }
    bool KeepsOrder() const override { return true; }
    void Submit(DrawList& list) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class Canvases;

    const Canvas& Root() const { return root ? *root : *this; }
    bool IsShown() const;
    Vec2 PixelSize() const;
    void FitToScreen();
    void Prepare();
    CanvasContent& Content();
    Mat4 SnapToPixels(Mat4 toWorld) const;

    Ref<Camera> camera;
    Ref<Canvas> root;
    CanvasContent content;
    int64_t contentVersion = -1;
};

/// Where the middle of an interface object's rectangle lies on the screen.
Vec2 ScreenCenterOf(SceneObject& object);

}  // namespace Ui
