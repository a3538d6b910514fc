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
    void OnWake() override;
    void OnDestroy() override;

private:
    /// A paused application may be ended without warning, so the store is saved then; not on resuming.
    void OnPause(bool paused);
    void Save();
};

}  // namespace BookPlayer
