/*
 * Builds the mesh, collider placement and materials of a text box from whichever layout is
 * current. CreateMesh drives the rest: text is laid out at a scale that follows the camera's zoom,
 * brought back to local units as quads, and followed by a three-by-three background grid. The
 * height measured while placing the quads gives the scroll range, which must be set before the
 * progress is reapplied and the scroll bars are refreshed.
 */
#include <limits>
#include <utility>

#include "engine/collision/box_collider.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/packaged_art.h"
#include "engine/text/glyph_atlas.h"
#include "player/components/camera_component.h"
#include "player/components/text/ui_text_component.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"

// The box's one mesh: the text's quads first, then always 36 background vertices, so that scrolling can move every
// vertex but the last 36 without knowing whether a background is drawn.

namespace BookPlayer::Components {
namespace {

constexpr float LINE_SPACING = 1.2f;
/// The background reaches this far beyond the box on every side, in layout units, doubled.
constexpr float BACKGROUND_MARGIN = 71;
/// A corner cell of the background, in the same doubled units: a quarter of the texture.
constexpr float CORNER = 137;
// (65000 - 36 - 1) / 4 gives 16240 quads, so 64996 vertices at most; without the -1 it would be
// 16241 and reach 65000, which the limit excludes.
constexpr int MAX_QUADS = (UITextComponent::MAX_VERTICES - UITextComponent::BACKGROUND_VERTICES - 1) / 4;
// Starting values for the measured extent: with no quads, top minus bottom stays hugely negative
// and the scroll range comes out as 0.
constexpr float LOWEST = std::numeric_limits<int>::min(), HIGHEST = -LOWEST;

}  // namespace

// A smaller zoom gives a larger scale: 2.05 at zoom 1, 4.1 at zoom 0.5. A missing camera or a zoom
// of 0 or less falls back to the plain scale, which also avoids dividing by zero.
float UITextComponent::RenderScale() const {
    const Scene* scene = GetScene();
    const CameraComponent* camera = scene ? scene->sceneCamera.Get() : nullptr;
    return camera && camera->Zoom() > 0 ? RENDER_SCALE / camera->Zoom() : RENDER_SCALE;
}

void UITextComponent::CreateMesh() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    const Layout layout = Current();
    const float s = RenderScale();
    const int n = customFontSize >= 1 ? customFontSize : layout.fontSize;
    // Stored so that StepTextSize steps from the size on show; SwitchLayout sets it back to -1 to
    // take the new layout's own size.
    customFontSize = n;
    TextSettings settings{.font = font,
                          .fontSize = static_cast<float>(RoundToInt(s * n)),
                          .color = Color(MeshColor()),
                          .lineSpacing = LINE_SPACING,
                          .extents = layout.extents * s,
                          .anchor = textAnchor,
                          .alignByGeometry = true,
                          .wrap = true};
    settings.minSize = settings.maxSize = RoundToInt(s * n);
    GenerateText(settings);

    mesh->Clear();
    mesh->SetSubmeshCount(2);
    const Vec2 extent = AppendTextVertices(*mesh, s, layout.delta);
    AppendBackground(*mesh, layout.size, layout.background);
    if (isExpanded) {
        const Vec2 o = ExpandedOffset() * UNIT;
        // Moves text and background alike, before the positions are copied to initialVertices, so
        // scrolling starts from the shifted places.
        for (Vertex& vertex : mesh->EditVertices()) vertex.position += Vec3(o, 0);
        PlaceCollider(o, expandSize * UNIT);
    } else {
        PlaceCollider({}, (layout.size + BACKGROUND_MARGIN) * UNIT);
    }
    if (materials.empty()) MakeMaterials();

    colors.clear();
    initialVertices.clear();
    for (const Vertex& vertex : mesh->Vertices()) {
        colors.push_back(vertex.color);
        initialVertices.push_back(vertex.position);
    }
    minValue = 0;
    // The part of the text taller than its area: 6 local units of text in an area of 100 layout
    // units (4.1) leave 1.9 to scroll.
    maxValue = std::max(extent.x - extent.y - layout.extents.y * UNIT, 0.0f);
    // An exact 0 matters, because UpdateScrollVisibility hides the bar only when both limits are
    // equal.
    if (maxValue < 0.001f) maxValue = 0;
    // Forced, since the rebuilt vertices are back at their unscrolled places although the progress
    // has not changed.
    SetProgress(progress, true);
    UpdateScrollVisibility();
}

void UITextComponent::GenerateText(const TextSettings& settings) {
    // The settings include the scaled size, so a new zoom can call for a new layout;
    // FontTextureChanged and OnEnable empty the cache to force one.
    if (generated && generated->first == text && generated->second == settings) return;
    cachedTextGenerator().Generate(text, settings);
    generated.emplace(text, settings);
}

