#pragma once

#include <array>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

class Camera;

namespace Ui {

/// An axis of the interface, which also indexes a vector.
enum Axis { HORIZONTAL, VERTICAL };

/// Space left free inside the edges of a rectangle.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Padding All(float width) { return {width, width, width, width}; }
    /// The left or the top side.
    float Leading(Axis axis) const { return axis == HORIZONTAL ? left : top; }
    float Total(Axis axis) const { return axis == HORIZONTAL ? left + right : top + bottom; }

    bool operator==(const Padding&) const = default;
};

/// Gives its object a rectangle, placed against the rectangle of its parent. The anchors are fractions of the parent;
/// the size delta is what the rectangle has over the span between them; the pivot is where the object's origin lies
/// in the rectangle, and the anchored position is its distance from the same fraction of that span.
///
/// The anchored position and the object's local position are two views of one thing: write either. A new parent
/// leaves the local position as it is. A new rectangle is 100 units square, anchored and pivoted at the centre, and
/// lies in the middle of its parent unless its object has been moved.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchoredPosition() const;

    // Each of these leaves the other values as they are.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchorMax(Vec2 value) { return SetAnchors(anchorMin, value); }
    RectTransform& SetPivot(Vec2 value);
    RectTransform& SetSizeDelta(Vec2 value);
    RectTransform& SetAnchoredPosition(Vec2 value);

    /// In the object's own space.
    Rect GetRect() const { return rect; }
    Vec2 Size() const { return rect.Size(); }
    /// Sets the size delta that gives this size with the present anchors.
    RectTransform& SetSize(Vec2 value);
    RectTransform& SetSize(Axis axis, float value);

    /// Puts both anchors and the pivot at one point, as in `Place({1, 1}, {-40, -40}, {200, 200})` for a top right
    /// corner.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent, but for a margin. Set the pivot first.
    RectTransform& Stretch(Padding margin = {}) { return Stretch({0, 0}, {1, 1}, margin); }
    /// Fills the span between two anchors, but for a margin.
    RectTransform& Stretch(Vec2 min, Vec2 max, Padding margin = {});
    /// Anchors one axis to the parent's left or top edge, `inset` away from it.
    RectTransform& PlaceFromEdge(Axis axis, float inset, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around the rectangle once `fromLocal` has taken it out of the object's space.
    Rect BoxIn(const Mat4& fromLocal) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class LayoutQueue;

    template <class Change>
    RectTransform& Edit(Change change);
    Rect ParentRect() const;
    Vec2 AnchorPointIn(Rect parent) const;
    Vec2 AnchoredPositionIn(Rect parent) const;
    void Apply(Rect parent);
    void AnnounceRect(Rect oldRect);

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{100.0f};
    Rect rect{-50, -50, 100, 100};
    /// The anchored position last written, the local position that it gave, and the parent that both were for.
    Vec2 anchored, placed;
    std::optional<Ref<SceneObject>> placedIn;
    bool layoutQueued = false;
};

/// The object's rectangle, which is added when it has none.
inline RectTransform& RectOf(SceneObject& object) {
    return object.GetOrAddComponent<RectTransform>();
}

/// A new last child of `parent`, with a rectangle.
inline RectTransform& AddRect(SceneObject& parent, std::string name = {}) {
    return RectOf(parent.AddChild(std::move(name)));
}

/// The line of sight through a point of the screen; `camera` is null for an overlay.
Ray ScreenRay(Vec2 screenPoint, const Camera* camera);
/// Where a line meets the object's own xy plane. None when that is seen edge on or has been scaled to nothing.
std::optional<Vec2> RayToLocal(const SceneObject& object, const Ray& ray);

inline std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint, const Camera* camera) {
    return RayToLocal(object, ScreenRay(screenPoint, camera));
}

}  // namespace Ui
