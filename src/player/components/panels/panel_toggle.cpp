/*
 * Shows or hides child nodes by tweening their opacity and, for one type, their position as well.
 * SetVisible records the new state before it starts the tweens, so `visible` tells where the
 * children are heading, not how they look at that moment. OnEnable puts them at the hidden end.
 */
#include "player/components/panels/panel_toggle.h"

#include <algorithm>

#include "player/components/mesh_component.h"
#include "player/tree/node.h"
#include "tween/tween.h"

namespace BookPlayer::Misc {
namespace {

/// The child nodes of `node`, in order.
std::vector<Node*> ChildNodes(const Node& node) {
    std::vector<Node*> nodes;
    for (const Ref<BaseBehaviour>& child : node.children) {
        if (auto* childNode = dynamic_cast<Node*>(child.Get())) nodes.push_back(childNode);
    }
    return nodes;
}

void SetOpacities(const std::vector<Ref<Node>>& nodes, float opacity) {
    for (const Ref<Node>& each : nodes) {
        if (each) each->SetOpacity(opacity);
    }
}

}  // namespace

void PanelToggle::OnEnable() {
    HUDPanel::OnEnable();
    // The children are hidden at once, without a tween, whatever `visible` held before.
    visible = false;
    if (!node) return;
    for (Node* child : ChildNodes(*node)) {
        if (type == Type::MoveFromCenter) child->Object().SetLocalPosition({});
        child->SetOpacity(0);
    }
}

void PanelToggle::SetVisible(bool value) {
    // Repeated requests, such as SetProgress(0.6) and then SetProgress(0.7), must not restart the
    // tweens.
    if (value == visible) return;
    visible = value;
    if (!node || node->children.empty()) return;
    if (type == Type::MoveFromCenter) MoveChildren(visible);
    FadeChildren(visible);
}

void PanelToggle::MoveChildren(bool show) {
    for (Node* child : ChildNodes(*node)) {
        const Vec3 target = show ? child->data.Get<Vec3>("position", Vec3()) : Vec3();
        Tween::Move(child->Object(), MOVE_TIME).To(target).Local().Tags({TWEEN_TAG}).Start();
    }
}

// The children fade together, from where the first drawn one stands.
void PanelToggle::FadeChildren(bool show) {
    const std::vector<Node*> children = ChildNodes(*node);
    // The fade starts at the opacity read from this child, so a reversal at 0.4 goes back from 0.4
    // without a jump. A child without a mesh is not used as the gauge.
    const auto drawn = std::ranges::find_if(children, [](const Node* child) { return child->meshComponent; });
    if (drawn == children.end()) return;
    std::vector<Ref<Node>> targets(children.begin(), children.end());
    Tween::Stop(this);
    Tween::Value(FADE_TIME)
        .From((*drawn)->Opacity())
        .To(show ? 1 : 0)
        .OnUpdate(Bind(this, [targets = std::move(targets)](float opacity) { SetOpacities(targets, opacity); }))
        .Tags({TWEEN_TAG})
        .Start(this);
}

}  // namespace BookPlayer::Misc
