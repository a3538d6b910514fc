#include "player/transitions/effects/screen_fade_effect.h"

#include "engine/ui/graphics/raw_image.h"
#include "player/hud/hud.h"
#include "player/player.h"
#include "tween/tween.h"

namespace BookPlayer::SceneSwitchEffects {

namespace {

constexpr const char* FADE_TAG = "fade";
/// The overlay reaches this far past its parent on every side, so that no edge of the page shows through.
constexpr float OVERLAP = 1;

}  // namespace

void ScreenFadeEffect::PreProcess(Callback<> onComplete) {
    Tween::Stop(this, FADE_TAG);
    if (!go) MakeOverlay();
    SetAlpha(0);
    Tween::Value(FADE_TIME)
        .From(0)
        .To(1)
        .OnUpdate(Bind(this, &ScreenFadeEffect::SetAlpha))
        .Tags({FADE_TAG})
        .OnComplete(Bind(this, [this, onComplete] { BaseEffect::PreProcess(onComplete); }))
        .Start(this);
}

void ScreenFadeEffect::PostProcess(Callback<> onComplete) {
    Tween::Stop(this, FADE_TAG);
    Tween::Value(FADE_TIME)
        .From(1)
        .To(0)
        .OnUpdate(Bind(this, &ScreenFadeEffect::SetAlpha))
        .Tags({FADE_TAG})
        .OnStart(Bind(this, [this, onComplete] { BaseEffect::PostProcess(onComplete); }))
        .OnFinal(Bind(this, &ScreenFadeEffect::RemoveOverlay))
        .Start(this);
}

void ScreenFadeEffect::MakeOverlay() {
    SceneObject& parent = player->hud ? player->hud->Object() : Object();
    SceneObject& overlay = parent.AddChild("ScreenFade");
    overlay.SetLocalScale(Vec3(1));
    overlay.SetLocalPosition({});
    auto& raw = overlay.AddComponent<Ui::RawImage>();
    raw.GetRectTransform().SetPivot({0.5f, 0.5f}).Stretch(Ui::Padding::All(-OVERLAP));
    go = overlay;
    image = raw;
}

void ScreenFadeEffect::SetAlpha(float alpha) {
    if (image) image->SetColor(Colors::BLACK.WithAlpha(alpha));
}

void ScreenFadeEffect::RemoveOverlay() {
    if (go) go->Destroy();
    go = nullptr;
    image = nullptr;
}

}  // namespace BookPlayer::SceneSwitchEffects
