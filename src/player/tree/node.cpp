/*
 * Keeps a node's own visibility and opacity and pushes the combined values to the mesh components
 * beneath it. A setter writes the node's field, then one climb gathers the ancestors and one
 * descent hands the result to the subtree. `Reset` writes the fields without that push, so a scene
 * runs the static walk after resetting.
 */
#include "player/tree/node.h"

#include <algorithm>

#include "player/components/mesh_component.h"
#include "player/tree/scene.h"

namespace BookPlayer {

void Node::Reset() {
    BaseBehaviour::Reset();
    visible = data ? data.Get<bool>("visible", true) : true;
    opacity = visible ? 1.0f : 0.0f;
}

void Node::SetOpacity(float value) {
    opacity = std::clamp(value, 0.0f, 1.0f);
    UpdateVisibility();
}

void Node::SetVisible(bool value) {
    if (value == visible) return;
    visible = value;
    UpdateVisibility();
}

float Node::MeshOpacity() const {
    return meshComponent ? meshComponent->defaultOpacity : opacity;
}

void Node::SetMeshOpacity(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (meshComponent) meshComponent->SetOpacity(value);
    SetOpacity(value);
}

void Node::UpdateVisibility() {
    bool visibility = true;
    float product = 1;
    // The climb ends at the first parent that is not a `Node`. Ancestors at 0.5 and 0.8 give a
    // product of 0.4, and a node whose own opacity is 0.5 then shows at 0.2.
    for (auto* above = dynamic_cast<Node*>(parent.Get()); above; above = dynamic_cast<Node*>(above->parent.Get())) {
        visibility = visibility && above->visible;
        product *= above->opacity;
    }
    UpdateChildrenVisibility(*this, visibility, product);
}

void Node::UpdateChildrenVisibility(Node& node, bool visibility, float opacity) {
    const bool shown = visibility && node.visible;
    const float product = node.opacity * opacity;
    if (node.meshComponent) node.meshComponent->UpdateVisibility(shown, product);
    for (const auto& child : node.children) {
        if (auto* childNode = dynamic_cast<Node*>(child.Get())) UpdateChildrenVisibility(*childNode, shown, product);
    }
}

void Node::UpdateChildrenVisibility(Scene& scene) {
    for (const auto& child : scene.children) {
        if (auto* childNode = dynamic_cast<Node*>(child.Get())) UpdateChildrenVisibility(*childNode, true, 1);
    }
}

}  // namespace BookPlayer
