/*
 * Keeps the player's add-on list in step with which add-ons are enabled: enabling lists this one
 * unless it is there already, disabling removes it, and without a player neither does anything.
 */
#include "player/tree/base_addon.h"

#include <algorithm>

#include "player/player.h"

namespace BookPlayer {

void BaseAddon::SceneInitialize(Scene&) {}

void BaseAddon::OnEnable() {
    Player* player = Player::Instance();
    if (!player) return;
    auto& addons = player->addons;
    const auto listed = [this](const Ref<BaseAddon>& addon) { return addon.Get() == this; };
    if (std::ranges::none_of(addons, listed)) addons.emplace_back(this);
}

void BaseAddon::OnDisable() {
    if (Player* player = Player::Instance()) {
        std::erase_if(player->addons, [this](const Ref<BaseAddon>& addon) { return addon.Get() == this; });
    }
}

}  // namespace BookPlayer
