#pragma once

#include <functional>

#include "tween/kinds.h"

/// Every fade, slide and timer of the application. In a chain, the calls of a kind come before the common ones:
///     Tween::Move(panel, 0.3f).ToY(0).Tags({"popup"}).OnComplete(Bind(this, &Popup::Opened)).Start();
namespace Tween {

/// Gives a new, unstarted tween to the registry to hold. The factories are written with this.
Base& Adopt(std::shared_ptr<Base> tween, Subject target, float time, float delay);

template <std::derived_from<Base> Kind>
Kind& Make(Subject target = {}, float time = 1, float delay = 0) {
    return static_cast<Kind&>(Adopt(std::make_shared<Kind>(), std::move(target), time, delay));
}

TweenValue& Value(float time = 1, float delay = 0);
TweenMove& Move(Subject target = {}, float time = 1, float delay = 0);
TweenRotate& Rotate(Subject target = {}, float time = 1, float delay = 0);
TweenScale& Scale(Subject target = {}, float time = 1, float delay = 0);
Base& Delay(float time, Callback<> action);

// Queries by target match the very thing that was given as the target, and a missing or destroyed one matches
// nothing. An empty tag matches every tween.
void Stop(const Subject& target, std::string_view tag = {});
void Finish(const Subject& target, std::string_view tag = {});
void Pause(const Subject& target, std::string_view tag = {});
void Unpause(const Subject& target, std::string_view tag = {});
/// Goes by scene object, whichever of its components was the target, and counts a tween that ended in this frame.
bool IsRunning(const Subject& target, std::string_view tag = {});

void Stop(TagList tags);
void Pause(TagList tags);
void Unpause(TagList tags);
bool IsRunning(TagList tags);

void StopAll();
/// Stops the other tweens of exactly `tween`'s class on `target`.
void Stop(const Base& tween, const Subject& target);
/// Visits the running tweens, or only those of `target`.
void Iterate(const std::function<void(Base&)>& visit);
void Iterate(const Subject& target, const std::function<void(Base&)>& visit);
/// How many tweens are running.
int Count();

}  // namespace Tween
