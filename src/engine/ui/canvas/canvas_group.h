#pragma once

#include "engine/ui/element.h"

namespace Ui {

/// Fades, disables or lets the pointer through everything on and under its object. Groups inside groups add up.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Whether the controls within respond.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether the graphics within take the pointer, however transparent they are.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    /// Whether every group over an object is interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha = 1;
    bool interactable = true, blocksRaycasts = true;
};

/// Told when a group over its object changes `Interactable`.
struct InteractionListener {
    virtual ~InteractionListener() = default;
    virtual void OnInteractionChanged() = 0;
};

}  // namespace Ui
