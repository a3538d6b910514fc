#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/image.h"

namespace Ui {

/// The tint of a control in each of its states.
struct ColorBlock {
    Color normal = Colors::WHITE;
    Color highlighted{0.96f, 0.96f, 0.96f};
    Color pressed{0.78f, 0.78f, 0.78f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    /// Looks the same in every state.
    static ColorBlock Plain() { return {Colors::WHITE, Colors::WHITE, Colors::WHITE, Colors::WHITE}; }
};

/// The pictures that stand in for a control's own; a state whose sprite is empty keeps that.
struct SpriteState {
    Sprite highlighted, pressed, disabled;
};

/// Base of the controls. It shows the pointer's doings on one graphic, by tint and, on an image, by sprite.
class Selectable : public Element,
                   public InteractionListener,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it responds now: it is enabled and interactable, and so is every canvas group over it.
    bool IsInteractable() const;

    /// The graphic on its own object unless another is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* value);
    /// The target graphic when that is an image.
    Image* GetImage() const { return dynamic_cast<Image*>(TargetGraphic()); }

    const ColorBlock& GetColors() const { return colors; }
    void SetColors(const ColorBlock& value);
    const SpriteState& GetSpriteState() const { return sprites; }
    void SetSpriteState(const SpriteState& value);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnInteractionChanged() override { ShowState(colors.fadeDuration); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(float fadeSeconds);
    void Show(Color tint, const Sprite& sprite, float fadeSeconds);

    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    SpriteState sprites;
    bool interactable = true, hovered = false, pressed = false;
};

}  // namespace Ui
