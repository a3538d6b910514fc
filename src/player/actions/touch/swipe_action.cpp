/*
 * Recognises a flick by following the pointer from press to release. `Update` records the press,
 * keeps a smoothed speed while the pointer is held and hands the release to `Released`, which
 * tests distance, duration and speed before `Swipe` fires the direction's relation. Losing the
 * right to follow cancels the press under way.
 */
#include "player/actions/touch/swipe_action.h"

#include "engine/core/frame.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/events/event_system.h"
#include "player/actions/scene_tweens.h"
#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::Actions {

std::string_view SwipeAction::DirectionName(Direction direction) {
    switch (direction) {
        case Direction::Up: return "Up";
        case Direction::Down: return "Down";
        case Direction::Left: return "Left";
        case Direction::Right: return "Right";
    }
    return "";
}

void SwipeAction::Start() {
    isActive = true;
    // A press made before arming does not count; the flick needs a fresh one.
    pressed = false;
}

void SwipeAction::StopPlaying() {
    isActive = false;
}

void SwipeAction::ResetAction() {
    isActive = false;
    BaseAction::ResetAction();
}

bool SwipeAction::Following() const {
    const auto* events = Services::Find<Ui::EventSystem>();
    // A popup silences swipes of the current scene beneath it, while an action in another scene,
    // such as the popup's own, still follows the pointer.
    const bool underPopup = player && player->GetCurrentPopup() && scene.Get() == player->GetCurrentScene();
    // The caller must have checked that the event system exists, as `Update` does.
    return isActive && events->Enabled() && !underPopup;
}

void SwipeAction::Update() {
    if (ScenePaused(*this) || !Services::Find<Ui::EventSystem>()) return;
    if (!Following()) {
        pressed = false;
        return;
    }
    const Input& input = Service<Input>();
    const Vec3 pointer(input.PointerPosition(), 0);
    if (input.Pointer().pressed) {
        initialPosition = position = pointer;
        pressTime = static_cast<float>(Time::UnscaledNow());
        pressed = true;
    } else if (input.Pointer().held) {
        // Averages each frame's movement with the speed so far, so the latest frames weigh most.
        // From rest, steps of 60 pixels give 30, 45 and then 52.5.
        speed = (pointer - position + speed) / 2.0f;
        position = pointer;
    } else if (input.Pointer().released && pressed) {
        Released(pointer);
    }
}

void SwipeAction::Released(Vec3 at) {
    const float distance = glm::distance(Vec2(initialPosition), Vec2(at));
    // On a screen 1080 pixels wide the threshold is 270, and the flick must cover more than that.
    const int threshold = Screen::Width() / SCREEN_WIDTH_DIVISOR;  // in whole pixels
    const bool far = distance > static_cast<float>(threshold);
    const bool quick = static_cast<float>(Time::UnscaledNow()) - pressTime < MAX_SWIPE_TIME;
    const bool fast = std::abs(speed.x) > MIN_SPEED || std::abs(speed.y) > MIN_SPEED;
    if (!far || !quick || !fast) return;
    pressed = false;
    // The stronger axis decides, and an exact tie counts as vertical. Positive y points up.
    if (std::abs(speed.x) > std::abs(speed.y)) {
        Swipe(speed.x < 0 ? Direction::Left : Direction::Right);
    } else {
        Swipe(speed.y < 0 ? Direction::Down : Direction::Up);
    }
}

void SwipeAction::Swipe(Direction direction) {
    const std::string_view word = DirectionName(direction);
    // Without a relation for this direction the action stays armed, so a flick the other way can
    // still be answered.
    if (!HasRelation(word) || ScenePaused(*this)) return;
    StopPlaying();
    InvokeRelations(word);
}

}  // namespace BookPlayer::Actions
