#include "engine/ui/canvas/canvases.h"

#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Ui {
namespace {

/// Bounds the work of a frame whose text would not fit even the largest glyph atlas.
constexpr int MAX_MESH_PASSES = 4;

}  // namespace

Canvases::Canvases() {
    Service<FrameEvents>().onLayout.Add(Bind(this, &Canvases::PrepareFrame));
    Service<GlyphAtlas>().onRebuilt.Add(Bind(this, [this] { ++glyphVersion; }));
}

void Canvases::UpdateLayouts() {
    for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->FitToScreen();
    Service<LayoutQueue>().Flush();
}

const Material* Canvases::DefaultMaterial() {
    if (!defaultMaterial) defaultMaterial = Material::Create("Engine/UI");
    return defaultMaterial.get();
}

// A text that makes the atlas begin again spoils the texts before it, which the next pass mends.
void Canvases::PrepareFrame() {
    UpdateLayouts();
    for (int pass = 0; pass < MAX_MESH_PASSES; ++pass) {
        const int64_t before = glyphVersion;
        for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->Prepare();
        if (glyphVersion == before) break;
    }
}

}  // namespace Ui
