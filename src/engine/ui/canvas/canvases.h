#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace Ui {

class Canvas;

/// Brings the whole interface up to date before each frame is drawn: `Service<Ui::Canvases>()`.
class Canvases : public Tracked {
public:
    Canvases();

    /// Fits the canvases and rebuilds the dirty layouts now, for code that is about to measure something.
    void UpdateLayouts();

    /// The enabled canvases, in the order they were enabled.
    const std::vector<Canvas*>& All() const { return canvases; }
    /// The material of every graphic that has none of its own.
    const Material* DefaultMaterial();
    /// How many meshes have been filled so far.
    int64_t MeshRebuilds() const { return meshRebuilds; }
    /// Changes when the glyph atlas begins again, which spoils every text's mesh.
    int64_t GlyphVersion() const { return glyphVersion; }

    /// An element has come, gone or changed places.
    void MarkStructureChanged() { ++structureVersion; }

    /// What comes before each frame's draw: the layouts, then the meshes of what changed. For code that draws the
    /// interface outside a frame's draw.
    void PrepareFrame();

private:
    friend class Canvas;
    friend class Graphic;

    std::vector<Canvas*> canvases;
    MaterialPtr defaultMaterial;
    int64_t structureVersion = 0, meshRebuilds = 0, glyphVersion = 0;
};

}  // namespace Ui
