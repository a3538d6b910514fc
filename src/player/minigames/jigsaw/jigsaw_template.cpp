/*
 * Builds the jigsaw's object tree in code and stores the parts that the board component works with
 * in its fields. Under one scaled area lie three layers, added from back to front: the guide
 * picture, the panel with its scrolling row, and the layer for pieces outside the panel. Each has
 * its own canvas, so that its sorting order can be set apart from the others.
 */
#include "player/minigames/jigsaw/jigsaw_template.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "player/minigames/board_scaler.h"
#include "player/minigames/jigsaw/around_layout.h"
#include "player/minigames/jigsaw/jigsaw.h"

namespace BookPlayer::Popups::Jigsaw {
namespace {

/// The tray under the waiting pieces: a light cream, so that pieces of any picture stand out on it.
constexpr Color TRAY = Color(1.0f, 0.97f, 0.88f, 0.55f);
/// The middle of the panel in the play area, just under the picture.
constexpr float PANEL_Y = -421;
// With cells of 160, nine pieces need 9 * 160 + 8 * 12 + 2 * 20 = 1576 units and fit the panel's
// 1694; ten need 1748 and have to scroll.
constexpr float PANEL_SPACING = 12, PANEL_INSET = 20;

Ui::RectTransform& AddLayer(SceneObject& parent, std::string name, Vec2 size) {
    Ui::RectTransform& rect = Ui::AddRect(parent, std::move(name)).Place({0.5f, 0.5f}, {0, 0}, size);
    rect.Object().SetLayer(parent.Layer());
    return rect;
}

Ui::RectTransform& AddPanel(Jigsaw& game, SceneObject& area) {
    Ui::RectTransform& panel = AddLayer(area, "Panel", {Jigsaw::PANEL_WIDTH, Jigsaw::PANEL_HEIGHT});
    panel.SetAnchoredPosition({0, PANEL_Y});
    SceneObject& object = panel.Object();
    game.panelCanvas = object.AddComponent<Ui::Canvas>();
    // Clips the row to the panel, which is why a piece must change its parent before it can be
    // seen over the picture.
    object.AddComponent<Ui::RectMask>();
    object.AddComponent<Ui::Image>().SetColor(TRAY);

    Ui::RectTransform& content = Ui::AddRect(object, "Content");
    content.Object().SetLayer(object.Layer());
    // Pinned to the panel's top left corner, so the row grows to the right as its width changes.
    content.SetPivot({0, 1}).SetAnchors({0, 1}, {1, 1}).SetSizeDelta({0, Jigsaw::PANEL_HEIGHT});
    content.SetAnchoredPosition({0, 0});
    auto& row = content.Object().AddComponent<AnimatedHorizontalLayoutGroup>();
    row.SetSpacing(PANEL_SPACING);
    row.SetPadding({PANEL_INSET, PANEL_INSET, 0, 0});
    row.SetChildAlignment(TextAnchor::MiddleLeft);
    // Without forced expansion a short row stays together at the left instead of spreading over
    // the panel.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    content.Object().AddComponent<Ui::ContentSizeFitter>(Ui::ContentSizeFitter::Fit::PreferredSize);

    auto& scroll = object.AddComponent<CustomScrollRect>();
    scroll.content = content;
    // Upward movement is left to the pieces, which take it as being lifted out.
    scroll.vertical = false;
    game.panelContent = content;
    game.panelScrollRect = scroll;
    game.panelHorizontalLayout = row;
    return panel;
}

}  // namespace

void BuildJigsaw(SceneObject& object) {
    Ui::RectOf(object).Stretch();
    auto& game = object.AddComponent<Jigsaw>();
    game.shader = Shader::Find(PIECE_SHADER);
    game.defaultImageShader = Shader::Find(GUIDE_SHADER);
    game.whiteImageShader = Shader::Find(WHITE_GUIDE_SHADER);

    Ui::RectTransform& area = AddLayer(object, "Board", {1, 1});
    game.jigsawCanvas = area.Object().AddComponent<Ui::Canvas>();
    object.AddComponent<BoardScaler>().SetContent(area, AroundLayout::PICTURE);

    Ui::RectTransform& guide = AddLayer(area.Object(), "Guide", AroundLayout::PICTURE);
    game.imageCanvas = guide.Object().AddComponent<Ui::Canvas>();
    auto& picture = guide.Object().AddComponent<Ui::RawImage>();
    // The guide lies under the whole play area's middle and must not catch pointer events itself.
    picture.SetRaycastTarget(false);
    game.image = picture;

    AddPanel(game, area.Object());

    Ui::RectTransform& pieces = AddLayer(area.Object(), "Pieces", AroundLayout::PICTURE);
    game.boardCanvas = pieces.Object().AddComponent<Ui::Canvas>();
    game.board = pieces;
}

}  // namespace BookPlayer::Popups::Jigsaw
