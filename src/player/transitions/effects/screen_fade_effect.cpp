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
    StopFade();
    if (!go) MakeOverlay();
    SetAlpha(0);
    NewFade(0, 1).OnComplete(Bind(this, [this, onComplete] { BaseEffect::PreProcess(onComplete); })).Start(this);
}

void ScreenFadeEffect::PostProcess(Callback<> onComplete) {
    StopFade();
    NewFade(1, 0)
        .OnStart(Bind(this, [this, onComplete] { BaseEffect::PostProcess(onComplete); }))
        .OnFinal(Bind(this, &ScreenFadeEffect::RemoveOverlay))
        .Start(this);
}

// The fade is kept before it starts: the switch goes on from inside the fade back's start, and what it starts there,
// a fade for the next popup among it, must find this one to stop it.
Tween::TweenValue& ScreenFadeEffect::NewFade(float from, float to) {
    Tween::TweenValue& fade =
        Tween::Value(FADE_TIME).From(from).To(to).OnUpdate(Bind(this, &ScreenFadeEffect::SetAlpha));
    fade.Tags({FADE_TAG});
    running = fade;
    return fade;
}

void ScreenFadeEffect::StopFade() {
    std::exchange(running, nullptr).Stop();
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
