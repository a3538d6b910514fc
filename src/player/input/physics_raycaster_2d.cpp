/*
 * Turns a pointer position into ranked hits on the drawables of one book scene. Raycast first asks
 * Answers whether the scene may take touches now, then CollectHits casts a ray from the camera and
 * leaves the accepted hits in `hits`, highest order first. Those go out as results, and on a HUD
 * scene a press also acts on the same list through ApplyHudPress, so the collecting must come
 * before it.
 */
#include "player/input/physics_raycaster_2d.h"

#include <algorithm>

#include "engine/collision/raycast.h"
#include "engine/input/input.h"
#include "player/components/text/ui_text_component.h"
#include "player/input/i_physics_raycastable.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer::Misc {
namespace {

// Held as a service rather than in each raycaster, so one change reaches them all.
struct TouchSwitch {
    bool enabled = true;
};

bool IsHudScene(const Project& project, const Scene* scene) {
    return scene == project.hudScene || scene == project.hudPopupScene || scene == project.hudFullScreenPopupScene;
}

}  // namespace

bool PhysicsRaycaster2D::TouchesEnabled() {
    return Service<TouchSwitch>().enabled;
}

void PhysicsRaycaster2D::SetTouchesEnabled(bool value) {
    Service<TouchSwitch>().enabled = value;
}

Camera* PhysicsRaycaster2D::EventCamera() {
    // The search for a camera on this object is made once and remembered even when it finds none,
    // so the camera must be there before the first call; the main camera is asked for afresh each
    // time.
    if (!cameraLookedUp) {
        m_EventCamera = Object().GetComponent<Camera>();
        cameraLookedUp = true;
    }
    return m_EventCamera ? m_EventCamera.Get() : Camera::Main();
}

int PhysicsRaycaster2D::Depth() {
    const Camera* camera = EventCamera();
    return camera ? ToInt(camera->depth) : OVERLAY_DEPTH;
}

uint32_t PhysicsRaycaster2D::FinalEventMask() {
    const Camera* camera = EventCamera();
    // Without a camera `m_EventMask` is left out, and the -1 becomes a mask with every bit set.
    return camera ? camera->cullingMask & m_EventMask : static_cast<uint32_t>(kNoEventMaskSet);
}

bool PhysicsRaycaster2D::Answers() {
    const Camera* camera = EventCamera();
    if (!TouchesEnabled() || !camera || !scene || !scene->player) return false;
    const Player& player = *scene->player;
    if (!player.project || player.loading) return false;
    if (player.assetsManager && player.assetsManager->Loading()) return false;
    if (!camera->ActiveAndEnabled()) return false;
    const Project& project = *player.project;
    // Null when no popup is open; `scene` was tested above, so it cannot match that null by
    // accident.
    const Scene* popup = player.GetCurrentPopup();
    // Only what is on screen takes touches: the HUD scenes, the current scene and the open popup.
    if (!IsHudScene(project, scene) && scene != player.GetCurrentScene() && scene != popup) return false;
    // Under a popup only the popup and the HUD popup scenes take touches.
    return !popup || scene == popup || scene == project.hudPopupScene || scene == project.hudFullScreenPopupScene;
}

void PhysicsRaycaster2D::Raycast(const Ui::PointerEvent& event, std::vector<Ui::RaycastResult>& results) {
    if (!Answers()) return;
    const Camera& camera = *EventCamera();
    CollectHits(camera.ScreenPointToRay(event.position), camera.farClip - camera.nearClip);
    for (const auto& [hit, order] : hits) {
        results.push_back({.object = hit.collider->Object(),
                           .sortingOrder = order,
                           .distance = hit.distance,
                           .worldPosition = hit.point,
                           .worldNormal = hit.normal});
    }
    if (Service<Input>().Pointer().pressed && scene->type == Scene::Type::HUD) ApplyHudPress();
}

void PhysicsRaycaster2D::CollectHits(const Ray& ray, float length) {
    hits.clear();
    for (const RaycastHit& hit : ::Raycast(ray, hitsArray, length, FinalEventMask())) {
        if (!hit.collider || !hit.collider->ActiveAndEnabled()) continue;
        // A collider without an IPhysicsRaycastable, or with one of another scene, is passed over
        // and does not hide what lies behind it.
        const auto* raycastable = hit.collider->Object().GetComponent<IPhysicsRaycastable>();
        if (raycastable && raycastable->GetScene() == scene.Get())
            hits.emplace_back(hit, raycastable->GetSortingOrder());
    }
    // Orders 3, 9, 5 come out as 9, 5, 3. The sort is not stable, so hits of equal order have no
    // fixed sequence.
    std::ranges::sort(hits, std::greater{}, [](const auto& kept) { return kept.second; });
}

void PhysicsRaycaster2D::ApplyHudPress() {
    if (hits.empty()) {
        scene->HideHUDPanels();
        return;
    }
    // A press on the HUD collapses every text box of the book, even those of other scenes.
    const Player* player = Player::Instance();
    if (!player || !player->project) return;
    for (auto* box : player->project->Object().GetComponentsInChildren<Components::UITextComponent>()) {
        box->SetIsExpanded(false);
    }
}

}  // namespace BookPlayer::Misc
