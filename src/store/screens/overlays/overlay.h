#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas/canvas_group.h"
#include "store/screens/input_hold.h"

namespace BookStore::Misc {

/// What both full-screen overlays share: they count themselves shown once, keep the pointer off while shown, and
/// fade in and out on their canvas group, or come and go at once without one.
class Overlay : public Component {
public:
    static constexpr float FADE_TIME = 0.25f;

    /// Optional.
    Ref<Ui::CanvasGroup> canvasGroup;
    int visibleCounter = 0;

    bool Shown() const { return visibleCounter > 0; }

protected:
    /// A second show only runs `onComplete`, at once, unless the overlay is fading out: then it fades back in first.
    void ShowOverlay(Callback<> onComplete);
    /// Nothing while hidden. `onComplete` runs at the end of a fade only.
    void HideOverlay(float time, float delay, Callback<> onComplete);

private:
    void FadeTo(float alpha, float time, float delay, Callback<> onComplete);
    void Hidden();

    InputHold input;
    Callback<> fadeEnded;
    bool fadingOut = false;
};

}  // namespace BookStore::Misc
