#pragma once

#include <string>

#include "player/components/mesh_component.h"

class VideoPlayer;

namespace BookPlayer::Components {

/// A mesh of the page on which a movie of the book folder plays. It loads the movie whenever its node is enabled,
/// stays hidden until the first picture is there, plays, pauses and stops for the video action, and reports the end
/// of the movie once through `onComplete`.
class VideoComponent final : public MeshComponent {
public:
    static constexpr const char* EXTENSION = ".mov";

    void Reset() override;

    /// From the start, or on from a pause; when the movie is not loaded yet, as soon as it is.
    void Play();
    /// Stops a playing movie, and cancels a play that waits for the movie.
    void Stop();
    /// Pauses a playing movie, and cancels a play that waits for the movie.
    void Pause();

    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const { return isPaused; }
    bool IsReady() const { return isReady; }
    const std::string& Path() const { return path; }

    /// Runs once when the movie ends while playing, and is cleared before it runs.
    Callback<> onComplete;

protected:
    void CreateMesh() override;
    void CreateColliderMesh() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFirstFrame();
    void OnEnd();
    Task WaitAndPlay();

    std::string path;
    Ref<VideoPlayer> videoPlayer;
    std::vector<TaskHandle> waits;
    bool isPlaying = false, isPaused = false, isReady = false;
};

/// The location of a movie for the playback service: a path of this machine becomes a "file://" address.
std::string MovieLocation(std::string path);

}  // namespace BookPlayer::Components
