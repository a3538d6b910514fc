#include "store/screens/overlays/overlay.h"

#include "tween/tween.h"

namespace BookStore::Misc {
namespace {

constexpr std::string_view OPACITY_TAG = "opacity";

}  // namespace

void Overlay::ShowOverlay(Callback<> onComplete) {
    // One that fades out still counts as shown, but the caller means to go on under it, so it comes back first.
    if (Shown() && !fadingOut) return onComplete();
    if (!Shown()) {
        visibleCounter = 1;
        input.Take();
    }
    if (!canvasGroup) {
        Object().SetActive(true);
        return onComplete();
    }
    if (!Object().ActiveSelf()) {
        canvasGroup->SetAlpha(0);
        Object().SetActive(true);
    }
    FadeTo(1, FADE_TIME, 0, std::move(onComplete));
}

void Overlay::HideOverlay(float time, float delay, Callback<> onComplete) {
    if (!Shown() && !Object().ActiveSelf()) return;
    if (!canvasGroup) return Hidden();
    if (Object().ActiveSelf()) FadeTo(0, time, delay, std::move(onComplete));
}

void Overlay::FadeTo(float alpha, float time, float delay, Callback<> onComplete) {
    // The fade that this one takes over from still owes its caller the word that it is done.
    const Callback<> overtaken = Take(fadeEnded);
    Tween::Stop(this, OPACITY_TAG);
    fadingOut = alpha == 0;
    fadeEnded = std::move(onComplete);
    Tween::Value(time, delay)
        .From(canvasGroup->Alpha())
        .To(alpha)
        .OnUpdate(Bind(this,
                       [this](float value) {
                           if (canvasGroup) canvasGroup->SetAlpha(value);
                       }))
        .Tags({OPACITY_TAG})
        .OnComplete(Bind(this,
                         [this, alpha] {
                             fadingOut = false;
                             if (alpha == 0) Hidden();
                             Take(fadeEnded)();
                         }))
        .Start(this);
    overtaken();
}

void Overlay::Hidden() {
    Object().SetActive(false);
    input.Release();
    visibleCounter = 0;
}

}  // namespace BookStore::Misc
