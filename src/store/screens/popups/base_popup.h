#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas/canvas_group.h"
#include "store/screens/input_hold.h"

namespace BookStore {

class BookStore;
class ParentsGatePopup;

/// A window over the shelves: its backdrop fades in while its panel slides up from below the screen, with the pointer
/// off until both have settled. Closing reverses that and then runs the one-shot `onClose`.
class BasePopup : public Component {
public:
    static constexpr float FADE_TIME = 0.3f, SLIDE_TIME = 0.3f, STAGGER = 0.1f;

    // Wired by the scene.
    Ref<BookStore> bookStore;
    Ref<Ui::CanvasGroup> fadeScreen;
    Ref<SceneObject> content;
    /// Asked before the popup opens through `Show()`; none by default.
    Ref<ParentsGatePopup> parentsGatePopup;
    std::shared_ptr<AudioClip> popupSound;
    Vec3 hidePosition{0, -2048, 0}, showPosition;
    /// Whether closing through `Hide()` lets the store check for a rating. The rating prompt's own popups clear it, as
    /// the check would put the question that was just put away straight back.
    bool checkRatingAfterClose = true;

    /// Runs once after the popup has closed.
    Callback<> onClose;

    /// The popups that show, oldest first; each at most once.
    static const std::vector<Ref<BasePopup>>& ShowingPopups();

    /// Through the parental gate, when the popup has one.
    virtual void Show();
    /// Closes, and then lets the store check whether to ask for a rating, unless `checkRatingAfterClose` is clear.
    virtual void Hide();
    /// Opens, turning back from wherever a closing has got to.
    virtual void Show(Callback<> onComplete);
    /// Does nothing while the popup is closed.
    virtual void Hide(Callback<> onComplete);

    bool IsShowing() const;

protected:
    void OnDestroy() override;

private:
    void FadeTo(float alpha, float delay, Callback<> onComplete);
    void PlayPopupSound();
    void Opened(const Callback<>& onComplete);
    void Closed(const Callback<>& onComplete);
    float Alpha() const;

    InputHold input;
};

}  // namespace BookStore