Vec2 UITextComponent::AppendTextVertices(Mesh& target, float scale, Vec2 delta) {
    std::span<const GlyphQuad> quads = cachedTextGenerator().Quads();
    if (quads.size() > static_cast<size_t>(MAX_QUADS)) {
        if (!std::exchange(cutLogged, true))
            Log::Warning("The text at {} needs {} letters, more than a text box holds; it stops after {}",
                         node ? node->Path() : Object().Name(), quads.size(), MAX_QUADS);
        quads = quads.first(MAX_QUADS);
    }
    float top = LOWEST, bottom = HIGHEST;
    // Converts and measures at once: at scale 2.05 a point at x = 205 becomes 100 layout units,
    // then 4.1 local ones if delta is 0.
    auto place = [&](Vec2 point) {
        const Vec3 position = Vec3(point / scale + delta, 0) * UNIT;
        if (position.y > top) top = position.y + 0.001f;
        if (position.y < bottom) bottom = position.y - 0.001f;
        return position;
    };
    for (const GlyphQuad& quad : quads) {
        const Rect& r = quad.rect;
        const Rect& uv = quad.uv;
        // In the order the glyphs' vertices always came: top left, top right, bottom right, bottom left.
        const Vertex corners[4] = {
            {place({r.x, r.y + r.height}), quad.color, {uv.x, uv.y + uv.height}},
            {place({r.x + r.width, r.y + r.height}), quad.color, {uv.x + uv.width, uv.y + uv.height}},
            {place({r.x + r.width, r.y}), quad.color, {uv.x + uv.width, uv.y}},
            {place({r.x, r.y}), quad.color, {uv.x, uv.y}},
        };
        const int first = target.VertexCount();
        for (const Vertex& corner : corners) target.AddVertex(corner);
        target.AddTriangle(first, first + 1, first + 2, 1);
        target.AddTriangle(first + 2, first + 3, first, 1);
    }
    return {top, bottom};
}

void UITextComponent::AppendBackground(Mesh& target, Vec2 layoutSize, bool drawn) {
    const float w = layoutSize.x + BACKGROUND_MARGIN, h = layoutSize.y + BACKGROUND_MARGIN;
    const float xs[4] = {-w, CORNER - w, w - CORNER, w}, ys[4] = {-h, CORNER - h, h - CORNER, h};
    // The repeated 0.5 makes the middle cells sample only the texture's centre lines, so they
    // stretch with the box while the corners keep their size.
    constexpr float EDGES[4] = {0, 0.5f, 0.5f, 1};
    // The background fades with the text: it takes the mesh's current alpha.
    const Color32 tint{backgroundColor.r, backgroundColor.g, backgroundColor.b, MeshColor().a};
    const int b = target.VertexCount();
    auto corner = [&](int c, int r) {
        return Vertex{
            .position = Vec3(xs[c], ys[r], 0) * UNIT / 2.0f, .color = tint, .uv0 = {EDGES[c], EDGES[r]}, .normal = {}};
    };
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            for (const Vertex& vertex : {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)}) {
                target.AddVertex(vertex);
            }
        }
    }
    if (!drawn) return;
    for (int k = 0; k < 9; ++k) {
        const int q = b + 4 * k;
        // Wound clockwise like the text's triangles, though these corners start at the bottom
        // left.
        target.AddTriangle(q + 1, q, q + 2, 0);
        target.AddTriangle(q + 2, q, q + 3, 0);
    }
}

void UITextComponent::PlaceCollider(Vec2 center, Vec2 boxSize) {
    auto* box = dynamic_cast<BoxCollider*>(meshCollider.Get());
    // Reset adds the box collider; a mesh built before that has nothing to place.
    if (!box) return;
    box->SetCenter(Vec3(center, 0));
    box->SetSize({boxSize, 0.01f});
}

void UITextComponent::MakeMaterials() {
    const MaterialPtr background = Material::Create("BookPlayer/" + ForScene("Default"));
    if (roundedCorners) {
        const bool shadow = data.Get<bool>("shadow");
        background->SetMainTexture(
            PackagedTexture(shadow ? "Textures/ui_text_background_shadow" : "Textures/ui_text_background"));
    }
    const MaterialPtr glyphs = Material::Create("BookPlayer/" + ForScene("Font"));
    glyphs->SetMainTexture(Service<GlyphAtlas>().GetTexture());
    // The order must match the submeshes, and OnEnable sets the clip fade on materials[1].
    materials = {background, glyphs};
}

}  // namespace BookPlayer::Components
