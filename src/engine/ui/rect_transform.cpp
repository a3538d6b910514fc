/*
 * Keeps an object's rectangle and local position in step with its anchors, pivot and size delta,
 * and maps screen points into an object's plane. Setters go through Edit, which settles the
 * anchored position, makes the change and calls Apply. Apply writes the local position and, if the
 * rectangle changed, has AnnounceRect apply the children in turn and tell the enabled elements.
 * Through these a new size can queue a layout.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/element.h"
#include "engine/ui/layout/layout.h"

namespace Ui {

template <class Change>
RectTransform& RectTransform::Edit(Change change) {
    const Rect parent = ParentRect();
    // Has to come before the change, as a position written directly to the object is read back
    // through the present anchors and pivot.
    anchored = AnchoredPositionIn(parent);
    change();
    Apply(parent);
    return *this;
}

Vec2 RectTransform::AnchoredPosition() const {
    return AnchoredPositionIn(ParentRect());
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    return Edit([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
    return Edit([&] { pivot = value; });
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
    return Edit([&] { sizeDelta = value; });
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
    return Edit([&] { anchored = value; });
}

RectTransform& RectTransform::SetSize(Vec2 value) {
    // Solves size = parent size * anchor span + size delta: 300 inside a fully stretched 400 gives
    // -100.
    return SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin));
}

RectTransform& RectTransform::SetSize(Axis axis, float value) {
    return Edit([&] { sizeDelta[axis] = value - ParentRect().Size()[axis] * (anchorMax - anchorMin)[axis]; });
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    return Edit([&] {
        anchorMin = anchorMax = pivot = anchor;
        anchored = position;
        sizeDelta = size;
    });
}

RectTransform& RectTransform::Stretch(Vec2 min, Vec2 max, Padding margin) {
    return Edit([&] {
        anchorMin = min;
        anchorMax = max;
        sizeDelta = -Vec2(margin.Total(HORIZONTAL), margin.Total(VERTICAL));
        // The position is that of the pivot. In a parent 400 wide, with anchors 0 and 1, left 10,
        // right 30 and pivot 0.5, the delta is -40 and the position 10 - 20 = -10, so the
        // rectangle runs from 10 to 370.
        anchored = Vec2(margin.left, margin.bottom) + sizeDelta * pivot;
    });
}

RectTransform& RectTransform::PlaceFromEdge(Axis axis, float inset, float size) {
    return Edit([&] {
        anchorMin[axis] = anchorMax[axis] = axis == HORIZONTAL ? 0 : 1;
        sizeDelta[axis] = size;
        // y points up, so down from the top is negative: inset 20, size 100 and pivot 0.5 give
        // -70.
        anchored[axis] = axis == HORIZONTAL ? inset + size * pivot.x : -inset - size * (1 - pivot.y);
    });
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    const Vec2 min = rect.Min(), max = rect.Max();
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::BoxIn(const Mat4& fromLocal) const {
    const Vec2 center(MultiplyPoint(fromLocal, {rect.Center(), 0}));
    // Both edges add to each side of the box: turned by 90 degrees, 100 x 40 becomes 40 x 100.
    const Vec2 size = glm::abs(Vec2(fromLocal[0]) * rect.width) + glm::abs(Vec2(fromLocal[1]) * rect.height);
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

void RectTransform::OnEnable() {
    OnParentChanged();
}

void RectTransform::OnDisable() {
    MarkLayoutDirty(Object());
}

void RectTransform::OnParentChanged() {
    // Alters no setting, but resolves the position and the size against the new parent.
    Edit([] {});
    MarkLayoutDirty(Object());
    Service<Canvases>().MarkStructureChanged();
}

void RectTransform::OnChildrenChanged() {
    Service<Canvases>().MarkStructureChanged();
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const RectTransform* outer = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return outer ? outer->rect : Rect();
}

Vec2 RectTransform::AnchorPointIn(Rect parent) const {
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

// The stored value while it holds, so that rounding never makes a rectangle creep.
Vec2 RectTransform::AnchoredPositionIn(Rect parent) const {
    const Vec2 local(Object().LocalPosition());
    // Under a new parent the stored value no longer holds, even where the local position is the
    // same. Before the first Apply placedIn is empty, which does not count as a new parent.
    const bool reparented = placedIn && placedIn->Get() != Object().Parent();
    return local == placed && !reparented ? anchored : local - AnchorPointIn(parent);
}

void RectTransform::Apply(Rect parent) {
    placed = AnchorPointIn(parent) + anchored;
    placedIn = Object().Parent();
    Object().SetLocalPosition({placed, Object().LocalPosition().z});

    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect oldRect = std::exchange(rect, {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y});
    // An unchanged rectangle ends the walk down the tree here.
    if (rect != oldRect) AnnounceRect(oldRect);
}

void RectTransform::AnnounceRect(Rect oldRect) {
    const SceneObject& owner = Object();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        if (auto* child = owner.Child(i).GetComponent<RectTransform>()) {
            // The child was placed against the old rectangle, so its position is read against that
            // one before the new one is applied.
            child->anchored = child->AnchoredPositionIn(oldRect);
            child->Apply(rect);
        }
    }
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        auto* element = dynamic_cast<Element*>(&owner.ComponentAt(i));
        if (element && element->ActiveAndEnabled()) element->OnRectChanged();
    }
}

Ray ScreenRay(Vec2 screenPoint, const Camera* camera) {
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, {0, 0, 1}};
}

// Solves origin + t * direction = position + x * right + y * up by Cramer's rule.
std::optional<Vec2> RayToLocal(const SceneObject& object, const Ray& ray) {
    const Mat4& toWorld = object.LocalToWorld();
    const Vec3 right(toWorld[0]), up(toWorld[1]), offset = ray.origin - Vec3(toWorld[3]);
    const Vec3 acrossUp = glm::cross(up, ray.direction), acrossRight = glm::cross(ray.direction, right);
    const float determinant = glm::dot(right, acrossUp);
    // Turns away subnormal, infinite and NaN values as well as zero, before the division.
    if (!std::isnormal(determinant)) return std::nullopt;
    // t is never worked out, so a plane behind the ray's origin gives a point too.
    return Vec2(glm::dot(offset, acrossUp), glm::dot(offset, acrossRight)) / determinant;
}

}  // namespace Ui
