#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "player/minigames/pipe/pipe_rules.h"

namespace Ui {
class Canvas;
class RectTransform;
}  // namespace Ui

namespace BookPlayer {
class Player;
}

namespace BookPlayer::Popups::Pipe {

class Piece;

/// The pipe game's board on the popup canvas: a picture cut into square tiles that the scramble turns and each tap
/// turns a quarter further. It is solved when every tile stands upright again.
class Pipe final : public Component {
public:
    /// The largest board, in board units; a larger one given in the data falls back to this.
    static constexpr int MAX_WIDTH = 1024, MAX_HEIGHT = 768;
    static constexpr float SCRAMBLE_DELAY = 1.5f, SCRAMBLE_SPREAD = 0.5f, SETTLE_TIME = 0.75f;

    /// Lays out a new puzzle; the scramble starts when the board becomes active.
    void Create(const TexturePtr& image, int columns, int rows, int width, int height, const std::vector<int>& ignored,
                Callback<> onComplete);
    void CheckCompletion();
    void SetSortingOrder(int sortingOrder);

    Ref<Player> player;
    /// The rectangle that holds the tiles.
    Ref<Ui::RectTransform> board;
    Ref<Ui::Canvas> pipeCanvas;
    std::shared_ptr<AudioClip> victoryAudio, matchAudio, rotationAudio;
    bool interactable = false;
    Callback<> onComplete;
    /// In row order from the bottom row.
    std::vector<Ref<Piece>> pieces;
    PipeRules rules;
    Ref<AudioSource> victoryAudioSource;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Scramble();
    void Clear();
};

}  // namespace BookPlayer::Popups::Pipe
