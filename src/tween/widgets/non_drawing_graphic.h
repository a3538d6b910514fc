#pragma once

#include "engine/ui/graphics/graphic.h"

/// Takes the pointer on its rectangle and draws nothing.
class NonDrawingGraphic final : public Ui::Graphic {
    void OnPopulateMesh(Mesh&) override {}
};
