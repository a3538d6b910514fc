/*
 * Flattens the hierarchy under a canvas into graphics in drawing order, each with the index of the
 * scope that sums up the groups and masks over it. `Collect` does the walk and must run again when
 * the structure changes. `Cull` and `GraphicAt` work the scopes out afresh from the current
 * transforms, so movement and fading need no new walk. `ForEachShown` visits what the last `Cull`
 * kept.
 */
#include "engine/ui/canvas/canvas_content.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/graphic.h"

namespace Ui {
namespace {

/// Its width or height is negative when the two lie apart.
Rect Intersection(Rect a, Rect b) {
    // Spans of 0 to 10 and 15 to 20 give 15 to 10, a width of -5.
    return Rect::Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

Rect BoxOf(const Element& element, const Mat4& worldToCanvas) {
    return element.GetRectTransform().BoxIn(worldToCanvas * element.Object().LocalToWorld());
}

bool Touches(Rect a, Rect b) {
    const Rect shared = Intersection(a, b);
    // Zero counts as touching, so boxes that share just an edge are kept.
    return shared.width >= 0 && shared.height >= 0;
}

bool Hits(const Graphic& graphic, const Ray& ray) {
    const std::optional<Vec2> point = RayToLocal(graphic.Object(), ray);
    return point && graphic.GetRect().Contains(*point);
}

/// It is an object's rectangle that reports a new order of its children, so a plain container is given an empty one.
void WatchChildOrder(SceneObject& container) {
    if (container.GetComponent<RectTransform>()) return;
    // The position is put back at the end, so that gaining a rectangle does not move the
    // container.
    const Vec3 position = container.LocalPosition();
    RectOf(container).SetSizeDelta({});
    container.SetLocalPosition(position);
}

}  // namespace

void CanvasContent::Collect(SceneObject& canvas) {
    // Scope 0 keeps its defaults of full alpha and no clip, and is the root that the others build
    // on.
    scopes.assign(1, {});
    entries.clear();
    shown.clear();
    Visit(canvas, InheritGroups(canvas.Parent()));
}

void CanvasContent::Cull(const SceneObject& canvas) {
    const Mat4 worldToCanvas = canvas.WorldToLocal();
    UpdateScopes(worldToCanvas);
    shown.clear();
    for (const Entry& entry : entries) {
        const Scope& scope = scopes[entry.scope];
        if (scope.alpha * entry.graphic->Tint().a * entry.graphic->GetColor().a <= 0) continue;
        if (!scope.clip || Touches(*scope.clip, BoxOf(*entry.graphic, worldToCanvas))) shown.push_back(entry);
    }
}

Graphic* CanvasContent::GraphicAt(const SceneObject& canvas, const Ray& ray) {
    const std::optional<Vec2> point = RayToLocal(canvas, ray);
    if (!point) return nullptr;
    UpdateScopes(canvas.WorldToLocal());
    // Goes backwards, since what is drawn last lies on top. It searches all entries and not the
    // shown ones, so transparent graphics take the pointer too.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const Scope& scope = scopes[entry->scope];
        // The clip is tested where the ray meets the canvas, but `Hits` uses the graphic's own
        // plane, which may be turned or moved out of the canvas's.
        const bool reachable = scope.blocksRaycasts && (!scope.clip || scope.clip->Contains(*point));
        if (reachable && entry->graphic->RaycastTarget() && Hits(*entry->graphic, ray)) return entry->graphic;
    }
    return nullptr;
}

void CanvasContent::Visit(SceneObject& object, size_t scope) {
    // Opened before the graphic is added, so a group or mask also covers the graphic on its own
    // object.
    scope = Open({scope, FindEnabled<CanvasGroup>(object), FindEnabled<RectMask>(object)});
    if (auto* graphic = FindEnabled<Graphic>(object)) entries.push_back({graphic, scope});
    if (object.ChildCount() > 0) WatchChildOrder(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // A nested canvas is left out with all under it, because it collects its own content.
        if (child.ActiveInHierarchy() && !child.GetComponent<Canvas>()) Visit(child, scope);
    }
}

size_t CanvasContent::InheritGroups(const SceneObject* ancestor) {
    // Opens the outermost group first, which keeps outer scopes ahead of inner ones. Masks are not
    // looked up, so a nested canvas fades with the groups above it but is not clipped.
    return ancestor ? Open({InheritGroups(ancestor->Parent()), FindEnabled<CanvasGroup>(*ancestor)}) : 0;
}

size_t CanvasContent::Open(const Scope& scope) {
    // An object with neither shares the scope around it, so plain containers add none.
    if (!scope.group && !scope.mask) return scope.outer;
    scopes.push_back(scope);
    return scopes.size() - 1;
}

void CanvasContent::UpdateScopes(const Mat4& worldToCanvas) {
    for (size_t i = 1; i < scopes.size(); ++i) {
        Scope& scope = scopes[i];
        // Already up to date in this pass, as an outer scope has the lower index. Alphas multiply:
        // 0.5 inside 0.5 gives 0.25.
        const Scope& outer = scopes[scope.outer];
        scope.alpha = outer.alpha * (scope.group ? scope.group->Alpha() : 1);
        scope.blocksRaycasts = outer.blocksRaycasts && (!scope.group || scope.group->BlocksRaycasts());
        scope.clip = outer.clip;
        if (!scope.mask) continue;
        const Rect box = BoxOf(*scope.mask, worldToCanvas);
        scope.clip = outer.clip ? Intersection(*outer.clip, box) : box;
    }
}

}  // namespace Ui
