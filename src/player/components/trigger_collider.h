#pragma once

#include <optional>
#include <vector>

#include "engine/collision/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace BookPlayer {

/// A node's box-shaped overlap sensor, on a child object of the node on the layer "Trigger". It reports its
/// overlaps with the partners registered on it, each through callbacks of its own; registration is one-sided.
class TriggerCollider final : public Component {
public:
    /// The callbacks for one partner; any may be empty.
    struct Trigger {
        Callback<> onTriggerEnter, onTriggerExit, onTriggerStay;

        void TriggerEnter() const { onTriggerEnter(); }
        void TriggerExit() const { onTriggerExit(); }
        void TriggerStay() const { onTriggerStay(); }
    };

    /// The engine layer of the sensors; two sensors on it report their overlaps.
    static constexpr int LAYER = 12;
    static constexpr const char* LAYER_NAME = "Trigger";
    /// The box of a tap zone, whatever the node's size.
    static constexpr Vec3 TAP_ZONE_SIZE{10, 10, 0.001f};

    /// Makes the sensor of the node object `go`, fitted to `mesh` (in its own space), or to `go`'s renderer when
    /// there is no mesh.
    static TriggerCollider& Create(SceneObject& go, MeshPtr mesh, bool isTapZone = false);
    /// The bounds of the renderers of `go`, and of its descendants when `countChildBounds`, about `go`'s position.
    static Bounds CalculateLocalBounds(const SceneObject& go, bool countChildBounds);

    bool IsEnabled() const;
    void SetIsEnabled(bool value);

    /// Reports overlaps with `t` from now on. A partner keeps the callbacks of its first registration.
    void AddTrigger(TriggerCollider& t, Callback<> onTriggerEnter, Callback<> onTriggerExit, Callback<> onTriggerStay);
    void RemoveTrigger(TriggerCollider& t);
    /// Fits the box to the shape again and puts the sensor back on the node's origin.
    void ResetCollider();

    BoxCollider& Collider() const { return *collider; }
    /// Whether it reports overlaps, which it does while it has partners.
    bool IsTrigger() const;

private:
    struct Partner {
        Ref<SceneObject> object;
        Trigger trigger;
    };

    void OnOverlapBegin(BoxCollider& other);
    void OnOverlapStay(BoxCollider& other);
    void OnOverlapEnd(BoxCollider& other);
    std::optional<Trigger> Find(const SceneObject& partner);

    Ref<BoxCollider> collider;
    std::vector<Partner> triggers;
    Ref<SceneObject> parent;
    MeshPtr mesh;
    bool isTapZone = false;
};

}  // namespace BookPlayer
