#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/raw_image.h"

namespace BookPlayer {

class Player;
class Scene;

namespace UI {

/// Reopens one popup. Its picture is a 2 x 2 atlas: the right column for hovering, the top row until the popup has
/// been passed.
class PopupButton final : public Ui::RawImage,
                          public Ui::PointerDownHandler,
                          public Ui::PointerUpHandler,
                          public Ui::PointerEnterHandler,
                          public Ui::PointerExitHandler,
                          public Ui::PointerClickHandler {
public:
    static constexpr float FAINT_ALPHA = 0.5f;

    Ref<Player> player;
    /// The popup scene that it opens.
    Ref<Scene> popup;
    bool hovered = false, pressed = false;

    bool Passed() const { return passed; }
    void SetPassed(bool value);
    /// Not reached yet on this page: shown faint, and deaf to taps.
    bool Disabled() const { return disabled; }
    void SetDisabled(bool value);

    /// Shows the quarter of the atlas and the tint that the state asks for.
    void UpdateState();

    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnPointerUp(const Ui::PointerEvent& event) override;
    void OnPointerEnter(const Ui::PointerEvent& event) override;
    void OnPointerExit(const Ui::PointerEvent& event) override;
    void OnPointerClick(const Ui::PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    bool passed = false, disabled = true;
};

}  // namespace UI
}  // namespace BookPlayer
