#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/text/text_generator.h"
#include "engine/ui/events/pointer_handlers.h"
#include "player/components/mesh_component.h"
#include "player/components/text/font_update_tracker.h"

namespace BookPlayer::Components {

class ScrollButtonComponent;

/// A box of plain, word-wrapped text on a node (kind "ui_text"): an optional nine-slice background, a collapsed and
/// an expanded layout with their own size, padding, font sizes and background, font-size steps, vertical scrolling
/// with inertia and a spring at both ends, and soft clipping at the edges of the text area. One mesh carries the text
/// first and 36 background vertices last; submesh 0 is the background, submesh 1 the text.
class UITextComponent final : public MeshComponent,
                              public UI::ITextTrack,
                              public Ui::BeginDragHandler,
                              public Ui::DragHandler,
                              public Ui::EndDragHandler {
public:
    /// Layout units of the record to the node's local units.
    static constexpr float UNIT = 0.041f;
    /// Text is generated at this many times its layout size at zoom 1.
    static constexpr float RENDER_SCALE = 2.05f;
    /// A record's padding counts in steps of this many layout units.
    static constexpr float PADDING_STEP = 14;
    static constexpr int BACKGROUND_VERTICES = 36;
    /// The mesh holds fewer vertices than this; longer text is cut.
    static constexpr int MAX_VERTICES = 65000;
    /// Font sizes and steps are bounded by this many layout units either way, a few times a whole page's height.
    static constexpr int MAX_FONT_SIZE = 5000;
    static constexpr const char* FADE_TAG = "fade";
    /// Clip-fade values: a hard cut at the edge, and a visible fade toward it.
    static constexpr float HARD_EDGE = 1000, SOFT_EDGE = 15;

    UITextComponent();

    void Initialize() override;
    void Reset() override;

    /// The font the box draws with; never null once initialised.
    const Font* GetFont() const override { return font; }
    void FontTextureChanged() override;

    bool IsExpanded() const { return isExpanded; }
    /// Fades out, switches the layout and fades in; nothing when `value` is the current one or the box is inactive.
    void SetIsExpanded(bool value);
    void IncreaseTextSize() { StepTextSize(+1); }
    void DecreaseTextSize() { StepTextSize(-1); }

    float Progress() const { return progress; }
    void SetProgress(float value, bool force = false);
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }
    /// Moves the text vertices up by `offset` local units from where they were built.
    void SetScrollPosition(float offset);
    void UpdateScrollVisibility();
    void UpdateClipping();
    void UpdateClippingFade();

    /// The text generator of the box, made on first use and kept.
    TextGenerator& cachedTextGenerator();

    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

    Event<> onExpand, onCompleteAnimation, onCollapse;
    Ref<ScrollButtonComponent> scrollButton, expandedScrollButton;

    std::string text;
    const Font* font = nullptr;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    float expandSpeed = 0;
    bool roundedCorners = false;
    int customFontSize = -1;
    int fontSize = 0, fontSizeMin = 0, fontSizeMax = 50, fontSizeStep = 2;
    bool hasBackground = false;
    Color32 backgroundColor = Colors::WHITE;
    Vec2 size, extents, deltaPosition;
    /// Top, right, bottom, left.
    Vec4 padding;
    std::vector<Vec3> initialVertices;
    int expandFontSize = 0, expandFontSizeMin = 0, expandFontSizeMax = 50, expandFontSizeStep = 2;
    bool hasExpandBackground = false;
    /// The log says once of a text cut at the vertex limit, not at every rebuild.
    bool cutLogged = false;
    Vec4 expandPadding;
    /// The expanded box's top-left corner from the node, y pointing down.
    Vec2 expandPosition;
    Vec2 expandSize, expandExtents, expandDeltaPosition;
    Vec3 savedPosition;
    bool isExpanded = false;
    /// In local units: the visible text area, and the bounds of the text as scrolled.
    Rect clipRect, textRect;
    /// Left, bottom, right, top.
    Vec4 clipFadeTarget, clipFadeCurrent;
    float minValue = 0, maxValue = 10;
    bool scrolling = false;
    Vec3 pressPosition;
    float pressProgress = 0, prevProgress = 0, speed = 0;
    float progress = 0;
    bool isActive = false;

protected:
    void CreateMesh() override;
    void CreateCollider() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    /// What differs between the two layouts.
    struct Layout {
        Vec2 size, extents, delta;
        int fontSize, fontSizeMin, fontSizeMax, fontSizeStep;
        bool background;
    };
    Layout Current() const;
    /// The expanded layout's offset from the node, in local units: (x, -y) of its centre.
    Vec2 ExpandedOffset() const;
    void ReadFontSizes();
    int ReadFontSize(const char* key, int otherwise) const;
    void FindFont(std::string_view name);
    float RenderScale() const;
    /// Lays the text out, unless nothing changed since the last time.
    void GenerateText(const TextSettings& settings);
    /// Returns the vertical extent (top, bottom) of the text.
    Vec2 AppendTextVertices(Mesh& target, float scale, Vec2 delta);
    void AppendBackground(Mesh& target, Vec2 layoutSize, bool drawn);
    void PlaceCollider(Vec2 center, Vec2 boxSize);
    void MakeMaterials();
    void StepTextSize(int direction);
    void SwitchLayout(bool expanded);
    void FadeIn();
    void FinishFadeIn();
    void ApplyChildRule();
    void StopFade();
    /// The pointer in the local space of the box's parent, through the scene's camera.
    std::optional<Vec3> PointerInParent(Vec2 screen) const;
    /// Puts the scroll handles at the displayed fraction `d`.
    void MoveHandles(float d);
    void Spring();
    void EaseClipFade();

    std::optional<TextGenerator> mTextCache;
    /// What the cached layout was made from; empty when it must be made afresh.
    std::optional<std::pair<std::string, TextSettings>> generated;
    bool tracked = false;
};

}  // namespace BookPlayer::Components
