/*
 * Plays the movie found as the target node's mesh and remembers it in video, so that pausing and
 * stopping reach the movie that was started.
 */
#include "player/actions/media/video_action.h"

#include "player/components/media/video_component.h"
#include "player/tree/node.h"

namespace BookPlayer::Actions {

void VideoAction::InvokeMethod(std::string_view name) {
    if (name == "Play") return Start();
    if (name == "Pause") return PauseVideo();
    BaseAction::InvokeMethod(name);
}

void VideoAction::Start() {
    auto* movie = targetNode ? dynamic_cast<Components::VideoComponent*>(targetNode->meshComponent.Get()) : nullptr;
    if (movie) {
        video = movie;
        movie->onComplete = Bind(this, &VideoAction::Ended);
        isActive = true;
        movie->Play();
    }
    BaseAction::Start();
}

void VideoAction::Ended() {
    // A pause or stop unsets isActive, so an end reported after it completes nothing.
    if (!video || !isActive) return;
    isActive = false;
    Complete();
}

void VideoAction::PauseVideo() {
    if (!video) return;
    video->Pause();
    isActive = false;
}

void VideoAction::StopPlaying() {
    // The ref is emptied before the movie stops, so Ended ignores whatever the stop reports.
    if (video) std::exchange(video, nullptr)->Stop();
    isActive = false;
}

}  // namespace BookPlayer::Actions
