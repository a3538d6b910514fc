#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "player/components/panels/hud_panel.h"

namespace BookPlayer::Misc {

/// Shows and hides the child nodes of its node on a tap: they fade, and with `MoveFromCenter` also glide out from
/// the panel's middle to their authored places.
class PanelToggle final : public HUDPanel, public Ui::PointerClickHandler {
public:
    enum class Type { Fade = 0, MoveFromCenter = 1 };

    static constexpr float MOVE_TIME = 0.25f, FADE_TIME = 0.1f;

    Type type = Type::Fade;

    bool Visible() const { return visible; }
    void SetVisible(bool value);

    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }
    void SetProgress(float progress) override { SetVisible(progress >= 0.5f); }

    void OnPointerClick(const Ui::PointerEvent& /*event*/) override { SetVisible(!visible); }

protected:
    void OnEnable() override;

private:
    void MoveChildren(bool show);
    void FadeChildren(bool show);

    bool visible = false;
};

}  // namespace BookPlayer::Misc
