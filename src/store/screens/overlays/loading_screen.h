#pragma once

#include "engine/ui/graphics/image.h"
#include "store/screens/overlays/overlay.h"
#include "tween/base.h"

namespace BookStore::Misc {

/// Covers the store while it switches to a book and back: dots that pulse or turn, and two hands that wave.
class LoadingScreen final : public Overlay {
public:
    enum class AnimationType { Scale = 0, Rotate = 1, Alpha = 2, none = 3 };

    std::vector<Ref<Ui::Image>> dots;
    AnimationType animationType = AnimationType::Scale;
    /// Seconds for each cycle of the dots.
    float animationTime = 1;
    Ref<SceneObject> leftGnomeHand, rightGnomeHand;

    void Show(Callback<> onComplete = nullptr) { ShowOverlay(std::move(onComplete)); }
    void Hide(float time = FADE_TIME, float delay = 0) { HideOverlay(time, delay, nullptr); }

    /// Poses the dots for the share `f` of a cycle.
    void PoseDots(float f);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SwingHand(const Ref<SceneObject>& hand, float from, float to, Tween::EaseType ease);

    Tween::Handle animationTween;
};

}  // namespace BookStore::Misc
