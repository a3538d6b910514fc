#pragma once

#include "engine/scene/component.h"

namespace BookPlayer {

class Scene;

/// A component of an add-on scene shipped with the application. While enabled it is one of the player's add-ons,
/// and every scene about to be shown lets it prepare itself.
class BaseAddon : public Component {
public:
    virtual void SceneInitialize(Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace BookPlayer
