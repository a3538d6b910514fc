/*
 * Picks the popup component for a scene's kind string and holds the ending and sound lookup that
 * the games share. PopupComplete hands over to an active custom completion of the scene or,
 * without one, closes the popup through the player, at once or after the player's running change.
 */
#include "player/minigames/base_popup.h"

#include <unordered_map>

#include "engine/scene/scene_object.h"
#include "foundation/values/table.h"
#include "player/actions/popup_actions.h"
#include "player/minigames/jigsaw/jigsaw_popup.h"
#include "player/minigames/match_game/match_game_popup.h"
#include "player/minigames/maze/maze_popup.h"
#include "player/minigames/pipe/pipe_popup.h"
#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::Popups {
namespace {

using Maker = BasePopup& (*)(SceneObject&);

// Gives every kind the same signature, so that the table can hold plain function pointers.
template <class Kind>
BasePopup& Make(SceneObject& object) {
    return object.AddComponent<Kind>();
}

/// The scene's "popup" and the component it adds. A new game is one line here.
const std::unordered_map<std::string_view, Maker> KINDS = {
    {"custom", Make<CustomPopup>}, {"jigsaw", Make<JigsawPopup>}, {"match_game", Make<MatchGamePopup>},
    {"maze", Make<MazePopup>},     {"pipe", Make<PipePopup>},
};

}  // namespace

BasePopup* AddPopup(SceneObject& object, std::string_view kind) {
    const auto found = KINDS.find(kind);
    return found == KINDS.end() ? nullptr : &found->second(object);
}

void BasePopup::PopupComplete() {
    if (scene) {
        for (const auto& action : scene->allSceneActions) {
            auto* custom = dynamic_cast<Actions::CustomCompleteAction*>(action.get());
            // The first active completion takes over entirely: the popup is not closed from here
            // as well.
            if (custom && custom->isActive) return custom->Complete();
        }
    }
    Player* player = scene ? scene->player.Get() : Player::Instance();
    if (!player) return;
    // The player refuses a close while it changes scenes, and the won game would stay open when the change ends.
    if (player->loading) return void(StartTask(CloseWhenFree(player)));
    player->HidePopup(nullptr, true);
}

Task BasePopup::CloseWhenFree(Ref<Player> player) {
    co_await Until([player] { return !player || !player->loading; });
    // All is tested again after the wait, since by then the player or scene may be gone or another
    // popup open.
    if (player && scene && player->GetCurrentPopup() == scene.Get()) player->HidePopup(nullptr, true);
}

// With {"default": "a", "en": "b"}, the locale "en" gives "b" and "fr" gives "a". A plain string
// is returned as it stands, even when empty.
std::optional<std::string> BasePopup::GetAudioKey(const Value& value) const {
    if (value.Is<std::string_view>()) return std::string(value.Text());
    if (!value.Is<Table>()) return std::nullopt;
    const Table table = value.As<Table>();
    const Player* player = scene ? scene->player.Get() : Player::Instance();
    const std::string_view inLanguage = table[player ? player->locale : "default"].Text();
    if (!inLanguage.empty()) return std::string(inLanguage);
    const Value& fallback = table["default"];
    if (fallback.Is<std::string_view>()) return std::string(fallback.Text());
    return std::nullopt;
}

}  // namespace BookPlayer::Popups
