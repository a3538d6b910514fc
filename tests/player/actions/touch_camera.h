#pragma once

#include <array>

#include "engine/collision/raycast.h"
#include "engine/render/camera.h"
#include "engine/ui/events/raycaster.h"

/// An orthographic camera at z -10 that finds every collider under the pointer, nearest first: the touch path of a
/// page without the player around it, which decides which scene may take touches.
struct TouchCamera : Ui::Raycaster {
    static Camera& Make(float halfHeight = 5) {
        SceneObject& object = SceneObject::Create("Touch camera");
        object.SetLocalPosition({0, 0, -10});
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = halfHeight;
        object.AddComponent<TouchCamera>();
        return camera;
    }

    Camera* EventCamera() override { return Object().GetComponent<Camera>(); }
    void Raycast(const Ui::PointerEvent& event, std::vector<Ui::RaycastResult>& results) override {
        const Camera& camera = *EventCamera();
        std::array<RaycastHit, 8> buffer;
        for (const RaycastHit& hit : ::Raycast(camera.ScreenPointToRay(event.position), buffer, 100)) {
            results.push_back({.object = hit.collider->Object(),
                               .camera = EventCamera(),
                               .distance = hit.distance,
                               .worldPosition = hit.point});
        }
    }
};
