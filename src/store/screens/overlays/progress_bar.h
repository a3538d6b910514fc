#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"

namespace BookStore::Misc {

/// A bar with a percentage. It never looks empty: it shows at least `showMinProgress`.
class ProgressBar final : public Component {
public:
    Ref<Ui::Slider> progressSlider;
    Ref<Ui::Text> progressText;
    float showMinProgress = 0.1f;
    float progress = 0;

    void RezetProgress();
    /// Glides from where it is to `to` over `time`.
    void SetProgress(float to, Callback<> onComplete = nullptr, float time = 0.25f);

private:
    void Show(float value);
};

}  // namespace BookStore::Misc
