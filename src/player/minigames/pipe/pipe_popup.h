#pragma once

#include "player/minigames/base_popup.h"
#include "player/minigames/pipe/pipe.h"

namespace BookPlayer::Popups {

/// A pipe puzzle: the popup scene's "popup" is "pipe". It loads the picture and the sounds and cuts the picture into
/// tiles on the shared board of the popup canvas each time the popup opens.
class PipePopup final : public BasePopup {
public:
    void Initialize() override;
    void PreparePlaying() override;
    void StopPlaying() override;
    void UpdateRenderOrder(int sortingOrder) override;

    TexturePtr image;
    std::shared_ptr<AudioClip> victoryAudio, matchAudio, rotationAudio;

private:
    Pipe::Pipe* Board() const;
};

}  // namespace BookPlayer::Popups
