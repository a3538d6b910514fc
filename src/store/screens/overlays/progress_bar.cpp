/*
 * Moves a slider and its percentage label together. Jumps and glides both end in Show, which
 * stores the value that the next glide starts from.
 */
#include "store/screens/overlays/progress_bar.h"

#include <cmath>

#include "tween/tween.h"

namespace BookStore::Misc {

void ProgressBar::RezetProgress() {
    Tween::Stop(this);
    Show(0);
}

void ProgressBar::SetProgress(float to, Callback<> onComplete, float time) {
    Tween::Stop(this);
    Tween::Value(time)
        .From(progress)
        .To(to)
        .OnUpdate(Bind(this, &ProgressBar::Show))
        .OnComplete(std::move(onComplete))
        .Start(this);
}

void ProgressBar::Show(float value) {
    progress = value;
    // Only the slider is raised to the minimum: at 0.05 it stands at 0.1 while the label reads 5%.
    if (progressSlider) progressSlider->SetValue(std::max(showMinProgress, value));
    if (progressText) progressText->SetText(std::to_string(static_cast<int>(std::floor(value * 100))) + "%");
}

}  // namespace BookStore::Misc
