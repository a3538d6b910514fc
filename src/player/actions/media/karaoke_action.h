#pragma once

#include <string>

#include "player/actions/base_action.h"
#include "player/components/text/karaoke_component.h"

namespace BookPlayer::Actions {

/// Narrates its target node: plays the node's audio once while its karaoke lights the words, and completes when the
/// narration ends. One narration plays at a time in a scene. It pauses with its scene and while its sound tag is off.
class KaraokeAction final : public BaseAction {
public:
    void Initialize() override;
    /// Silences every narration of the scene, this one's too, then narrates; fires "Start" after that.
    void Start() override;
    void StopPlaying() override;
    void Pause() override;
    void Unpause() override;
    void OnTagStateChange(const std::string& changedTag, bool on);

    Components::KaraokeComponent::HighlightType highlightType = Components::KaraokeComponent::HighlightType::Fill;
    /// The sound category of the narration.
    std::string tag;
    bool playing = false;

private:
    void Narrated();
    bool TagOn() const;
};

}  // namespace BookPlayer::Actions
