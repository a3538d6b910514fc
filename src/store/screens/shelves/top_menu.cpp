/*
 * Slides the menu bar between its two anchored positions. Show activates the object before moving
 * it, while Hide deactivates it only once the slide has ended, so the way out stays visible.
 */
#include "store/screens/shelves/top_menu.h"

#include "engine/scene/scene_object.h"
#include "tween/tween.h"

namespace BookStore {
namespace {

constexpr std::string_view MENU_TAG = "menu";

}  // namespace

void TopMenu::Show(Callback<> onComplete) {
    Object().SetActive(true);
    SlideTo(showPosition, SHOW_DELAY, std::move(onComplete));
}

void TopMenu::Hide(Callback<> onComplete) {
    SlideTo(hidePosition, 0, Bind(this, [this, onComplete = std::move(onComplete)] {
                Object().SetActive(false);
                onComplete();
            }));
}

void TopMenu::SlideTo(Vec3 position, float delay, Callback<> onComplete) {
    // The tag lets a new slide replace the bar's running one.
    Tween::Stop(&Object(), MENU_TAG);
    Tween::Move(&Object(), SLIDE_TIME, delay)
        .Anchored()
        .To(position)
        .Tags({MENU_TAG})
        .OnComplete(std::move(onComplete))
        .Start();
}

}  // namespace BookStore
