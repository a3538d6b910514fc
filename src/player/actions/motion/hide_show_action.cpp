/*
 * Brings each target node to shown or hidden, either at once or through one opacity tween per
 * node. Start makes a fresh countdown sized to the target list and passes the nodes to
 * AnimateOpacity; each node reports back through FadeDone, which may complete the action. Tweens
 * carry an "opacity" tag on their node, so a new fade replaces whichever fade runs there, while
 * `fades` holds the handles of those begun here.
 */
#include "player/actions/motion/hide_show_action.h"

#include "player/actions/flow/component_actions.h"
#include "player/actions/scene_tweens.h"
#include "player/tree/node.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {
namespace {

constexpr std::string_view OPACITY_TAG = "opacity";

}  // namespace

void HideShowAction::Initialize() {
    BaseAction::Initialize();
    const std::string_view type = data["action_type"].Text();
    actionType = type == "show" ? ActionType::Show : type == "hideAndShow" ? ActionType::Toggle : ActionType::Hide;
}

void HideShowAction::Awake() {
    BaseAction::Awake();
    if (!autoStart || time != 0 || dynamic_cast<ComponentAction*>(parent.Get())) return;
    for (const Ref<Node>& node : targetNodes) {
        if (!node) continue;
        if (actionType == ActionType::Hide) node->SetVisible(false);
        if (actionType == ActionType::Toggle) node->SetVisible(!node->Visible());
    }
}

void HideShowAction::Start() {
    if (isPlaying) StopNodeFades();
    // The callbacks hold their own reference to this countdown, so late reports from an earlier
    // start lower the old count and not the new one.
    countdown = std::make_shared<Countdown>(static_cast<int>(targetNodes.size()));
    for (const Ref<Node>& node : std::vector(targetNodes)) {
        AnimateOpacity(node, Bind(this, [this, count = countdown] { FadeDone(count, true); }),
                       Bind(this, [this, count = countdown] { FadeDone(count, false); }));
    }
    BaseAction::Start();
    if (time == 0) Complete();
}

void HideShowAction::FadeDone(const std::shared_ptr<Countdown>& count, bool completed) {
    // An instant start completes once from Start itself, so the reports of its nodes must not
    // complete it again.
    if (time == 0) return;
    // A stopped fade counts down too, but only a completed one can finish the action. With two
    // nodes, stopped then completed gives 1, 0 and Complete; completed then stopped gives no
    // completion.
    if (--count->left == 0 && completed) Complete();
}

void HideShowAction::AnimateOpacity(Node* node, Callback<> onComplete, Callback<> onStop) {
    if (!node) return onComplete();
    // A hidden node fades in from nothing, whatever opacity it was left with. This also steers a
    // toggle: hidden at opacity 1, it becomes 0 here and so gets target 1 below.
    if (time != 0 && !node->Visible()) node->SetOpacity(0);
    if (actionType == ActionType::Show) node->SetVisible(true);
    float target = actionType == ActionType::Show ? 1.0f : 0.0f;
    if (actionType == ActionType::Toggle) {
        target = node->Opacity() > 0.5f ? 0.0f : 1.0f;
        if (target == 1) node->SetVisible(true);
    }
    const bool hides = target == 0 && actionType != ActionType::Show;
    Tween::Stop(*node, OPACITY_TAG);
    std::erase_if(fades, [](const Tween::Handle& fade) { return !fade.Running(); });
    if (time == 0) {
        node->SetOpacity(target);
        if (hides) node->SetVisible(false);
        return onComplete();
    }
    // Set after the stop above, because the stop handler of an own earlier fade clears this flag.
    isPlaying = true;
    Ref<Node> faded = node;
    Tween::TweenValue& fade = Tween::Value(time).From(node->Opacity()).To(target);
    fade.OnUpdate(Bind(node, [faded](float value) { faded->SetOpacity(value); }));
    fade.OnComplete(Bind(this,
                         [this, faded, hides, onComplete = std::move(onComplete)] {
                             if (hides && faded) faded->SetVisible(false);
                             isPlaying = false;
                             onComplete();
                         }))
        .OnStop(Bind(this,
                     [this, onStop = std::move(onStop)] {
                         isPlaying = false;
                         onStop();
                     }))
        .Target(*node)
        .Tags({OPACITY_TAG});
    fades.emplace_back(StartInScene(*this, fade));
}

void HideShowAction::StopNodeFades() {
    for (const Ref<Node>& node : std::vector(targetNodes)) {
        if (node) Tween::Stop(*node, OPACITY_TAG);
    }
    isPlaying = false;
}

// Only this action's own fades: another action may be fading a node that both target, and its fade must run on.
void HideShowAction::StopPlaying() {
    // The list is emptied before the first stop, so handlers that run meanwhile cannot disturb
    // this loop.
    for (const Tween::Handle& fade : std::exchange(fades, {})) fade.Stop();
    isPlaying = false;
}

}  // namespace BookPlayer::Actions
