/*
 * Fades interface groups in and out, and hands the loading state and the popup buttons' setup on
 * to the widgets that are wired, skipping absent ones.
 */
#include "player/hud/hud.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "player/hud/popup_buttons.h"
#include "tween/tween.h"

namespace BookPlayer {

void HUD::FadeGroup(Ui::CanvasGroup& group, bool show) {
    // An earlier fade must stop first, or its completion could set the object's active state
    // against this call.
    Tween::Stop(group, FADE_TAG);
    SceneObject& object = group.Object();
    if (show) {
        if (object.ActiveSelf() && group.Alpha() == 1) return;
        if (!object.ActiveSelf()) {
            // Made transparent before it becomes active, so that it can't flash up at an old
            // alpha.
            group.SetAlpha(0);
            object.SetActive(true);
        }
    } else if (!object.ActiveSelf()) {
        return;
    }
    Tween::Value(FADE_TIME)
        .From(group.Alpha())
        .To(show ? 1 : 0)
        .OnUpdate(Bind(&group, [&group](float alpha) { group.SetAlpha(alpha); }))
        .Tags({FADE_TAG})
        .OnComplete(Bind(&group, [&group, show] { group.Object().SetActive(show); }))
        .Start(group);
}

void HUD::SetLoading(bool value) {
    if (loadingProgressHud) FadeGroup(*loadingProgressHud, value);
}

void HUD::SetLoadingProgress(float value) {
    if (loadingProgress) loadingProgress->SetValue(Clamp01(value));
}

void HUD::Initialize() {
    if (popupButtons) popupButtons->Initialize();
}

void HUD::Unload() {
    if (popupButtons) popupButtons->Unload();
}

}  // namespace BookPlayer
