/*
 * Connects a game popup to its resources, its board object and its grid settings. The public
 * register functions work out a key and pass it to one template, which files the request with the
 * player's assets manager under the popup's scene and writes the arriving asset into the caller's
 * field.
 */
#include "player/minigames/game_assets.h"

#include "foundation/values/data_error.h"
#include "player/minigames/base_popup.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/tree/scene.h"

namespace BookPlayer::Popups {
namespace {

template <class Asset>
void Register(BasePopup& popup, std::string_view key, Asset& field) {
    Scene* scene = popup.scene.Get();
    Player* player = scene ? scene->player.Get() : nullptr;
    // Without a scene, player or assets manager nothing is registered and the field keeps its
    // value.
    if (!player || !player->assetsManager) return;
    player->assetsManager->Register<Asset>(scene, key,
                                           Bind(&popup, [&field](Asset asset) { field = std::move(asset); }));
}

}  // namespace

void RegisterSound(BasePopup& popup, const Value& entry, std::shared_ptr<AudioClip>& field) {
    // An entry that yields no key is skipped without an error, so the field stays as it was.
    if (const auto key = popup.GetAudioKey(entry)) Register(popup, *key, field);
}

void RegisterPicture(BasePopup& popup, const Value& key, TexturePtr& field) {
    if (key.Is<std::string_view>()) Register(popup, key.Text(), field);
}

void RegisterTexture(BasePopup& popup, std::string_view key, TexturePtr& field) {
    Register(popup, key, field);
}

void RegisterBytes(BasePopup& popup, std::string_view key, Bytes& field) {
    Register(popup, key, field);
}

// The member pointer chooses the board, so one function serves all the games.
SceneObject* BoardObject(const BasePopup& popup, Ref<SceneObject> PopupCanvas::* board) {
    const Player* player = popup.scene ? popup.scene->player.Get() : nullptr;
    const PopupCanvas* canvas = player ? player->popupCanvas.Get() : nullptr;
    return canvas ? (canvas->*board).Get() : nullptr;
}

int GridSide(const Table& data, std::string_view key, std::string_view game, std::optional<int> fallback) {
    const Value& value = data[key];
    if (!value.Is<int>() && !fallback) throw DataError(fmt::format("the {} has no whole number of \"{}\"", game, key));
    // The fallback passes the same range check as a value from the data: 1 and 64 are accepted, 0
    // and 65 throw.
    const int side = value.Is<int>() ? value.As<int>() : fallback.value_or(0);
    if (side < 1 || side > MAX_GRID_SIDE) {
        throw DataError(
            fmt::format("the {} has {} \"{}\", where 1 to {} can be played", game, side, key, MAX_GRID_SIDE));
    }
    return side;
}

}  // namespace BookPlayer::Popups
