#include "player/settings_behaviour.h"

namespace BookPlayer {

void SettingsBehaviour::Initialize() {
    const std::string uuid = data ? data.Get("uuid", "") : std::string();
    if (!uuid.empty()) settings = Prefs::Load("app-" + uuid);
    if (!settings) settings = Prefs::Load("book-player");
    BaseBehaviour::Initialize();
}

void SettingsBehaviour::UnloadSettings() {
    if (!settings) return;
    Guarded([this] { settings->Save(); });
    settings.reset();
}

void SettingsBehaviour::OnDestroy() {
    if (settings) Guarded([this] { settings->Save(); });
}

}  // namespace BookPlayer
