#pragma once

#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "store/screens/overlays/overlay.h"
#include "tween/base.h"

namespace BookStore::Misc {

/// The start-up splash: a numbered sequence of pictures shown one after another, with an optional percentage.
class AnimationScreen final : public Overlay {
public:
    enum class LoadFrom {
        Resources = 0,        ///< Pictures packaged with the application.
        StreamingAssets = 1,  ///< Files of the streaming-assets folder.
    };

    LoadFrom loadFrom = LoadFrom::Resources;
    Ref<Ui::RawImage> image;
    int animationStartNumber = 1, animationCount = 0;
    /// Seconds that each picture stays.
    float animationTime = 1;
    std::string resourceName, resourceExt = ".png";
    /// Optional.
    Ref<Ui::Text> progress;
    /// Set by the store: the suffix of its device class.
    std::string retinaSuffix;

    /// Only with pictures to show.
    void Show(Callback<> onComplete = nullptr);
    void Hide(float time = FADE_TIME, float delay = 0, Callback<> onComplete = nullptr) {
        HideOverlay(time, delay, std::move(onComplete));
    }
    void ShowProgress();
    void HideProgress();
    void SetProgress(int percent);

    int Index() const { return index; }
    const std::vector<TexturePtr>& Textures() const { return textures; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Task LoadFile(int slot, std::string url);
    void ShowSlot(int slot);
    void NextPicture();

    Tween::Handle animationTween;
    std::vector<TexturePtr> textures;
    int index = 0;
};

}  // namespace BookStore::Misc
