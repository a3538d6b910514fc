#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/events/pointer_handlers.h"

namespace BookPlayer::Popups::Pipe {

class Pipe;

/// One tile of the pipe game. A tap turns it a quarter, with a little bounce, unless it is fixed or already solved.
class Piece final : public Component, public Ui::PointerClickHandler {
public:
    static constexpr float BOUNCE_SCALE = 1.1f, TURN_TIME = 0.25f, TAP_BOUNCE_TIME = 0.13f,
                           SCRAMBLE_BOUNCE_TIME = 0.12f;

    /// Turns the tile to `degrees` about its centre, bouncing on the way, after `delay`; `onBack` runs when the bounce
    /// has come back.
    void TurnTo(float degrees, float bounceTime, float delay, Callback<> onBack = nullptr);
    /// Drawn upright, within about 2 degrees, whether or not a tap put it there.
    bool IsValid() const;
    void OnPointerClick(const Ui::PointerEvent& event) override;

    Ref<Pipe> pipe;
    /// Its number on the board, from 0 in row order.
    int tile = 0;
    bool isStatic = false;
    /// A turn is running.
    bool inAnimate = false;
    /// Tapped upright.
    bool valid = false;
    Ref<AudioSource> rotationAudioSource, matchAudioSource;

private:
    void OnDisable() override;
    void Landed();
};

}  // namespace BookPlayer::Popups::Pipe
