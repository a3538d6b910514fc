/*
 * Fades by a value tween that sets the sound's volume at each update, from the volume it has at
 * that moment, so that a fade begun halfway through another makes no jump.
 */
#include "player/actions/media/volume_action.h"

#include "player/actions/media/audio_action.h"
#include "player/actions/scene_tweens.h"
#include "player/tree/project.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {

void VolumeAction::Initialize() {
    BaseAction::Initialize();
    soundActionId = data.GetInt("action", -1);
    volume = data.GetFloat("volume", 1);
}

void VolumeAction::Start() {
    StopPlaying();
    // Taken after the stop above has counted itself. If it is 3 here and 4 after "Start", a
    // relation stopped or restarted this action, and that outcome must stand.
    const int before = stops;
    BaseAction::Start();
    if (stops != before) return;
    BaseAction* named = soundActionId >= 0 && project ? project->FindAction(soundActionId) : nullptr;
    auto* sound = dynamic_cast<AudioAction*>(named);
    if (!sound) return;
    // The sound may be gone before the fade ends; the ref then turns the updates into nothing.
    const Ref<AudioAction> faded = sound;
    Tween::Base& fade = Tween::Value(time)
                            .From(sound->Volume())
                            .To(volume)
                            .OnUpdate(Bind(this,
                                           [faded](float value) {
                                               if (faded) faded->SetVolume(value);
                                           }))
                            .Target(sound)
                            .OnComplete(Bind(this, [this] {
                                tween = nullptr;
                                Complete();
                            }));
    // Kept before the start: a fade of no time ends inside it.
    tween = fade;
    StartInScene(*this, fade);
}

void VolumeAction::StopPlaying() {
    ++stops;
    std::exchange(tween, nullptr).Stop();
}

}  // namespace BookPlayer::Actions
