/*
 * Runs two endless tasks while the banner is enabled: one bounces the arrow, the other plays the
 * sound and swaps the pictures. The tweens they start carry one tag, so `OnDisable` can stop them
 * together and put the first picture back.
 */
#include "store/edition/zu_banner.h"

#include "foundation/scene/scenelet_extensions.h"
#include "store/analytics.h"
#include "store/book_store.h"
#include "store/preferences.h"
#include "store/screens/localized/resource_loader.h"
#include "store/screens/overlays/frame_animations.h"
#include "tween/tween.h"

namespace BookStore {

void ZuBanner::OnEnable() {
    StartTask(BounceArrow());
    StartTask(SpeakAndSwitch());
}

void ZuBanner::OnDisable() {
    // The tasks end with the banner; its tweens are stopped where they are. The second picture would otherwise stay
    // until the next one, 15 s after it is back.
    Tween::Stop({TWEEN_TAG});
    ShowSecondPicture(false);
}

void ZuBanner::UpdateImages() {
    if (!resourceLoader) return;
    resourceLoader->UnloadImages();
    resourceLoader->LoadImages();
}

void ZuBanner::OnBannerTap() {
    Analytics::ReportEvent("tap_zuzu_ban_mainmenu");
    if (const Ref<BookStore> hub = BookStore::Instance()) hub->ShowZuBooks(SHELF_SLIDE_TIME);
}

Task ZuBanner::BounceArrow() {
    co_await Seconds(FIRST_BOUNCE);
    for (;;) {
        // This does not wait for the arrow. The four legs take 0.35 + 0.25 + 0.35 + 0.25 = 1.2 s,
        // so a bounce is over well before the next one, 3.5 s later; with much longer legs two
        // chains would move the arrow at once.
        MoveArrow(0);
        co_await Seconds(BOUNCE_PERIOD);
    }
}

namespace {

struct Leg {
    float x, time;
    Tween::EaseType ease;
};

/// Out and back twice.
constexpr Leg BOUNCE[] = {{ZuBanner::ARROW_OUT, ZuBanner::OUT_TIME, Tween::EaseType::easeInExpo},
                          {ZuBanner::ARROW_IN, ZuBanner::IN_TIME, Tween::EaseType::linear},
                          {ZuBanner::ARROW_OUT, ZuBanner::OUT_TIME, Tween::EaseType::easeInExpo},
                          {ZuBanner::ARROW_IN, ZuBanner::IN_TIME, Tween::EaseType::linear}};

}  // namespace

/// Each leg of a bounce starts when the one before has ended.
void ZuBanner::MoveArrow(size_t leg) {
    // Ends the chain: `leg` runs 0, 1, 2, 3, and 4 is past the table. The arrow is checked again
    // for each leg.
    if (!arrow || leg >= std::size(BOUNCE)) return;
    Tween::Move(arrow->Object(), BOUNCE[leg].time)
        .Anchored()
        .ToX(BOUNCE[leg].x)
        .Ease(BOUNCE[leg].ease)
        .Tags({TWEEN_TAG})
        .OnComplete(Bind(this, [this, leg] { MoveArrow(leg + 1); }))
        .Start();
}

Task ZuBanner::SpeakAndSwitch() {
    for (;;) {
        // The two waits add up to a round of 20 s: speech at 15 s, first picture back at 20 s,
        // next speech at 35 s.
        co_await Seconds(SPEECH_PERIOD);
        if (audioClip) SceneletExtensions::PlaySound(*this, audioClip, Preferences::SoundFXVolume());
        if (characterAnim) {
            characterAnim->Start();
            const float length = audioClip ? audioClip->Length() : 0;
            // Not awaited, so the pictures switch at once; without a clip the delay is 0.
            Tween::Delay(length, Bind(characterAnim, [anim = characterAnim] { anim->Stop(); }))
                .Tags({TWEEN_TAG})
                .Start();
        }
        ShowSecondPicture(true);
        co_await Seconds(SECOND_PICTURE_TIME);
        ShowSecondPicture(false);
    }
}

void ZuBanner::ShowSecondPicture(bool second) {
    for (const Ref<SceneObject>& each : banner1Objects) {
        if (each) each->SetActive(!second);
    }
    for (const Ref<SceneObject>& each : banner2Objects) {
        if (each) each->SetActive(second);
    }
}

}  // namespace BookStore
