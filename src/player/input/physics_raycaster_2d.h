#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/collision/collider.h"
#include "engine/ui/events/raycaster.h"

namespace BookPlayer {
class Scene;
}

namespace BookPlayer::Misc {

/// The touch raycaster of one book camera. It finds the drawables of its own scene under the pointer, ranked by the
/// book's order, and finds nothing while the player loads, while its scene is off screen or while a popup covers it.
class PhysicsRaycaster2D final : public Ui::Raycaster {
public:
    /// The mask that means every layer.
    static constexpr int kNoEventMaskSet = -1;
    /// At most this many colliders along a ray are considered.
    static constexpr int MAX_HITS = 8;

    /// The switch of every book raycaster at once: the store clears it while it handles a rating or a link.
    static bool TouchesEnabled();
    static void SetTouchesEnabled(bool value);

    /// The camera on this object, or the main camera when it has none.
    Camera* EventCamera() override;
    /// The camera's depth; above every camera when there is none.
    int Depth() override;
    void Raycast(const Ui::PointerEvent& event, std::vector<Ui::RaycastResult>& results) override;

    uint32_t EventMask() const { return m_EventMask; }
    void SetEventMask(uint32_t value) { m_EventMask = value; }
    /// The layers that the camera sees and the mask allows.
    uint32_t FinalEventMask();

    /// The scene this raycaster serves.
    Ref<Scene> scene;

private:
    /// Whether the scene may take touches now at all.
    bool Answers();
    void CollectHits(const Ray& ray, float length);
    /// A press on the HUD hides its panels when it hits nothing, and collapses the text boxes when it does.
    void ApplyHudPress();

    Ref<Camera> m_EventCamera;
    bool cameraLookedUp = false;
    uint32_t m_EventMask = static_cast<uint32_t>(kNoEventMaskSet);
    std::array<RaycastHit, MAX_HITS> hitsArray;
    std::vector<std::pair<RaycastHit, int>> hits;
};

}  // namespace BookPlayer::Misc
