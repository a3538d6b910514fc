/*
 * Plays a timeline with one value tween as its clock: SetUp reads the data, builds the tracks and
 * then makes a tween that counts from 0 to the duration. Tick hands each clock value to every
 * track while `isPlaying` is set. Start either resumes a paused clock or begins a new run, while
 * Rewind stops the clock and puts the tracks back. Tracks keep their own place in the timeline and
 * move it one way only, so each change of direction or repeat has to reset them.
 */
#include "player/actions/motion/animator_action.h"

#include "player/actions/scene_tweens.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {

void AnimatorAction::Awake() {
    BaseAction::Awake();
    if (!tween) SetUp();
}

void AnimatorAction::SetUp() {
    loop = data.Get<bool>("loop", false);
    pingpong = data.Get<bool>("pingpong", false);
    // The lower limit keeps the division below finite: a duration of 2 at speed 0 becomes 2 / 0.1
    // = 20.
    speed = std::max(data.GetFloat("speed"), MIN_SPEED);
    duration = data.GetFloat("duration") / speed;
    // Needs `duration` in its final form, because each property copies it when it is built.
    BuildTracks();
    Tween::TweenValue& clock = Tween::Value(duration).From(0).To(duration);
    clock.OnUpdate(Bind(this, &AnimatorAction::Tick)).SetLoop(loop).SetPingPong(pingpong).AddTag(tweenSceneTag);
    // A looping clock gets no completion handler, so its turns fire "Repeat" and the action does
    // not complete from here.
    if (loop) {
        clock.OnRepeat(Bind(this, &AnimatorAction::LoopTurn));
    } else {
        // A "Complete" that leads back to "Start" has begun a new run before this one's end: that run plays on.
        clock.OnComplete(Bind(this, &AnimatorAction::Complete)).OnFinal(Bind(this, [this] {
            if (!tween.Running()) isPlaying = false;
        }));
    }
    if (pingpong) clock.OnReverse(Bind(this, &AnimatorAction::PingPongTurn));
    tween = clock;
}

void AnimatorAction::BuildTracks() {
    for (const Value& entry : data.Get<List>("data", nullptr)) {
        if (!entry.Is<Table>()) continue;
        const Table& track = entry.As<Table>();
        const List properties = track.Get<List>("properties", nullptr);
        // A trigger track yields one event track per property, each named after the exit point it
        // fires; another track yields one object that holds all its properties.
        if (track.Get<bool>("trigger", false)) {
            for (const Value& each : properties) {
                if (!each.Is<Table>()) continue;
                auto event = std::make_unique<AnimationEvent>();
                event->animatorAction = this;
                event->name = each.As<Table>().Get("name", "");
                for (const Value& point : each.As<Table>().Get<List>("points", nullptr)) {
                    if (point.Is<Table>()) event->events.push_back({{point.As<Table>().GetFloat("time")}});
                }
                // Loads the first point into `currentEvent`. While that is empty, Update returns
                // at once and the track would stay silent for the first run.
                event->Reset(std::nullopt);
                animations.push_back(std::move(event));
            }
            continue;
        }
        auto object = std::make_unique<AnimationObject>();
        object->animatorAction = this;
        // Without a project or a matching node the object is still added, but with no properties,
        // so its updates do nothing.
        if (Node* node = project ? project->FindNode(track.GetInt("object")) : nullptr) {
            for (const Value& each : properties) {
                if (each.Is<Table>()) object->properties.emplace_back(*this, node, each.As<Table>());
            }
        }
        animations.push_back(std::move(object));
    }
}

void AnimatorAction::InvokeMethod(std::string_view name) {
    if (name == "Reset") {
        // Puts the tracks at their first keyframes, whereas ResetAction passes no direction and
        // restores the values the nodes had before the animation.
        Rewind(false);
        return;
    }
    BaseAction::InvokeMethod(name);
}

void AnimatorAction::StopPlaying() {
    isPlaying = false;
    tween.Pause();
}

void AnimatorAction::Start() {
    if (isPlaying || !tween) return;
    BaseAction::Start();
    // Must be set before the clock goes on, since Tick pauses the clock when it finds this false.
    isPlaying = true;
    // A clock paused by StopPlaying still counts as running, so it resumes where it stood; one
    // that has ended or was stopped by Rewind starts over below.
    if (tween.Running()) {
        tween.Unpause();
        return;
    }
    tween->Start();
    // Completing or resetting the action paused the clock as it stopped it; a new run starts unpaused.
    ScenePaused(*this) ? tween.Pause() : tween.Unpause();
}

void AnimatorAction::ResetAction() {
    BaseAction::ResetAction();
    Rewind(std::nullopt);
}

void AnimatorAction::Rewind(ResetDirection direction) {
    if (!tween) return;
    isPlaying = false;
    tween.Stop();
    // A run cut off on its way back would otherwise leave the next one updating its tracks
    // backwards.
    reverse = false;
    ResetTracks(direction);
}

void AnimatorAction::Tick(float clock) {
    // The scene resumes every one of its tweens when a popup closes, a stopped clock among them: it stays stopped.
    if (!isPlaying) {
        tween.Pause();
        return;
    }
    for (const auto& animation : animations) animation->Update(clock, reverse);
}

void AnimatorAction::LoopTurn() {
    reverse = false;
    // After a full pass the tracks can stand beyond their last segment or point, where updates do
    // nothing, so they go back to the first.
    ResetTracks(false);
    InvokeRelations("Repeat");
}

void AnimatorAction::PingPongTurn() {
    // Set for the Ticks that follow, in which the clock falls; the tracks then start from their
    // last segment or point.
    reverse = true;
    ResetTracks(true);
    InvokeRelations("Reverse");
}

void AnimatorAction::ResetTracks(ResetDirection direction) {
    for (const auto& animation : animations) animation->Reset(direction);
}

void AnimatorAction::AnimationObject::Update(float currentTime, bool reverse) {
    for (AnimationProperty& property : properties) property.Update(currentTime, reverse);
}

void AnimatorAction::AnimationObject::Reset(ResetDirection reverse) {
    for (AnimationProperty& property : properties) property.Reset(reverse);
}

// Fires the current point once the clock reaches it, from below going forward and from above going
// back. With points at 1 and 2, a step to 2.5 fires only the first, and the next step fires the
// second.
void AnimatorAction::AnimationEvent::Update(float currentTime, bool reverse) {
    if (!currentEvent) return;
    // One point per step, so that points at the same time fire on successive steps.
    if (reverse ? currentTime > currentEvent->time : currentTime < currentEvent->time) return;
    // The index moves on before the relations run, so if they reset this action, the reset place
    // is not overwritten afterwards.
    currentEventIndex += reverse ? -1 : 1;
    const bool inside = currentEventIndex >= 0 && currentEventIndex < static_cast<int>(events.size());
    currentEvent = inside ? std::optional(events[currentEventIndex]) : std::nullopt;
    animatorAction->InvokeRelations(name);
}

void AnimatorAction::AnimationEvent::Reset(ResetDirection reverse) {
    // No direction counts as forward. A backward reset of an empty track gives -1, which the range
    // check turns into no current event.
    currentEventIndex = reverse.value_or(false) ? static_cast<int>(events.size()) - 1 : 0;
    const bool inside = currentEventIndex >= 0 && currentEventIndex < static_cast<int>(events.size());
    currentEvent = inside ? std::optional(events[currentEventIndex]) : std::nullopt;
}

}  // namespace BookPlayer::Actions
