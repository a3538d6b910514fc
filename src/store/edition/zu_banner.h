#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace BookStore {

class FrameAnimations;
class ResourceLoader;

/// The banner that leads to the collections: its arrow bounces every few seconds, and every 15 s its character speaks
/// while the banner shows its second picture for 5 s. A tap slides the collection shelf in.
class ZuBanner final : public Component, public Ui::PointerClickHandler {
public:
    static constexpr std::string_view TWEEN_TAG = "zubanner";
    static constexpr float FIRST_BOUNCE = 2.5f, BOUNCE_PERIOD = 3.5f;
    static constexpr float ARROW_OUT = 220, ARROW_IN = 188, OUT_TIME = 0.35f, IN_TIME = 0.25f;
    static constexpr float SPEECH_PERIOD = 15, SECOND_PICTURE_TIME = 5, SHELF_SLIDE_TIME = 0.3f;

    // Wired by the scene.
    Ref<Ui::RectTransform> arrow;
    std::shared_ptr<AudioClip> audioClip;
    Ref<FrameAnimations> characterAnim;
    std::vector<Ref<SceneObject>> banner1Objects, banner2Objects;
    Ref<ResourceLoader> resourceLoader;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void UpdateImages();
    void OnBannerTap();
    void OnPointerClick(const Ui::PointerEvent&) override { OnBannerTap(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task BounceArrow();
    Task SpeakAndSwitch();
    void MoveArrow(size_t leg);
    void ShowSecondPicture(bool second);
};

}  // namespace BookStore
