/*
 * Animates the loading overlay while it is enabled: a ring of dots that pulses or turns, and two
 * swinging hands. The dots share one looping tween held in animationTween, while each hand has a
 * tween of its own, so disabling has to stop them separately.
 */
#include "store/screens/overlays/loading_screen.h"

#include <glm/gtc/constants.hpp>

#include "tween/tween.h"

namespace BookStore::Misc {
namespace {

constexpr float HAND_SWING_TIME = 0.5f;
constexpr float FULL_TURN = 360;

}  // namespace

void LoadingScreen::PoseDots(float f) {
    const auto count = static_cast<float>(dots.size());
    for (size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i]) continue;
        // v runs from 0 to 0.75, giving alpha 0.25 to 1 and scale 0.5 to 1.25. With 8 dots at f =
        // 0, dot 0 is at the top and dot 4 at the bottom. f = 1 equals f = 0, so the loop has no
        // jump.
        const float v = (glm::cos((static_cast<float>(i) / count + f) * glm::two_pi<float>()) * 0.5f + 0.5f) * 0.75f;
        dots[i]->SetAlpha(v + 0.25f);
        if (animationType == AnimationType::Scale) dots[i]->Object().SetLocalScale({v + 0.5f, v + 0.5f, 1});
    }
}

void LoadingScreen::OnEnable() {
    Overlay::OnEnable();
    animationTween.Stop();
    if (animationType == AnimationType::Scale || animationType == AnimationType::Alpha) {
        animationTween = Tween::Value(animationTime).From(0).To(1).OnUpdate(Bind(this, &LoadingScreen::PoseDots));
    } else if (animationType == AnimationType::Rotate) {
        animationTween = Tween::Value(animationTime).From(0).To(FULL_TURN).OnUpdate(Bind(this, [this](float angle) {
            for (const Ref<Ui::Image>& dot : dots) {
                if (dot) dot->Object().SetLocalEuler({0, 0, -angle});
            }
        }));
    }
    if (animationTween) animationTween->Loop().Start(this);
    // The opposite eases make the right hand play the left hand's swing backwards. Halfway
    // through, both stand at 33.25 degrees: 36 - 44 * 0.0625 and -8 + 44 * 0.9375.
    SwingHand(leftGnomeHand, 36, -8, Tween::EaseType::easeInQuart);
    SwingHand(rightGnomeHand, -8, 36, Tween::EaseType::easeOutQuart);
}

void LoadingScreen::OnDisable() {
    animationTween.Stop();
    for (const Ref<SceneObject>& hand : {leftGnomeHand, rightGnomeHand}) Tween::Stop(hand);
    Overlay::OnDisable();
}

void LoadingScreen::SwingHand(const Ref<SceneObject>& hand, float from, float to, Tween::EaseType ease) {
    if (!hand) return;
    Tween::Rotate(hand, HAND_SWING_TIME)
        .DisableAngleFixing()
        .Local()
        .FromZ(from)
        .ToZ(to)
        .Ease(ease)
        .Loop()
        .PingPong()
        .Start();
}

}  // namespace BookStore::Misc
