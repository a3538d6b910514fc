/*
 * Shifts a node from its authored position by how far the screen's shape is from 16:9. Enabling
 * subscribes to orientation changes and places the node at once, disabling unsubscribes, and a
 * reset places it again for the scene camera's orientation. These paths meet in UpdatePosition,
 * which lets CheckScreenSize settle the sides, turns them into an offset through ShiftFor and
 * directs it by the authored side.
 */
#include "player/components/anchor_component.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "player/components/button_component.h"
#include "player/components/camera_component.h"
#include "player/player.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer::Components {
namespace {

/// The one screen on which a button counts as 16:9 though it is wider: the tall phone of that size.
constexpr float TALL_PHONE_WIDTH = 2436, TALL_PHONE_HEIGHT = 1125;

/// How far from 16:9 a shape is: 0 at 16:9, positive for narrower screens and negative for wider ones.
float ShiftFor(float longSide, float shortSide) {
    // A 4:3 screen gives 1.3333 / -1.7778 + 1 = 0.25, and a 20:9 one 2.2222 / -1.7778 + 1 = -0.25.
    return (longSide / shortSide) / -AnchorComponent::REFERENCE_ASPECT + 1;
}

}  // namespace

void AnchorComponent::CheckScreenSize(float& width, float& height, ScreenOrientation orientation, bool isButton) {
    if (isButton) {
        const bool tallPhone = width == TALL_PHONE_WIDTH && height == TALL_PHONE_HEIGHT;
        if (tallPhone && Service<Platform>().Kind() == PlatformKind::Ios) width = 16, height = 9;
        return;
    }
    // 4:3 is 1.33 and keeps its sides, while 20:9 is 2.22 and becomes 16:9, which brings the
    // caller's shift to about 0.
    if (std::max(width, height) / std::min(width, height) <= WIDE_ASPECT) return;
    if (orientation == ScreenOrientation::Landscape) {
        width = 16, height = 9;
    } else {
        width = 9, height = 16;
    }
}

void AnchorComponent::Reset() {
    const Scene& scene = *node->scene;
    if (scene.sceneCamera) UpdatePosition(scene.sceneCamera->screenOrientation);
}

void AnchorComponent::OnEnable() {
    if (!node || !node->scene->sceneCamera) return;
    ScreenOrientationManager* manager = node->player->screenOrientationManager;
    if (!manager) return;
    manager->onOrientationChange.Add(Bind(this, &AnchorComponent::UpdatePosition));
    UpdatePosition(manager->Orientation());
}

void AnchorComponent::OnDisable() {
    ScreenOrientationManager* manager = node && node->player ? node->player->screenOrientationManager.Get() : nullptr;
    if (manager) manager->onOrientationChange.RemoveOwnedBy(this);
}

void AnchorComponent::UpdatePosition(ScreenOrientation orientation) {
    const std::string side = data ? data.Get("side", "") : "";
    const float zoom = data ? data.GetFloat("zoom", 0) : 0;
    // Without a side or a zoom the node stays where it is.
    if (side.empty() || zoom == 0) return;
    const bool isButton = Object().GetComponent<ButtonComponent>() != nullptr;
    const auto screen = Vec2(Screen::Size());
    float longSide = std::max(screen.x, screen.y), shortSide = std::min(screen.x, screen.y);
    Vec2 shift;
    if (orientation == ScreenOrientation::Landscape) {
        CheckScreenSize(longSide, shortSide, orientation, isButton);
        shift.x = ShiftFor(longSide, shortSide) * OFFSET_SCALE;
    } else {
        CheckScreenSize(shortSide, longSide, orientation, isButton);
        shift.y = ShiftFor(longSide, shortSide) * -OFFSET_SCALE;
    }
    // Landscape fills only x and portrait only y, so a left or right node stays put in portrait,
    // and a top or bottom one in landscape. On a 4:3 landscape screen x is 0.25 * 26 = 6.5: left
    // moves by +6.5 and right by -6.5, each times zoom.
    if (side == "left") {
        shift.y = 0;
    } else if (side == "right") {
        shift = {-shift.x, 0};
    } else if (side == "top") {
        shift.x = 0;
    } else if (side == "bottom") {
        shift = {0, -shift.y};
    }
    // Starting from the authored position keeps repeated calls from adding up. The shift itself is
    // applied in world space.
    Object().SetLocalPosition(node->data.Get<Vec3>("position", Vec3()));
    Object().SetPosition(Object().Position() + Vec3(shift, 0) * zoom);
}

}  // namespace BookPlayer::Components
