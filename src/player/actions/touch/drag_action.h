#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "player/actions/base_action.h"

namespace BookPlayer {
class DragAndDrop;
namespace Components {
class MeshComponent;
class TapZoneComponent;
}  // namespace Components
}  // namespace BookPlayer

namespace BookPlayer::Actions {

/// Lets the child pick up its target nodes and drop them on "target_vector". A drop within half of "min_distance"
/// glides the node into place and completes the action; any other drop glides it back, or inside a drag area leaves
/// it where it fell, and fires "Abort". "Start" fires as a drag begins and "OnDrag" at every move.
class DragAction final : public BaseAction {
public:
    static constexpr const char* TAG = "drag-and-drop";
    /// How far a dragged node is lifted over its neighbours.
    static constexpr int DRAGGED_SHIFT_ORDER = 100;

    void Initialize() override;
    void StopPlaying() override;
    /// Arms every target that has a mesh; fires nothing.
    void Start() override;

    void DragStart(DragAndDrop& dragAndDrop, Node& node);
    /// Within reach of the target; on a flat page the depth does not count.
    bool IsValidDropPosition(Vec3 position) const;
    void DragComplete(DragAndDrop& dragAndDrop, Node& node, Vec3 startPosition, Vec3 currentPosition);
    void SetShiftOrder(Node& node, int order);

    Vec3 targetVector{0, 0, 0};
    float minDistance = 1;
    std::vector<Vec3> startPosition, startLocalPosition;
    std::vector<Ref<DragAndDrop>> dragAndDrops;
    Ref<Components::TapZoneComponent> area;

private:
    /// Glides `node` to `position`, then fires `arrived`; the lift ends however the glide ends.
    void Glide(Node& node, Vec3 position, bool world, void (DragAction::*arrived)());
    void Aborted() { InvokeRelations("Abort"); }

    /// The meshes that were armed, one slot per target: what the stop gives back.
    std::vector<Ref<Components::MeshComponent>> armedMeshes;
    bool armed = false;
};

}  // namespace BookPlayer::Actions
