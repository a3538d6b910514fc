#pragma once

#include <memory>
#include <string>

#include "player/actions/base_action.h"

namespace Ui {
struct PointerEvent;
}

namespace BookPlayer::Components {
class MeshComponent;
}

namespace BookPlayer::Actions {

/// Opens "url" through the store seam each time its "object" node is tapped, and fires "Start" and "Complete"
/// then. The store decides how the address opens; "rate://us" asks it to rate the application.
class OpenURL final : public BaseAction {
public:
    void Initialize() override;
    /// Arms the node; arming fires nothing, and the link stays armed after a tap.
    void Start() override;
    void StopPlaying() override;

    void TapEvent(const Ui::PointerEvent& eventData);
    void Tap(Node& node);

    std::string url;
    bool eventAssigned = false;
};

/// A colouring-book shape: a tap paints the tapped target (or, with "fillAll", every target) in the colour chosen
/// last, the new colour spreading over the old one in a quarter of a second.
class SetColorAction final : public BaseAction {
public:
    static constexpr const char* SHADER = "BookPlayer/Coloring";
    static constexpr const char* TEXTURE = "Textures/coloring_animation2";
    static constexpr float SPREAD_TIME = 0.25f;

    void Initialize() override;
    /// Gives every target's own materials the colouring shader, white.
    void Awake() override;
    void Start() override;
    void Stop() override;
    void StopPlaying() override { RemoveEvent(); }

    void RemoveEvent();
    void TapEvent(const Ui::PointerEvent& eventData);
    void Tap(Node& node);
    /// Repaints `mesh` from its present colour to the chosen one.
    static void ChangeMeshColor(Components::MeshComponent& mesh);

    bool fillAll = false;
    bool eventAssigned = false;
};

}  // namespace BookPlayer::Actions
