/*
 * Animates a card's turn as a chain of tweens, each started by the end of the one before, and
 * draws the result as a single skewed quad. The tweens write only rotation and distance, whose
 * setters mark the mesh for rebuilding. A click goes to the board first, which calls back to turn
 * the card.
 */
#include "player/minigames/match_game/card.h"

#include <cmath>

#include "player/minigames/match_game/match_game.h"
#include "tween/tween.h"

namespace BookPlayer::Popups::MatchGame {
namespace {

constexpr float LIFT_TIME = 0.1f, HALF_TURN_TIME = 0.12f;
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
/// How strongly a turned card's far edge shrinks: the cheap perspective of the card's own mesh.
constexpr float PERSPECTIVE = 1000.0f;

}  // namespace

void Card::Flip(Callback<> onComplete) {
    if (animationPlaying) return;
    // This reorders only the scene's children. The board keeps its own list in grid order, so cell
    // numbers still hold.
    Object().SetAsLastSibling();
    animationPlaying = true;
    Tween::Value(LIFT_TIME)
        .From(distance)
        .To(LIFT)
        .OnUpdate(Bind(this, &Card::SetDistance))
        .Ease(Tween::EaseType::easeOutQuad)
        .OnComplete(Bind(this,
                         [this, onComplete] {
                             // The remainder makes the target 90 from either 0 or 180 degrees. The
                             // cosine is zero there, so the quad has no width while the picture
                             // changes.
                             const float target = std::fmod(rotation, 180.0f) + 90.0f;
                             Turn(target, HALF_TURN_TIME, Tween::EaseType::linear,
                                  Bind(this, [this, target, onComplete] { ShowTargetSide(target, onComplete); }));
                         }))
        .Start(this);
}

// Edge-on, the other picture takes over for the second half of the turn.
void Card::ShowTargetSide(float target, Callback<> onComplete) {
    // FlipTo has set the wanted side before the lift began; the picture catches up with it only
    // here.
    showFrontImage = frontSide;
    SetVerticesDirty();
    Turn(target + 90.0f, HALF_TURN_TIME, Tween::EaseType::linear, Bind(this, [this, onComplete] {
             SetRotation(std::fmod(rotation, 360.0f));
             Tween::Value(LIFT_TIME)
                 .From(distance)
                 .To(0)
                 .OnUpdate(Bind(this, &Card::SetDistance))
                 .Ease(Tween::EaseType::easeInQuad)
                 .OnComplete(Bind(this,
                                  [this, onComplete] {
                                      // Cleared before the callback runs, so that the callback may
                                      // start another turn of this card.
                                      animationPlaying = false;
                                      onComplete();
                                  }))
                 .Start(this);
         }));
}

void Card::Turn(float to, float time, Tween::EaseType ease, Callback<> then) {
    Tween::Value(time)
        .From(rotation)
        .To(to)
        .OnUpdate(Bind(this, &Card::SetRotation))
        .Ease(ease)
        .OnComplete(std::move(then))
        .Start(this);
}

void Card::FlipTo(bool side, Callback<> onComplete) {
    // When the request is refused, onComplete is dropped, not called. A caller that waits for it
    // must check the side first.
    if (animationPlaying || frontSide == side) return;
    frontSide = side;
    Flip(std::move(onComplete));
}

void Card::SetRotation(float degrees) {
    if (Assign(rotation, degrees)) SetVerticesDirty();
}

void Card::SetDistance(float value) {
    if (Assign(distance, value)) SetVerticesDirty();
}

const Texture* Card::MainTexture() const {
    return (showFrontImage ? frontImage : backImage).get();
}

void Card::OnPointerClick(const Ui::PointerEvent&) {
    MatchGame* board = matchGame.Get();
    if (board && board->interactable && !animationPlaying) board->FlipCard(*this);
}

void Card::OnPopulateMesh(Mesh& mesh) {
    const Rect rect = GetRect();
    const float radians = rotation * DEGREES_TO_RADIANS;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const auto corner = [&](float x, float y, Vec2 uv) {
        // Scales each edge by its depth. At 30 degrees and full lift, a corner at x = 100 gets 1 +
        // 0.05 - 0.05 = 1.0 and one at x = -100 gets 1.1, so the left edge is drawn taller.
        const float lift = 1 + distance - x * sine / PERSPECTIVE;
        return Vertex{.position = {x * cosine * lift, y * lift, 0}, .color = GetColor(), .uv0 = uv};
    };
    const Vec2 min = rect.Min(), max = rect.Max();
    const Vertex corners[4] = {corner(min.x, min.y, {0, 0}), corner(min.x, max.y, {0, 1}), corner(max.x, max.y, {1, 1}),
                               corner(max.x, min.y, {1, 0})};
    mesh.AddQuad(corners);
}

void Card::OnDisable() {
    Tween::Stop(this);
    // The stopped tweens can no longer clear this flag, and left set it would refuse each later
    // flip and click.
    animationPlaying = false;
    Graphic::OnDisable();
}

}  // namespace BookPlayer::Popups::MatchGame
