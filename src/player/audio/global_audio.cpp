/*
 * Plays one track at a time for the whole book, each on a child object of its own. Play hands the
 * track its key and settings, the track registers for its clip and loads it, and OnClip starts the
 * sound and the fade-in. Stop, a replacement or the natural end all lead through SubAudio::Stop to
 * a fade-out, after which Faded gives the clip back and destroys the child. The tag switches reach
 * the current track through the audio manager's onChange.
 */
#include "player/audio/global_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "player/audio/audio_manager.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/tree/project.h"
#include "tween/tween.h"

namespace BookPlayer {

// Has to run after AudioManager::Initialize, which clears the listeners of onChange.
void GlobalAudio::Initialize() {
    if (player && player->audioManager) player->audioManager->onChange.Add(Bind(this, &GlobalAudio::OnTagStateChange));
}

void GlobalAudio::OnDestroy() {
    if (player && player->audioManager) player->audioManager->onChange.RemoveOwnedBy(this);
}

GlobalAudio::SubAudio* GlobalAudio::Play(const std::string& key, bool loop, float volume, float pitch, std::string tag,
                                         Callback<> onComplete) {
    // A track that already plays this key goes on as it is, and the volume, pitch, tag and
    // completion given here are dropped. One still waiting for its clip does not count as playing
    // and is replaced.
    if (SubAudio* current = currentAudio.Get(); current && current->IsPlaying() && current->audioKey == key) {
        return current;
    }
    // The old track fades out on its own object while the new one starts, so the two can overlap
    // for the length of the fade.
    Stop();
    SceneObject& child = Object().AddChild(key);
    SubAudio& track = child.AddComponent<SubAudio>();
    track.onComplete = std::move(onComplete);
    currentAudio = track;
    if (player) track.Play(*player, key, loop, volume, pitch, std::move(tag));
    return &track;
}

void GlobalAudio::Stop() {
    if (SubAudio* current = std::exchange(currentAudio, nullptr).Get()) current->Stop();
}

void GlobalAudio::OnTagStateChange(const std::string& tag, bool on) {
    SubAudio* current = currentAudio.Get();
    if (!current || current->audioTag != tag) return;
    // The flag is kept even when no clip has come yet, since OnClip reads it to decide whether to
    // start paused.
    current->paused = !on;
    AudioSource* source = current->audioSource.Get();
    if (!source) return;
    if (on && !source->IsPlaying()) source->UnPause();
    if (!on && source->IsPlaying()) source->Pause();
}

void GlobalAudio::SubAudio::Play(Player& owner, std::string key, bool loops, float volume, float pitch,
                                 std::string tag) {
    player = &owner;
    audioKey = std::move(key);
    loop = loops;
    audioTag = std::move(tag);
    AudioManager* manager = owner.audioManager.Get();
    // The tag's volume is taken once, at the start: 0.5 on a "music" track with the music volume
    // at 0.8 fades in to 0.4.
    targetVolume = volume * (manager ? manager->VolumeByTag(audioTag) : 1.0f);
    AudioSource& source = Object().AddComponent<AudioSource>();
    source.SetVolume(0);
    source.SetLoop(loop);
    source.SetPitch(pitch);
    audioSource = source;
    paused = manager && !manager->Get(audioTag);
    AssetsManager* assets = owner.assetsManager.Get();
    if (!assets) return;
    // The callback is registered before the load is asked for, so the clip cannot arrive unheard.
    assetRegister =
        assets->Register<std::shared_ptr<AudioClip>>(owner.project.Get(), audioKey, Bind(this, &SubAudio::OnClip));
    assets->Load(AssetsManager::Keys{audioKey}, nullptr);
}

void GlobalAudio::SubAudio::OnClip(std::shared_ptr<AudioClip> clip) {
    AudioSource* source = audioSource.Get();
    if (!clip || !source || isPlaying || stopping) return;
    isPlaying = true;
    const float length = clip->Length();
    source->SetClip(std::move(clip));
    source->Play();
    // Played and then paused, so that switching the tag on later has a started source to resume.
    if (paused) source->Pause();
    Tween::Value(FADE_TIME)
        .From(source->Volume())
        .To(targetVolume)
        .OnUpdate(Bind(this, [this](float value) { SetVolume(value); }))
        .Target(this)
        .Start();
    if (!loop) Tween::Delay(length, Bind(this, &SubAudio::Ended)).Target(this).Start();
}

void GlobalAudio::SubAudio::Ended() {
    isPlaying = false;
    // The track stops before it tells of its end, so that a completion that plays its key again finds it taking no
    // more clips.
    const Callback<> completion = Take(onComplete);
    Stop();
    completion();
}

// A stopping track fades out and goes; a clip that comes meanwhile, or a second stop, changes nothing.
void GlobalAudio::SubAudio::Stop() {
    if (std::exchange(stopping, true)) return;
    // Ends the fade-in and the delay that leads to Ended, so a track stopped early never calls its
    // completion.
    Tween::Stop(this);
    // Fading from the present volume avoids a jump when the fade-in was only half done.
    const float from = Volume();
    Tween::Value(FADE_TIME)
        .From(from)
        .To(0)
        .OnUpdate(Bind(this, [this](float value) { SetVolume(value); }))
        .OnComplete(Bind(this, &SubAudio::Faded))
        .Target(this)
        .Start();
}

void GlobalAudio::SubAudio::Faded() {
    isPlaying = false;
    if (AudioSource* source = audioSource.Get()) source->Stop();
    // The track's own load counted the clip once, and unregistering gives that count back; the key is not
    // released a second time, which would take the clip from a page that shows it too.
    if (AssetsManager* assets = player ? player->assetsManager.Get() : nullptr) {
        assets->UnRegister(std::exchange(assetRegister, nullptr));
    }
    audioKey.clear();
    Object().Destroy();
}

void GlobalAudio::SubAudio::OnDestroy() {
    isPlaying = false;
    Tween::Stop(this);
}

float GlobalAudio::SubAudio::Volume() const {
    const AudioSource* source = audioSource.Get();
    return source ? source->Volume() : 0.0f;
}

void GlobalAudio::SubAudio::SetVolume(float value) {
    if (AudioSource* source = audioSource.Get()) source->SetVolume(value);
}

}  // namespace BookPlayer
