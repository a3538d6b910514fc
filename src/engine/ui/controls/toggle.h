#pragma once

#include "engine/ui/controls/selectable.h"

namespace Ui {

/// A check box.
class Toggle : public Selectable, public PointerClickHandler {
public:
    /// Raised by every change, the program's too.
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetIsOn(bool value);
    /// The graphic that shows while it is on.
    void SetCheckMark(Graphic* value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowCheckMark(float fadeSeconds);

    Ref<Graphic> checkMark;
    bool on = false;
};

}  // namespace Ui
