#pragma once

#include "engine/scene/component.h"

namespace BookPlayer {

class Node;
class Scene;

/// Something in a HUD or on a page that the reader opens and closes. While enabled it is listed in its scene's
/// `hudPanels`, so that the scene can close all of them at once.
class HUDPanel : public Component {
public:
    /// Every slide and fade that a panel starts carries it; scene changes wait for them.
    static constexpr const char* TWEEN_TAG = "hud-panel";

    /// Set by the button that makes the panel. The panel's scene is the node's.
    Ref<Node> node;

    /// Sets `node`, and joins its scene's list at once when the panel is already enabled.
    void Attach(Node& owner);

    virtual void Show() {}
    virtual void Hide() {}
    /// Places the panel at a share from 0 (closed) to 1 (open).
    virtual void SetProgress(float /*progress*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

    Scene* GetScene() const;

private:
    void Register();
    void Unregister();

    /// The scene whose list holds this panel, if any.
    Ref<Scene> registeredIn;
};

}  // namespace BookPlayer
