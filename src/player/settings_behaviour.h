#pragma once

#include <optional>

#include "foundation/prefs/prefs.h"
#include "player/tree/base_behaviour.h"

namespace BookPlayer {

/// An element that keeps a settings store: "app-" and the uuid of its data, or "book-player" without one.
class SettingsBehaviour : public BaseBehaviour {
public:
    /// Opens the settings store, then builds the element from its data.
    void Initialize() override;
    /// Saves and closes the settings store; nothing when none is open.
    virtual void UnloadSettings();

    /// Open between `Initialize` and `UnloadSettings`.
    std::optional<Prefs::Data> settings;

protected:
    void OnDestroy() override;
};

}  // namespace BookPlayer
