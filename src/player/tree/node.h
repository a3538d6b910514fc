#pragma once

#include "player/tree/base_behaviour.h"

namespace BookPlayer {

/// A visual element of a scene. Its own opacity and visibility combine down the tree: the effective visibility is the
/// AND of its own and its ancestor nodes', the effective opacity their product. Only mesh components show them.
class Node final : public BaseBehaviour {
public:
    /// The base reset, then "visible" (default true), with an opacity of 1 when visible and 0 when not.
    void Reset() override;

    float Opacity() const { return opacity; }
    /// Clamps to 0..1 and recomputes the subtree, changed or not.
    void SetOpacity(float value);
    bool Visible() const { return visible; }
    /// Recomputes the subtree only when the value changes.
    void SetVisible(bool value);
    /// The mesh component's own opacity, or the node's when it has no mesh.
    float MeshOpacity() const;
    /// Clamps, then sets the mesh component's opacity and the node's.
    void SetMeshOpacity(float value);

    /// Shows the effective values on this node's subtree, taking its ancestors into account.
    void UpdateVisibility();
    /// Shows the effective values on the subtree of `node` under an ancestry of `visibility` and `opacity`.
    static void UpdateChildrenVisibility(Node& node, bool visibility, float opacity);
    /// The same for every node of a scene.
    static void UpdateChildrenVisibility(Scene& scene);

    float opacity = 1;
    bool visible = true;
};

}  // namespace BookPlayer
