#include "engine/ui/graphics/text.h"

#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas/canvases.h"

namespace Ui {

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Invalidate();
}

void Text::SetBestFit(int minSize, int maxSize) {
    Change(settings.bestFit, true);
    Change(settings.minSize, minSize);
    Change(settings.maxSize, maxSize);
}

const TextGenerator& Text::Generated() {
    GetMesh();
    return generator;
}

const Texture* Text::MainTexture() const {
    return Service<GlyphAtlas>().GetTexture().get();
}

// Rounded up, so that a rectangle of just this width never wraps the last word.
LayoutSize Text::MeasureLayout(Axis axis) const {
    TextSettings measured = settings;
    measured.extents = GetRect().Size();
    measured.wrap = settings.wrap && axis == VERTICAL;
    if (settings.bestFit) measured.fontSize = settings.maxSize;
    return {.preferred = std::ceil(TextGenerator::Measure(text, measured)[axis])};
}

void Text::OnBeforeDraw(float scaleFactor) {
    if (Assign(settings.scaleFactor, scaleFactor) || glyphVersion != Service<Canvases>().GlyphVersion()) {
        SetVerticesDirty();
    }
}

void Text::OnPopulateMesh(Mesh& mesh) {
    settings.color = GetColor();
    settings.extents = GetRect().Size();
    settings.pivot = GetRectTransform().Pivot();
    generator.Generate(text, settings);
    glyphVersion = Service<Canvases>().GlyphVersion();
    generator.AppendTo(mesh);
}

void Text::Invalidate() {
    SetVerticesDirty();
    MarkLayoutDirty(Object());
}

}  // namespace Ui
