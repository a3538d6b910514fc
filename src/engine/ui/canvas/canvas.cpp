/*
 * Fits the outermost canvas to the screen or its camera's view, and hands the graphics of each
 * canvas to the draw list. An enabled canvas is registered with the `Canvases` service, whose
 * structure version tells `Content` when to collect the graphics again. `Prepare` culls and
 * readies the graphics, and `Submit` draws what that culling left. Nested canvases take their
 * camera and scale from the outermost one through `Root`.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas/canvas_raycaster.h"
#include "engine/ui/canvas/canvases.h"

namespace Ui {

// Asks the parents first, so the outermost canvas wins over nearer ones. Disabled canvases count
// too, and `IsShown` then hides what lies inside them.
Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

void Canvas::SetCamera(Camera* value) {
    camera = value;
    if (ActiveAndEnabled()) FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Vec2 pixels = PixelSize();
    // A screen of 1920 by 1080 with a short side of 1536 units gives 1080 / 1536, about 0.7 pixels
    // for each unit.
    return glm::min(pixels.x, pixels.y) / Root().shortSide;
}

Graphic* Canvas::GraphicAt(Vec2 screenPoint) {
    return IsShown() ? Content().GraphicAt(Object(), ScreenRay(screenPoint, GetCamera())) : nullptr;
}

std::vector<Graphic*> Canvas::ShownGraphics() {
    std::vector<Graphic*> graphics;
    if (!IsShown()) return graphics;
    Content().Cull(Object());
    content.ForEachShown([&](Graphic& graphic, const CanvasContent::Scope&) { graphics.push_back(&graphic); });
    return graphics;
}

void Canvas::Submit(DrawList& list) {
    if (!IsShown()) return;
    const Material* plain = Service<Canvases>().DefaultMaterial();
    std::optional<Rect> clip;
    // If the content has to be collected again here, its shown list is empty, and nothing is drawn
    // until the next culling.
    Content().ForEachShown([&](Graphic& graphic, const CanvasContent::Scope& scope) {
        // `exchange` returns the clip of the graphic before, so the list hears of a clip only when
        // it changes.
        if (std::exchange(clip, scope.clip) != scope.clip) {
            clip ? list.SetClip(*clip, Object().LocalToWorld()) : list.ClearClip();
        }
        const Mat4& toWorld = graphic.Object().LocalToWorld();
        list.Add({.mesh = &graphic.GetMesh(),
                  .material = graphic.GetMaterial() ? graphic.GetMaterial().get() : plain,
                  .matrix = graphic.SnapsToPixels() ? SnapToPixels(toWorld) : toWorld,
                  .texture = graphic.MainTexture(),
                  .tint = graphic.Tint() * Colors::WHITE.WithAlpha(scope.alpha)});
    });
}

void Canvas::OnWake() {
    Object().AddComponent<CanvasRaycaster>(*this);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Service<Canvases>().canvases.push_back(this);
    OnParentChanged();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(Service<Canvases>().canvases, this);
    Service<Canvases>().MarkStructureChanged();
}

void Canvas::OnParentChanged() {
    root = RootOf(Object());
    Service<Canvases>().MarkStructureChanged();
    FitToScreen();
}

bool Canvas::IsShown() const {
    const Camera* viewer = GetCamera();
    return ActiveAndEnabled() && Root().ActiveAndEnabled() && (!viewer || viewer->ActiveAndEnabled());
}

Vec2 Canvas::PixelSize() const {
    // At least one pixel each way, as a size of 0 would make the scale 0 and `FitToScreen` divides
    // by it.
    return glm::max(GetCamera() ? GetCamera()->PixelRect().Size() : Vec2(Screen::Size()), 1.0f);
}

void Canvas::FitToScreen() {
    if (root != this) return;
    // At 1920 by 1080 and 1536 units for the short side, this is about 2731 by 1536 units.
    const Vec2 size = PixelSize() / ScaleFactor();
    RectOf(Object()).SetSize(size);
    // In an overlay a world unit is a pixel, so the canvas stands at the middle of the screen and
    // scales its units to pixels.
    if (!camera) return Object().SetWorldPose({{PixelSize() / 2.0f, 0}, {}, Vec3(ScaleFactor())});
    const SceneObject& eye = camera->Object();
    // Spreads the height of the camera's view at that distance over the canvas's units, so that it
    // just fills the view.
    const float unit = camera->ViewSizeAt(planeDistance).y / size.y;
    Object().SetWorldPose({eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), Vec3(unit)});
}

void Canvas::Prepare() {
    if (!IsShown()) return;
    const float scaleFactor = ScaleFactor();
    Content().Cull(Object());
    content.ForEachShown([scaleFactor](Graphic& graphic, const CanvasContent::Scope&) {
        Guarded([&] {
            graphic.OnBeforeDraw(scaleFactor);
            graphic.GetMesh();
        });
    });
}

CanvasContent& Canvas::Content() {
    // Being a reference, this is read afresh after `Collect`. A version raised by collecting
    // itself is thus taken in, and does not cause another collection.
    const int64_t& version = Service<Canvases>().structureVersion;
    if (contentVersion != version) content.Collect(Object());
    contentVersion = version;
    return content;
}

// The outermost canvas's origin is the middle of its pixels.
Mat4 Canvas::SnapToPixels(Mat4 toWorld) const {
    const Mat4& frame = Root().Object().LocalToWorld();
    const Vec2 middle = PixelSize() / 2.0f;
    const float scaleFactor = ScaleFactor();
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        // The world vector of one screen pixel along this axis. Projecting onto it below gives a
        // position in pixels, and one of 100.3 moves back by 0.3 of this vector.
        const Vec4 pixel = frame[axis] / scaleFactor;
        // The middle is added before rounding because it can lie between pixels: a width of 1081
        // puts it at 540.5.
        const float position = middle[axis] + glm::dot(toWorld[3] - frame[3], pixel) / glm::dot(pixel, pixel);
        toWorld[3] += pixel * (std::round(position) - position);
    }
    return toWorld;
}

Vec2 ScreenCenterOf(SceneObject& object) {
    const Vec3 center = object.TransformPoint({RectOf(object).GetRect().Center(), 0});
    const Canvas* canvas = Canvas::RootOf(object);
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    return camera ? camera->WorldToScreenPoint(center) : center;
}

}  // namespace Ui
