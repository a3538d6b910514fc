/*
 * Runs a popup through opening and closing and keeps the shared list of those that show. The plain
 * Show and Hide add the gate and the rating check, then call the virtual versions with a callback,
 * so an override of those serves both routes. Opened and Closed end the run: they release the
 * input taken at its start and pass control to the callbacks.
 */
#include "store/screens/popups/base_popup.h"

#include <algorithm>

#include "foundation/scene/scenelet_extensions.h"
#include "store/book_store.h"
#include "store/preferences.h"
#include "store/screens/popups/parents_gate_popup.h"
#include "tween/tween.h"

namespace BookStore {
namespace {

constexpr std::string_view POPUP_TAG = "popup";

struct Showing {
    std::vector<Ref<BasePopup>> popups;

    void Remove(const BasePopup* popup) {
        std::erase_if(popups, [popup](const Ref<BasePopup>& each) { return !each || each.Get() == popup; });
    }
};

}  // namespace

const std::vector<Ref<BasePopup>>& BasePopup::ShowingPopups() {
    // No live popup matches null, so this only drops references that have gone empty.
    Service<Showing>().Remove(nullptr);
    return Service<Showing>().popups;
}

bool BasePopup::IsShowing() const {
    return std::ranges::any_of(Service<Showing>().popups, [this](const auto& each) { return each.Get() == this; });
}

void BasePopup::Show() {
    if (!parentsGatePopup) return Show(Callback<>());
    // Leaving the gate unanswered counts as closing this popup, so the gate gets a copy of its
    // close action.
    parentsGatePopup->onFail = onClose;
    parentsGatePopup->isPassed = false;
    parentsGatePopup->Show(Bind(this, [this] { Show(Callback<>()); }));
}

void BasePopup::Hide() {
    Hide(Bind(this, [this] {
        if (bookStore && checkRatingAfterClose) bookStore->CheckRateStatus();
    }));
}

void BasePopup::Show(Callback<> onComplete) {
    input.Take();
    if (!Object().ActiveSelf()) {
        Object().SetActive(true);
        if (content) content->SetLocalPosition(hidePosition);
        if (fadeScreen) fadeScreen->SetAlpha(0);
    }
    Object().SetAsLastSibling();
    // Shown again, it moves to the top of the list rather than standing in it twice.
    Service<Showing>().Remove(this);
    Service<Showing>().popups.emplace_back(this);
    PlayPopupSound();
    // Slide and fade share this target and tag, so one stop ends both before the new direction
    // starts.
    Tween::Stop(content, POPUP_TAG);
    FadeTo(1, 0, nullptr);
    // The slide starts 0.1 s late and ends at 0.4 s, after the fade's 0.3 s, so it carries the
    // completion. On closing, the fade is the late one and carries it instead.
    Tween::Move(content, SLIDE_TIME, STAGGER)
        .Local()
        .To(showPosition)
        .Tags({POPUP_TAG})
        .OnComplete(Bind(this, [this, onComplete = std::move(onComplete)] { Opened(onComplete); }))
        .Start();
}

void BasePopup::Hide(Callback<> onComplete) {
    // A popup that is already closed runs neither onComplete nor onClose.
    if (!Object().ActiveSelf()) return;
    Service<Showing>().Remove(this);
    input.Take();
    PlayPopupSound();
    Tween::Stop(content, POPUP_TAG);
    FadeTo(0, STAGGER, Bind(this, [this, onComplete = std::move(onComplete)] { Closed(onComplete); }));
    Tween::Move(content, SLIDE_TIME).Local().To(hidePosition).Tags({POPUP_TAG}).Start();
}

void BasePopup::OnDestroy() {
    Service<Showing>().Remove(this);
}

void BasePopup::FadeTo(float alpha, float delay, Callback<> onComplete) {
    // Starts from the present alpha, so a popup turned back halfway does not jump.
    Tween::Value(FADE_TIME, delay)
        .From(Alpha())
        .To(alpha)
        .OnUpdate(Bind(this,
                       [this](float value) {
                           if (fadeScreen) fadeScreen->SetAlpha(value);
                       }))
        .Tags({POPUP_TAG})
        .OnComplete(std::move(onComplete))
        .Start(content);
}

void BasePopup::PlayPopupSound() {
    SceneletExtensions::PlaySound(*this, popupSound, Preferences::SoundFXVolume());
}

void BasePopup::Opened(const Callback<>& onComplete) {
    input.Release();
    onComplete();
}

void BasePopup::Closed(const Callback<>& onComplete) {
    Object().SetActive(false);
    input.Release();
    onComplete();
    Take(onClose)();
}

float BasePopup::Alpha() const {
    return fadeScreen ? fadeScreen->Alpha() : 0;
}

}  // namespace BookStore
