/*
 * Turns the "type" word of an action record into a fresh action object. A constant table maps each
 * word to a pointer to an instance of one function template, so a lookup and one call replace a
 * chain of comparisons. The same table feeds the list of known words, so the two cannot drift
 * apart. The table is filled during static initialization, so neither function may be called from
 * the initializer of a global in another source file, which might run first.
 */
#include "player/actions/action_kinds.h"

#include <unordered_map>

#include "player/actions/change_locale_action.h"
#include "player/actions/flow/branch_actions.h"
#include "player/actions/flow/component_actions.h"
#include "player/actions/flow/condition_action.h"
#include "player/actions/flow/counter_action.h"
#include "player/actions/flow/interaction_sequence_action.h"
#include "player/actions/flow/relay_actions.h"
#include "player/actions/flow/timer_action.h"
#include "player/actions/group_action.h"
#include "player/actions/media/audio_action.h"
#include "player/actions/media/karaoke_action.h"
#include "player/actions/media/particles_action.h"
#include "player/actions/media/video_action.h"
#include "player/actions/media/volume_action.h"
#include "player/actions/motion/animate_action.h"
#include "player/actions/motion/animator_action.h"
#include "player/actions/motion/camera_action.h"
#include "player/actions/motion/glow_action.h"
#include "player/actions/motion/hide_show_action.h"
#include "player/actions/motion/path_action.h"
#include "player/actions/motion/transform_action.h"
#include "player/actions/popup_actions.h"
#include "player/actions/scene/change_scene_action.h"
#include "player/actions/scene/check_direction_action.h"
#include "player/actions/scene/choose_color_action.h"
#include "player/actions/scene/hint_action.h"
#include "player/actions/scene/render_order_action.h"
#include "player/actions/scene/scene_change_actions.h"
#include "player/actions/scene/text_state_action.h"
#include "player/actions/touch/drag_action.h"
#include "player/actions/touch/influence_action.h"
#include "player/actions/touch/intersection_action.h"
#include "player/actions/touch/link_actions.h"
#include "player/actions/touch/maze_actions.h"
#include "player/actions/touch/swipe_action.h"
#include "player/actions/touch/tap_action.h"

namespace BookPlayer::Actions {
namespace {

using Maker = std::unique_ptr<BaseAction> (*)();

// Gives each class a plain function with the one signature that `Maker` needs, since a
// constructor's address can't be taken. `Kind` must be a concrete class that derives from
// `BaseAction` and has a default constructor; anything else fails to compile where the table names
// it.
template <class Kind>
std::unique_ptr<BaseAction> Make() {
    // The pointer converts to one of the base type here. Deleting through it later is sound
    // because the destructor of `BaseAction` is virtual.
    return std::make_unique<Kind>();
}

/// The record's "type" and the class it makes. A new kind is one line here.
const std::unordered_map<std::string_view, Maker> KINDS = {
    {"Group", Make<GroupAction>},
    {"Popup", Make<PopupAction>},
    {"PopupComplete", Make<PopupCompleteAction>},
    {"CustomComplete", Make<CustomCompleteAction>},
    {"ChangeLanguage", Make<ChangeLocaleAction>},
    {"Timer", Make<TimerAction>},
    {"Sequence", Make<SequenceAction>},
    {"Random", Make<RandomAction>},
    {"Scenario", Make<ScenarioAction>},
    {"Tunnel", Make<TunnelAction>},
    {"Sender", Make<SenderAction>},
    {"Dispatcher", Make<DispatcherAction>},
    {"Component", Make<ComponentAction>},
    {"ComponentIn", Make<ComponentInAction>},
    {"ComponentOut", Make<ComponentOutAction>},
    {"Counter", Make<CounterAction>},
    {"Condition", Make<ConditionAction>},
    {"Transform", Make<TransformAction>},
    {"HideShow", Make<HideShowAction>},
    {"ChangeScene", Make<ChangeSceneAction>},
    {"CheckDirection", Make<CheckDirectionAction>},
    {"ChooseColor", Make<ChooseColorAction>},
    {"SceneAction", Make<SceneAction>},
    {"RestartScene", Make<RestartSceneAction>},
    {"Animator", Make<AnimatorAction>},
    {"Glow", Make<GlowAction>},
    {"InteractionSequence", Make<InteractionSequenceAction>},
    {"RenderOrder", Make<RenderOrderAction>},
    {"ToolTip", Make<HintAction>},
    {"Url", Make<OpenURL>},
    {"SetColor", Make<SetColorAction>},
    {"Intersection", Make<IntersectionAction>},
    {"MazeOnCollision", Make<MazeOnCollisionAction>},
    {"MazeOnSolve", Make<MazeOnSolveAction>},
    {"MazeOnComplete", Make<MazeOnCompleteAction>},
    {"MazeToggleCollision", Make<MazeToggleCollisionAction>},
    {"Camera", Make<CameraAction>},
    {"Drag", Make<DragAction>},
    {"Influence", Make<InfluenceAction>},
    {"Swipe", Make<SwipeAction>},
    {"Audio", Make<AudioAction>},
    {"TapTween", Make<TapAction>},
    {"Animate", Make<AnimateAction>},
    {"Path", Make<PathAction>},
    {"Video", Make<VideoAction>},
    {"Volume", Make<VolumeAction>},
    {"Particle", Make<ParticlesAction>},
    {"Karaoke", Make<KaraokeAction>},
    {"UITextState", Make<UITextStateAction>},
};

}  // namespace

// The action comes back with its members at their defaults: no id, scene, project or record is set
// and `Initialize` has not run, so the caller has to fill those in.
std::unique_ptr<BaseAction> MakeAction(std::string_view type) {
    // The match is exact, case included: "Timer" finds `Make<TimerAction>`, while "timer" and an
    // empty word find nothing and give null.
    const auto found = KINDS.find(type);
    return found == KINDS.end() ? nullptr : found->second();
}

// The views point at the string literals of the table, so they stay valid after the vector has
// gone.
std::vector<std::string_view> ActionKinds() {
    std::vector<std::string_view> kinds;
    kinds.reserve(KINDS.size());
    // Map keys are unique, so no word comes twice.
    for (const auto& [kind, maker] : KINDS) kinds.push_back(kind);
    return kinds;
}

}  // namespace BookPlayer::Actions
