#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/graphic.h"
#include "tween/ease.h"

namespace BookPlayer::Popups::MatchGame {

class MatchGame;

/// One card of the memory game. It draws its own quad, turned about the vertical axis and lifted towards the
/// viewer, and swaps its picture while it stands edge-on.
class Card final : public Ui::Graphic, public Ui::PointerClickHandler {
public:
    /// How far a card lifts while it turns.
    static constexpr float LIFT = 0.05f;

    /// Turns the card over: lift, half a turn, the picture swaps, half a turn, down. Ignored while it turns.
    void Flip(Callback<> onComplete = nullptr);
    /// Turns it to that side, unless it turns already or shows that side.
    void FlipTo(bool side, Callback<> onComplete = nullptr);

    bool IsFrontSide() const { return frontSide; }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    float Distance() const { return distance; }
    void SetDistance(float value);

    const Texture* MainTexture() const override;
    void OnPointerClick(const Ui::PointerEvent& event) override;

    Ref<MatchGame> matchGame;
    /// The card record it shows; the two cards of a pair share it.
    int cardIndex = 0;
    /// Its cell on the board.
    int cell = 0;
    bool winning = false;
    TexturePtr backImage, frontImage;
    std::shared_ptr<AudioClip> audio1, audio2, matchAudio;
    bool animationPlaying = false;
    /// The side it is turned to, or turning to.
    bool frontSide = false;
    /// The side it shows now.
    bool showFrontImage = false;

protected:
    void OnPopulateMesh(Mesh& mesh) override;
    void OnDisable() override;

private:
    void Turn(float to, float time, Tween::EaseType ease, Callback<> then);
    void ShowTargetSide(float target, Callback<> onComplete);

    float rotation = 0, distance = 0;
};

}  // namespace BookPlayer::Popups::MatchGame
