#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/bytes.h"
#include "engine/render/texture.h"
#include "foundation/values/table.h"
#include "foundation/values/value.h"
#include "player/hud/popup_canvas.h"

namespace BookPlayer::Popups {

class BasePopup;

// A game popup registers what it needs under its popup scene, so that `field` holds the asset while the scene's
// resources are loaded and is emptied when they are released. The field must live as long as the popup.

/// For a sound entry of the scene or card data: a key, or keys by language.
void RegisterSound(BasePopup& popup, const Value& entry, std::shared_ptr<AudioClip>& field);
/// For a picture named by a plain string; nothing for another kind of value.
void RegisterPicture(BasePopup& popup, const Value& key, TexturePtr& field);

/// For a picture under a key of the popup's own making.
void RegisterTexture(BasePopup& popup, std::string_view key, TexturePtr& field);
/// For a data file, whose bytes arrive whole; they are empty once released.
void RegisterBytes(BasePopup& popup, std::string_view key, Bytes& field);

/// The most cells a game's board may have on either side; more could not be seen, or touched, on any screen.
inline constexpr int MAX_GRID_SIDE = 64;
/// The whole number under `key` of a game's data, which must lie between 1 and `MAX_GRID_SIDE`; a data error names
/// `game` and the key otherwise. A game with a `fallback` takes it where the key holds no whole number.
int GridSide(const Table& data, std::string_view key, std::string_view game,
             std::optional<int> fallback = std::nullopt);

/// The object of the player's popup canvas that carries a game's board, such as `&PopupCanvas::pipe`; null before
/// the popup has a player with a popup canvas.
SceneObject* BoardObject(const BasePopup& popup, Ref<SceneObject> PopupCanvas::* board);

}  // namespace BookPlayer::Popups
