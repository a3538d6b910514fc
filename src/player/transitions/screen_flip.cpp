/*
 * Runs a page flip in three stages that the caller chains through callbacks. A preparation waits
 * for the frame's end, stores its pictures in `texture` and `renderTexture` and switches the layer
 * on; the flip then tweens the sheet's curl and drops the pictures when done. The flip leaves the
 * camera and layer on, so PostFlip has to follow it. A backward flip also borrows the new page's
 * camera, which must get its screen output back before the flip is over.
 */
#include "player/transitions/screen_flip.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/graphics/raw_image.h"
#include "player/audio/audio_manager.h"
#include "player/player.h"
#include "player/transitions/page_flip.h"
#include "tween/tween.h"

namespace BookPlayer::UI {

namespace {

constexpr const char* SOUND_TAG = "SoundFX";

// Switches the sheet's parent, not the sheet, so that the old page's picture on the backward layer
// goes on and off with it.
void SetLayerActive(const Ref<PageFlip>& sheet, bool active) {
    if (!sheet) return;
    if (SceneObject* layer = sheet->Object().Parent()) layer->SetActive(active);
}

}  // namespace

ScreenFlip* ScreenFlip::Find() {
    return Service<Scenes>().World().GetComponentInChildren<ScreenFlip>();
}

void ScreenFlip::PrepareForward(Callback<> onComplete) {
    StartTask(RunPrepareForward(std::move(onComplete)));
}

void ScreenFlip::PrepareBackward(Camera* camera, Callback<> onComplete) {
    backwardSceneCamera = camera;
    StartTask(RunPrepareBackward(std::move(onComplete)));
}

// The callback is taken by value because it has to outlive the caller's frame across the wait. The
// layer comes on only after the picture is taken and set.
Task ScreenFlip::RunPrepareForward(Callback<> onComplete) {
    co_await EndOfFrame();
    MakeCurrentScreenshot();
    if (forward) {
        forward->SetTime(0);
        forward->SetTexture(texture);
    }
    ShowLayer(forward);
    onComplete();
}

Task ScreenFlip::RunPrepareBackward(Callback<> onComplete) {
    co_await EndOfFrame();
    if (!renderTexture) renderTexture = std::make_shared<RenderTexture>(Screen::Size());
    // This frame is already drawn, so the redirected camera fills the texture from the next one
    // on, and the screenshot below still shows the old page.
    if (backwardSceneCamera) backwardSceneCamera->targetTexture = renderTexture;
    if (backward) backward->SetTexture(renderTexture);
    MakeCurrentScreenshot();
    // At 1 the sheet is out of the way and the old page's picture fills the layer; FlipBackward
    // brings the curl in from 0.81.
    if (backward) backward->SetTime(1);
    if (backwardImage) backwardImage->SetTexture(texture);
    ShowLayer(backward);
    onComplete();
}

void ScreenFlip::ShowLayer(const Ref<PageFlip>& sheet) {
    if (renderCamera) renderCamera->Object().SetActive(true);
    SetLayerActive(sheet, true);
}

void ScreenFlip::FlipForward(Callback<> onComplete, bool playSound) {
    PlayFlipSound(playSound);
    Tween::Value(FLIP_TIME)
        .From(CURL_START)
        .To(CURL_END)
        .OnUpdate(Bind(this,
                       [this](float progress) {
                           if (forward) forward->SetTime(progress);
                       }))
        .OnComplete(Bind(this,
                         [this, onComplete = std::move(onComplete)] {
                             // Dropped before the callback, so that nothing the callback sets up
                             // for a next flip is cleared here.
                             texture = nullptr;
                             if (forward) forward->SetTexture(nullptr);
                             onComplete();
                         }))
        .Start(this);
}

void ScreenFlip::FlipBackward(Callback<> onComplete, bool playSound) {
    PlayFlipSound(playSound);
    flipStartFrame = Time::FrameCount();
    Tween::Value(FLIP_TIME)
        .From(CURL_END)
        .To(CURL_START)
        .OnUpdate(Bind(this,
                       [this](float progress) {
                           // The new page has been drawn into the texture by now; from here on it draws to the screen
                           // under the sheet, which keeps a copy of the texture's last picture.
                           if (backwardSceneCamera && Time::FrameCount() - flipStartFrame > BACKWARD_CAPTURE_FRAMES) {
                               // With a start at frame 100, frames 101 to 103 still draw into the
                               // texture and frame 104 gets here. Releasing empties
                               // `backwardSceneCamera`, so this happens once per flip.
                               ReleaseBackwardCamera();
                               KeepBackwardPicture();
                           }
                           if (backward) backward->SetTime(progress);
                       }))
        .Ease(Tween::EaseType::easeOutQuad)
        .OnComplete(Bind(this,
                         [this, onComplete = std::move(onComplete)] {
                             // If frames are long, the flip can end before the capture count is
                             // passed; without this the page would go on drawing into the texture.
                             // It precedes the callback, since a PrepareBackward called there
                             // stores its camera at once.
                             ReleaseBackwardCamera();
                             texture = nullptr;
                             renderTexture = nullptr;
                             if (backward) backward->SetTexture(nullptr);
                             if (backwardImage) backwardImage->SetTexture(nullptr);
                             onComplete();
                         }))
        .Start(this);
}

// Must not run during a flip, because it replaces and then clears the sheets' textures and turns
// the layers off. Its pictures are locals, so `texture` and `renderTexture` stay untouched.
void ScreenFlip::Rehearse() {
    if (!renderCamera) return;
    const TexturePtr picture = CaptureScreenTexture();
    if (forward) forward->SetTexture(picture);
    if (backward) backward->SetTexture(std::make_shared<RenderTexture>(Screen::Size()));
    if (backwardImage) backwardImage->SetTexture(picture);
    for (const Ref<PageFlip>& sheet : {forward, backward}) {
        ShowLayer(sheet);
        if (sheet) sheet->SetTime(CURL_START);
    }
    Service<Ui::Canvases>().PrepareFrame();
    Service<RenderSystem>().Rehearse(*renderCamera);
    PostFlip();
    for (const Ref<PageFlip>& sheet : {forward, backward}) {
        if (sheet) sheet->SetTexture(nullptr);
    }
    if (backwardImage) backwardImage->SetTexture(nullptr);
}

// A null target sends the camera's output to the screen. Forgetting the camera makes a second call
// do nothing.
void ScreenFlip::ReleaseBackwardCamera() {
    if (backwardSceneCamera) backwardSceneCamera->targetTexture = nullptr;
    backwardSceneCamera = nullptr;
}

void ScreenFlip::KeepBackwardPicture() {
    if (!renderTexture) return;
    // The copy has to be made before `renderTexture` is let go, and after the camera has stopped
    // drawing into it.
    if (backward) backward->SetTexture(CaptureTexture(*renderTexture));
    renderTexture = nullptr;
}

void ScreenFlip::PostFlip() {
    if (renderCamera) renderCamera->Object().SetActive(false);
    SetLayerActive(forward, false);
    SetLayerActive(backward, false);
}

void ScreenFlip::MakeCurrentScreenshot() {
    texture = CaptureScreenTexture();
}

void ScreenFlip::PlayFlipSound(bool playSound) {
    if (!playSound || !flipSound || !player || !player->audioManager) return;
    if (!player->audioManager->Get(SOUND_TAG)) return;
    // Read at each flip, so a changed effects volume applies from the next one.
    flipSound->SetVolume(player->audioManager->SoundFXVolume());
    flipSound->Play();
}

}  // namespace BookPlayer::UI
