#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/text/text_generator.h"

/// Text in the world, in its object's xy plane. It breaks at line feeds only, and its anchor lies on the object and
/// aligns the lines too. One em is `FontSize() * CharacterSize() / 10` units. It starts with the atlas's material.
class TextMesh final : public MeshRenderer {
public:
    TextMesh();

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    void SetFont(const Font* value);
    /// Null for the default font.
    const Font* GetFont() const { return settings.font; }
    float FontSize() const { return settings.fontSize; }
    void SetFontSize(float value);
    float CharacterSize() const { return characterSize; }
    void SetCharacterSize(float value);
    Color GetColor() const { return settings.color; }
    void SetColor(Color value);
    void SetAnchor(TextAnchor value);

private:
    template <class Setting, class Value>
    void Change(Setting& setting, const Value& value);
    void Rebuild();

    std::string text;
    TextSettings settings{.richText = true, .wrap = false};
    float characterSize = 1;
    TextGenerator generator;
};
