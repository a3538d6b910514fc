/*
 * Plays a looping sequence of numbered pictures on an overlay. Enabling sizes the texture list,
 * fills it from packaged art or starts one file request per slot, and shows slot 0; a repeating
 * tween then moves on by one slot per repeat. Disabling stops the tween and lets the textures go.
 */
#include "store/screens/overlays/animation_screen.h"

#include "engine/core/log.h"
#include "engine/io/request.h"
#include "engine/platform/platform.h"
#include "engine/render/packaged_art.h"
#include "store/common.h"
#include "tween/tween.h"

namespace BookStore::Misc {

void AnimationScreen::Show(Callback<> onComplete) {
    // With no pictures the overlay stays away and onComplete is not called.
    if (animationCount > 0) ShowOverlay(std::move(onComplete));
}

void AnimationScreen::ShowProgress() {
    if (progress) progress->Object().SetActive(true);
}

void AnimationScreen::HideProgress() {
    if (progress) progress->Object().SetActive(false);
}

void AnimationScreen::SetProgress(int percent) {
    if (progress) progress->SetText(std::to_string(percent) + "%");
}

void AnimationScreen::OnEnable() {
    Overlay::OnEnable();
    animationTween.Stop();
    // Sized only here, so animationCount must not grow while the overlay is enabled.
    textures.assign(std::max(animationCount, 0), nullptr);
    const bool low = Common::GetDeviceResolution() == Common::DeviceResolution::LowRes;
    for (int i = 0; i < animationCount; ++i) {
        // Numbering starts at animationStartNumber while slots start at 0: from 1, slot 2 holds
        // picture 3.
        const std::string number = std::to_string(animationStartNumber + i);
        if (loadFrom == LoadFrom::Resources) {
            textures[i] = PackagedTexture(resourceName + number + (low ? "" : "@2x"));
        } else {
            const std::string folder = Service<Platform>().Folders().streamingAssets;
            StartTask(LoadFile(i, folder + "/" + resourceName + number + retinaSuffix + resourceExt));
        }
    }
    if (animationCount <= 0) return;
    ShowSlot(0);
    animationTween = Tween::Value(animationTime).Loop().OnRepeat(Bind(this, &AnimationScreen::NextPicture)).Start(this);
}

void AnimationScreen::OnDisable() {
    animationTween.Stop();
    textures.clear();
    Overlay::OnDisable();
}

Task AnimationScreen::LoadFile(int slot, std::string url) {
    const Request request = Request::Get(url, DecodeAs::Texture);
    co_await request;
    if (request.Failed() || !request.GetTexture()) {
        Log::Warning("Failed to load file {}\n{}", url, request.Failed() ? request.Error() : "not a picture");
        // The slot stays null but still takes its turn in the sequence.
        co_return;
    }
    if (slot < std::ssize(textures)) textures[slot] = request.GetTexture();
    // This slot is on screen with a null texture, so it is set again now instead of a whole round
    // later.
    if (slot == index) ShowSlot(slot);
}

void AnimationScreen::ShowSlot(int slot) {
    index = slot;
    if (image) image->SetTexture(textures[slot]);
}

void AnimationScreen::NextPicture() {
    // With 3 pictures the index runs 0, 1, 2, 0. The tween is started only for a positive count,
    // which keeps the divisor from being zero.
    ShowSlot((index + 1) % animationCount);
}

}  // namespace BookStore::Misc
