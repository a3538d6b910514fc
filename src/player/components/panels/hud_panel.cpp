/*
 * Keeps a panel listed in its scene's `hudPanels` while it is enabled, and moves the entry when
 * Attach changes the node.
 */
#include "player/components/panels/hud_panel.h"

#include <algorithm>

#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer {

void HUDPanel::Attach(Node& owner) {
    if (node.Get() == &owner) return;
    Unregister();
    node = owner;
    if (ActiveAndEnabled()) Register();
}

void HUDPanel::OnEnable() {
    Register();
}

void HUDPanel::OnDisable() {
    Unregister();
}

Scene* HUDPanel::GetScene() const {
    return node ? node->scene.Get() : nullptr;
}

void HUDPanel::Register() {
    Scene* scene = GetScene();
    // A panel enabled before it has a node is not listed yet; Attach does it later.
    if (!scene) return;
    if (!scene->hudPanels) scene->hudPanels.emplace();
    scene->hudPanels->emplace_back(this);
    registeredIn = scene;
}

void HUDPanel::Unregister() {
    // Uses the scene joined, since `node` may have changed; clearing it makes a second call
    // harmless.
    Scene* scene = std::exchange(registeredIn, nullptr);
    if (!scene || !scene->hudPanels) return;
    auto& panels = *scene->hudPanels;
    const auto found = std::ranges::find_if(panels, [this](const Ref<HUDPanel>& each) { return each.Get() == this; });
    if (found != panels.end()) panels.erase(found);
}

}  // namespace BookPlayer
