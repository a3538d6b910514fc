/*
 * Passes calls between the player and its host. Making a binding puts it in a shared service,
 * where Instance finds it, and the player's calls then reach the host through the events. Volumes
 * are kept here and handed on to the audio manager when a player is attached.
 */
#include "player/store_binding.h"

#include "player/audio/audio_manager.h"
#include "player/player.h"

namespace BookPlayer {
namespace {

/// The one that was made last, null once that has gone.
struct Current {
    Ref<PlayerStoreBinding> instance;
};

}  // namespace

PlayerStoreBinding::PlayerStoreBinding() {
    Service<Current>().instance = this;
}

PlayerStoreBinding* PlayerStoreBinding::Instance() {
    return Service<Current>().instance;
}

bool PlayerStoreBinding::IsRated() const {
    bool answer = false;
    // The loop does not stop at a yes: answers of true and then false give false.
    for (const Function<bool()>& handler : isRated) {
        if (handler) answer = handler();
    }
    return answer;
}

void PlayerStoreBinding::Rate(Callback<> onComplete) {
    // With no handler, nobody else would run the completion.
    if (onRate.Empty()) return onComplete();
    onRate(std::move(onComplete));
}

void PlayerStoreBinding::OpenScene(const std::string& id, int page, int totalPages) {
    onOpenScene(id, page, totalPages);
}

void PlayerStoreBinding::OpenSocialPage(const std::string& url, Callback<> onComplete) {
    if (onOpenSocialPage.Empty()) return onComplete();
    onOpenSocialPage(url, std::move(onComplete));
}

void PlayerStoreBinding::OpenURL(const std::string& url) {
    if (url != RATE_LINK) return onOpenUrl(url);
    // Without a rating handler there is no completion to call, so nothing happens.
    if (!onRate.Empty()) Rate();
}

void PlayerStoreBinding::SwitchBackToStore() {
    onSwitchBackToStore();
}

void PlayerStoreBinding::OnCatchError(const std::string& error, const std::string& stackTrace) {
    onCatchError(error, stackTrace);
}

void PlayerStoreBinding::SetSoundFXVolume(float value) {
    if (value == soundFxVolume) return;
    // Stored before the player is looked at, so the value is kept even without one.
    soundFxVolume = value;
    if (player && player->audioManager) player->audioManager->SetSoundFXVolume(value);
}

void PlayerStoreBinding::SetMusicVolume(float value) {
    if (value == musicVolume) return;
    musicVolume = value;
    if (player && player->audioManager) player->audioManager->SetMusicVolume(value);
}

}  // namespace BookPlayer
