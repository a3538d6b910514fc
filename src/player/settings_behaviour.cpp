/*
 * Ties a settings store to the life of an element: it is opened before the element builds, and
 * written on pause, on unloading and on destruction.
 */
#include "player/settings_behaviour.h"

#include "engine/core/frame.h"
#include "engine/core/services.h"

namespace BookPlayer {

void SettingsBehaviour::Initialize() {
    const std::string uuid = data ? data.Get("uuid", "") : std::string();
    if (!uuid.empty()) settings = Prefs::Load("app-" + uuid);
    if (!settings) settings = Prefs::Load("book-player");
    BaseBehaviour::Initialize();
}

void SettingsBehaviour::UnloadSettings() {
    // Saving has to come first, since Save does nothing once the store is closed.
    Save();
    settings.reset();
}

void SettingsBehaviour::OnWake() {
    Service<FrameEvents>().onPause.Add(Bind(this, &SettingsBehaviour::OnPause));
}

void SettingsBehaviour::OnDestroy() {
    Save();
}

void SettingsBehaviour::OnPause(bool paused) {
    if (paused) Save();
}

void SettingsBehaviour::Save() {
    if (settings) Guarded([this] { settings->Save(); });
}

}  // namespace BookPlayer
