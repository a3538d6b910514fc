/*
 * Turns a pointer click into `onClick`, which stays silent while the control is not interactable.
 */
#pragma once

#include "engine/ui/controls/selectable.h"

namespace Ui {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick();
    }
};

}  // namespace Ui
