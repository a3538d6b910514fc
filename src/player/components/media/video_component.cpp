/*
 * Plays a movie on a mesh and bridges the time until the movie has loaded. Each enable hooks the
 * player's events and starts a load, each disable unhooks them and unloads. The mesh starts hidden
 * and `OnFirstFrame` shows it. A `Play` that comes before the movie is ready becomes a waiting
 * task that calls `Play` again, and `Stop` and `Pause` cancel such tasks.
 */
#include "player/components/media/video_component.h"

#include "engine/render/mesh_renderer.h"
#include "engine/video/video_player.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/tree/node.h"

namespace BookPlayer::Components {

std::string MovieLocation(std::string path) {
    // A drive letter is recognised by the colon in second place, hence the size check first.
    // Relative paths and paths with a longer scheme come back unchanged.
    const bool local = path.starts_with('/') || (path.size() > 1 && path[1] == ':');
    return local ? "file://" + path : path;
}

void VideoComponent::CreateMesh() {
    MeshComponent::CreateMesh();
    // The movie is drawn into this material's texture, so it is the node's own.
    materials.assign(1, Material::Create("BookPlayer/Default"));
    const Player* player = Player::Instance();
    const std::string key = data.Get("key", "");
    if (player && player->assetsManager) path = MovieLocation(player->assetsManager->GetAssetPath(key + EXTENSION));
    VideoPlayer& service = Object().AddComponent<VideoPlayer>();
    service.SetTarget(Object());
    videoPlayer = &service;
    // Set directly, not through `SetVisible`, because the renderer is created only after
    // `CreateMesh`.
    internalVisible = false;
}

void VideoComponent::OnEnable() {
    MeshComponent::OnEnable();
    // Nothing of the movie shows before its first picture, not even the blank material.
    if (meshRenderer) meshRenderer->SetEnabled(rendererEnabled && internalVisible);
    if (!videoPlayer) return;
    videoPlayer->onFirstFrame.Add(Bind(this, &VideoComponent::OnFirstFrame));
    videoPlayer->onEnd.Add(Bind(this, &VideoComponent::OnEnd));
    videoPlayer->onReady.Add(Bind(this, [this] { isReady = true; }));
    // Cleared after the handlers are hooked and before the load starts, so readiness from an
    // earlier load does not count and a quick `onReady` is neither missed nor overwritten.
    isReady = false;
    videoPlayer->Load(path);
}

void VideoComponent::OnDisable() {
    MeshComponent::OnDisable();
    if (videoPlayer) {
        // The handlers go before `Unload`, so events raised by the unloading do not reach this
        // component.
        videoPlayer->onFirstFrame.RemoveOwnedBy(this);
        videoPlayer->onEnd.RemoveOwnedBy(this);
        videoPlayer->onReady.RemoveOwnedBy(this);
        videoPlayer->Unload();
    }
    isPlaying = isPaused = false;
}

void VideoComponent::OnDestroy() {
    MeshComponent::OnDestroy();
    materials.clear();
}

void VideoComponent::OnFirstFrame() {
    SetVisible(true);
    if (node) node->UpdateVisibility();
}

void VideoComponent::OnEnd() {
    if (!isPlaying) return;
    if (videoPlayer) videoPlayer->Stop();
    isPlaying = false;
    // The callback is taken out before it runs, so it may set a new `onComplete` or start the
    // movie again without its own setting being erased.
    if (Callback<> done = std::exchange(onComplete, nullptr)) done();
}

void VideoComponent::Reset() {
    MeshComponent::Reset();
    if (videoPlayer) videoPlayer->Stop();
    SetVisible(false);
    isPlaying = isPaused = false;
    if (node) node->UpdateVisibility();
}

void VideoComponent::Play() {
    if (!isReady) {
        // Handles of finished waits are dropped here, so repeated early calls do not pile up.
        std::erase_if(waits, [](const TaskHandle& wait) { return !wait.Running(); });
        waits.push_back(StartTask(WaitAndPlay()));
        return;
    }
    if (!videoPlayer) return;
    // A paused movie still counts as playing, so it resumes where it was; a stopped or ended one
    // goes back to its start.
    if (!isPlaying) videoPlayer->SeekToStart();
    videoPlayer->Play();
    isPlaying = true;
    isPaused = false;
}

Task VideoComponent::WaitAndPlay() {
    co_await Until([this] { return isReady; });
    Play();
}

void VideoComponent::Stop() {
    if (isPlaying && videoPlayer) {
        videoPlayer->Stop();
        isPlaying = isPaused = false;
    }
    for (const TaskHandle& wait : std::exchange(waits, {})) wait.Stop();
}

void VideoComponent::Pause() {
    if (isPlaying && videoPlayer) {
        videoPlayer->Pause();
        isPaused = true;
    }
    for (const TaskHandle& wait : std::exchange(waits, {})) wait.Stop();
}

}  // namespace BookPlayer::Components
