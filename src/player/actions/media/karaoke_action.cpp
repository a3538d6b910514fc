/*
 * Drives two components of the target node together: the audio component makes the sound, and the
 * karaoke component reports the end through onComplete. Start sets that callback and StopPlaying
 * clears it. The playing flag decides whether pauses, tag changes and the reported end have any
 * effect on the narration.
 */
#include "player/actions/media/karaoke_action.h"

#include "player/actions/scene_tweens.h"
#include "player/audio/audio_manager.h"
#include "player/components/media/audio_component.h"
#include "player/player.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

namespace BookPlayer::Actions {

void KaraokeAction::Initialize() {
    BaseAction::Initialize();
    using Type = Components::KaraokeComponent::HighlightType;
    // Anything but "word" gives Fill, a missing value too.
    highlightType = data.Get("highlight_type", "fill") == "word" ? Type::Word : Type::Fill;
    tag = data.Get("tag", "");
    if (player && player->audioManager) {
        player->audioManager->onChange.Add(Bind(this, &KaraokeAction::OnTagStateChange));
    }
}

void KaraokeAction::Start() {
    // By index, since the list is the scene's and stopping touches nothing but sound.
    for (size_t i = 0; scene && i < scene->allSceneActions.size(); ++i) {
        // Has to happen before the new callback is set: another narration may share this target
        // node, and stopping it clears the node's onComplete.
        if (auto* other = dynamic_cast<KaraokeAction*>(scene->allSceneActions[i].get())) other->StopPlaying();
    }
    Components::KaraokeComponent* karaoke = targetNode ? targetNode->karaokeComponent.Get() : nullptr;
    Components::AudioComponent* audio = targetNode ? targetNode->audioComponent.Get() : nullptr;
    if (karaoke && audio) {
        karaoke->highlightType = highlightType;
        audio->Play(false);
        playing = true;
        karaoke->onComplete = Bind(this, &KaraokeAction::Narrated);
        // Played and then paused, so that a later UnPause has a sound to continue.
        if (!TagOn() || ScenePaused(*this)) audio->Pause();
    }
    // Fired last, so that a relation which stops this action finds the narration already set up.
    BaseAction::Start();
}

void KaraokeAction::Narrated() {
    if (!playing) return;
    // Cleared first, so that a restart fired by completing keeps its own flag.
    playing = false;
    Complete();
}

void KaraokeAction::StopPlaying() {
    // Cleared before the sound stops, so that an end reported during the stop completes nothing.
    playing = false;
    if (!targetNode) return;
    if (targetNode->karaokeComponent && targetNode->audioComponent) targetNode->karaokeComponent->onComplete = nullptr;
    if (targetNode->audioComponent) targetNode->audioComponent->Stop();
}

void KaraokeAction::Pause() {
    BaseAction::Pause();
    if (playing && targetNode && targetNode->audioComponent) targetNode->audioComponent->Pause();
}

void KaraokeAction::Unpause() {
    BaseAction::Unpause();
    // With the tag off the narration stays paused here, and OnTagStateChange resumes it once the
    // tag is on.
    if (playing && TagOn() && targetNode && targetNode->audioComponent) targetNode->audioComponent->UnPause();
}

void KaraokeAction::OnTagStateChange(const std::string& changedTag, bool on) {
    if (!playing || changedTag != tag || !targetNode || !targetNode->audioComponent) return;
    // Switched on under a popup, the narration waits for the popup to go.
    if (on && !ScenePaused(*this)) {
        targetNode->audioComponent->UnPause();
    } else if (!on) {
        targetNode->audioComponent->Pause();
    }
}

bool KaraokeAction::TagOn() const {
    return !player || !player->audioManager || player->audioManager->Get(tag);
}

}  // namespace BookPlayer::Actions
