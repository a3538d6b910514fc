#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/raycaster.h"
#include "engine/ui/graphics/graphic.h"

namespace Ui {

/// Finds the top graphic of a canvas under the pointer. Every canvas adds one to its own object.
class CanvasRaycaster final : public Raycaster {
public:
    explicit CanvasRaycaster(Canvas& canvas) : canvas(canvas) {}

    Camera* EventCamera() override { return canvas ? canvas->GetCamera() : nullptr; }

    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override {
        if (const Graphic* graphic = canvas ? canvas->GraphicAt(event.position) : nullptr) {
            results.push_back({.object = graphic->Object(), .sortingOrder = canvas->SortingOrder()});
        }
    }

private:
    Ref<Canvas> canvas;
};

}  // namespace Ui
