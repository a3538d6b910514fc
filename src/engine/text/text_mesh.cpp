/*
 * Keeps a mesh in step with a text and its settings. Each setter goes through `Change`, which lays
 * the text out and fills the mesh again if the value differs.
 */
#include "engine/text/text_mesh.h"

#include "engine/text/glyph_atlas.h"

namespace {

constexpr float UNITS_PER_PIXEL = 0.1f;

}  // namespace

TextMesh::TextMesh() {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    SetMesh(std::make_shared<Mesh>());
    SetMaterial(atlas.GetMaterial());
    // The mesh holds uv rectangles of the atlas, which a rebuild outdates even though no setting
    // changed.
    atlas.onRebuilt.Add(Bind(this, &TextMesh::Rebuild));
}

template <class Setting, class Value>
void TextMesh::Change(Setting& setting, const Value& value) {
    if (setting == value) return;
    setting = value;
    Rebuild();
}

void TextMesh::SetText(std::string_view value) {
    Change(text, value);
}

void TextMesh::SetFont(const Font* value) {
    Change(settings.font, value);
}

void TextMesh::SetFontSize(float value) {
    Change(settings.fontSize, value);
}

void TextMesh::SetCharacterSize(float value) {
    Change(characterSize, value);
}

void TextMesh::SetColor(Color value) {
    Change(settings.color, value);
}

void TextMesh::SetAnchor(TextAnchor value) {
    Change(settings.anchor, value);
}

void TextMesh::Rebuild() {
    generator.Generate(text, settings);
    GetMesh()->Clear();
    // The layout becomes world units here: size 14 with a character size of 1 gives an em of 1.4
    // units.
    generator.AppendTo(*GetMesh(), 0, characterSize * UNITS_PER_PIXEL);
}
