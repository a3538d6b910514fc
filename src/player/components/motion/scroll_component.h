#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "player/components/mesh_component.h"

namespace BookPlayer {
class Scene;
}

namespace BookPlayer::Components {

class ScrollButtonComponent;

/// A window onto a mesh taller than itself, scrolled by dragging, with inertia after the release and a rubber band
/// beyond either end; or, by "type", the track of a scroll handle or a handle's mesh, which draw as plain meshes.
/// The window moves its content through the shader's "_Scroll", not through the mesh.
class ScrollComponent final : public MeshComponent,
                              public Ui::BeginDragHandler,
                              public Ui::DragHandler,
                              public Ui::EndDragHandler {
public:
    enum class Type { Scroll, ScrollPanel, ScrollButton };

    /// Each frame that the window is let go, its speed keeps this much of itself.
    static constexpr float SPEED_DECAY = 0.95f;
    /// And beyond an end, this much more.
    static constexpr float OVERSHOOT_DECAY = 0.9f;
    /// The spring back takes this factor of the frame time off the overshoot.
    static constexpr float SPRING = 10;
    /// Below this speed the window stands still.
    static constexpr float REST_SPEED = 0.001f;
    /// Beyond an end, the content moves this much of the drag.
    static constexpr float RUBBER_BAND = 0.5f;

    void Initialize() override;
    void Reset() override;

    /// Scrolls to `value`: 0 shows the top, 1 the bottom, with the rubber band beyond them.
    void SetProgress(float value);
    /// Shows the handle's track only when there is something to scroll.
    void UpdateScrollVisibility();

    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    float Height() const { return height; }
    void SetHeight(float value) { height = value; }
    float Progress() const { return progress; }

    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

    Type type = Type::Scroll;
    Ref<ScrollButtonComponent> scrollButton;
    float width = 0, height = 0;
    float progress = 0;
    /// The shader offsets at progress 0 and 1; equal when there is nothing to scroll.
    float minValue = 0, maxValue = 0;
    bool scrolling = false;
    /// Where the drag began, in the space of the node's parent.
    Vec3 pressPosition;
    float pressProgress = 0, prevProgress = 0;
    /// In progress per frame.
    float speed = 0;

protected:
    void CreateMesh() override;
    void CreateColliderMesh() override;
    /// A window's content is drawn through the shader that scrolls it.
    const char* DefaultShader() const override { return type == Type::Scroll ? "ScrollText" : "Default"; }

private:
    void OnUpdate() override;
    void ScaleHeights(Mesh& target) const;
    void ShowOffset(float offset);
};

/// Where the pointer of `event` is in the space of `object`'s parent, seen through the camera of `scene`; null when
/// the scene has no camera to see it through.
std::optional<Vec3> PointerInParentSpace(const Ui::PointerEvent& event, const SceneObject& object, const Scene* scene);

}  // namespace BookPlayer::Components
