#pragma once

#include "engine/text/text_generator.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Ui {

/// A label. It starts white, at the top left, wrapping at its width, reading colour tags and overflowing its height.
class Text : public Graphic, public LayoutSource {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// Null stands for the default font.
    const Font* GetFont() const { return settings.font; }
    void SetFont(const Font* value) { Change(settings.font, value); }
    float FontSize() const { return settings.fontSize; }
    void SetFontSize(float value) { Change(settings.fontSize, value); }
    void SetAlignment(TextAnchor value) { Change(settings.anchor, value); }
    void SetRichText(bool value) { Change(settings.richText, value); }
    void SetWrap(bool value) { Change(settings.wrap, value); }
    /// Uses the largest size in the range at which the text fits its rectangle, in place of the font size.
    void SetBestFit(int minSize, int maxSize);
    const TextSettings& Settings() const { return settings; }

    /// The text as it is laid out now, in the object's own space.
    const TextGenerator& Generated();

    const Texture* MainTexture() const override;
    bool SnapsToPixels() const override { return true; }
    /// Prefers the width of its longest line, and the height that it needs at its present width.
    LayoutSize MeasureLayout(Axis axis) const override;
    void OnBeforeDraw(float scaleFactor) override;
    void OnRectChanged() override { Invalidate(); }

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    template <class T>
    void Change(T& setting, const T& value) {
        if (Assign(setting, value)) Invalidate();
    }
    void Invalidate();

    std::string text;
    TextSettings settings{.fontSize = 48, .richText = true};
    TextGenerator generator;
    int64_t glyphVersion = -1;
};

}  // namespace Ui
