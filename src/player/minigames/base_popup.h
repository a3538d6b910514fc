#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "foundation/values/value.h"

namespace BookPlayer {
class Player;
class Scene;
}  // namespace BookPlayer

namespace BookPlayer::Popups {

/// The component of a popup scene that turns it into a game, or for "custom" leaves it as the scene's own content.
/// It follows its scene's lifecycle, and every game finishes the same way: `PopupComplete`.
class BasePopup : public Component {
public:
    /// The popup's step on the render-order scale, whose steps are 1,000,000 apart.
    static constexpr int POPUP_RENDER_ORDER = 6;

    /// Once, when the scene is built; games register their resources here.
    virtual void Initialize() {}
    virtual void Reset() {}
    /// Each time the popup is about to show, after the scene's reset; games fill their boards here.
    virtual void PreparePlaying() {}
    virtual void StartPlaying() {}
    virtual void StopPlaying() {}
    /// The popup scene's new renderer sorting order.
    virtual void UpdateRenderOrder(int sortingOrder) { (void)sortingOrder; }
    /// Completes the scene's first active custom completion, or else closes the popup as finished.
    virtual void PopupComplete();

    /// The resource key of a sound entry: a string, or a table by language with a "default" entry.
    std::optional<std::string> GetAudioKey(const Value& value) const;

    /// Set by the scene right after it adds the component.
    Ref<Scene> scene;

private:
    /// Closes the popup as finished once the player's running change has ended, when it is still the open one.
    Task CloseWhenFree(Ref<Player> player);
};

/// A plain popup: its content and its way to close are the scene's own nodes and actions.
class CustomPopup final : public BasePopup {};

/// Adds the popup component that a scene's "popup" names, exactly, to `object`; null for another name.
BasePopup* AddPopup(SceneObject& object, std::string_view kind);

}  // namespace BookPlayer::Popups
