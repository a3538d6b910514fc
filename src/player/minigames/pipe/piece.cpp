/*
 * Carries a tap through to its result: the click gets the new angle from the rules, the tweens
 * turn the tile, and the landing hands the drawn angle back to the rules and, if they accept it,
 * has the board look for a finished picture.
 */
#include "player/minigames/pipe/piece.h"

#include "player/minigames/game_sound.h"
#include "player/minigames/pipe/pipe.h"
#include "tween/tween.h"

namespace BookPlayer::Popups::Pipe {

void Piece::TurnTo(float degrees, float bounceTime, float delay, Callback<> onBack) {
    Tween::Scale(&Object(), bounceTime, delay)
        .To(BOUNCE_SCALE, BOUNCE_SCALE)
        .PingPong()
        .OnComplete(std::move(onBack))
        .Start();
    Tween::Rotate(&Object(), TURN_TIME, delay).ToZ(degrees).Local().Start();
}

bool Piece::IsValid() const {
    return PipeRules::IsValid(Object().LocalEuler().z);
}

void Piece::OnPointerClick(const Ui::PointerEvent&) {
    Pipe* board = pipe.Get();
    // Landed() clears `inAnimate`, so a tap during a turn is dropped, not queued.
    if (!board || !board->interactable || inAnimate || !board->rules.CanTurn(tile)) return;
    // The last sibling is drawn on top, so the tile covers its neighbours while it grows to 1.1.
    Object().SetAsLastSibling();
    StopGameSound(rotationAudioSource);
    rotationAudioSource = PlayGameSound(board->player, board->rotationAudio);
    inAnimate = true;
    TurnTo(static_cast<float>(board->rules.TurnTile(tile)), TAP_BOUNCE_TIME, 0, Bind(this, &Piece::Landed));
}

void Piece::Landed() {
    inAnimate = false;
    Pipe* board = pipe.Get();
    if (!board) return;
    valid = board->rules.Land(tile, Object().LocalEuler().z);
    if (!valid) return;
    matchAudioSource = PlayGameSound(board->player, board->matchAudio);
    board->CheckCompletion();
}

void Piece::OnDisable() {
    StopGameSound(rotationAudioSource);
    StopGameSound(matchAudioSource);
}

}  // namespace BookPlayer::Popups::Pipe
