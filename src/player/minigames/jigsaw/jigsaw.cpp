/*
 * Builds a jigsaw from a piece table, lays it out and reports the win. Create clears the old
 * puzzle, shows the guide picture, checks the records, fills the rules and makes a Piece for each
 * record, waiting either in a scrolling panel under the picture or around it. `placeAround`
 * decides between the two and is read by most of the later steps. CheckCompletion asks the rules
 * whether the puzzle is solved and runs the callback, and disabling the board clears it all.
 */
#include "player/minigames/jigsaw/jigsaw.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/layout_element.h"
#include "foundation/values/data_error.h"
#include "player/minigames/board_scaler.h"
#include "player/minigames/jigsaw/around_layout.h"
#include "player/minigames/jigsaw/piece.h"

namespace BookPlayer::Popups::Jigsaw {
namespace {

/// The play area in panel mode: the picture, and the panel under it.
constexpr Vec2 PANEL_MODE_AREA{1720, 1090};
/// Room left around the pieces that lie around the picture.
constexpr float AROUND_MARGIN = 20;

}  // namespace

void Jigsaw::Create(const Table& settings, TexturePtr picture, const Table& data,
                    const std::vector<MaterialPtr>& materials, Callback<> complete) {
    // Has to come before StartPanelSizing: Clear stops this object's tweens, which would include
    // the delay that ends the sizing.
    Clear();
    // A board built again while it shows gets no enable, and would keep the last puzzle's panel.
    if (ActiveAndEnabled()) StartPanelSizing();
    if (panelHorizontalLayout) panelHorizontalLayout->animate = false;
    // Read before the guide, the fitting and the pieces, which all depend on it.
    placeAround = settings.Get<bool>("place_around", false);
    ShowGuide(settings, std::move(picture));
    const float padding = settings.GetFloat("padding", 0);
    if (panelScrollRect) panelScrollRect->Object().SetActive(!placeAround);
    FitBoard(padding);

    const std::vector<PieceRecord> records = ReadPieces(data);
    for (const PieceRecord& record : records) {
        // Every record is checked before the first piece is made, so the loop below can index
        // `materials` directly. Two materials allow atlas 0 and 1.
        if (record.atlas < 0 || static_cast<std::size_t>(record.atlas) >= materials.size()) {
            throw DataError(
                fmt::format("a jigsaw piece is drawn from atlas {}, of {}", record.atlas, materials.size()));
        }
    }
    std::vector<IntVec2> places;
    places.reserve(records.size());
    for (const PieceRecord& record : records) places.emplace_back(record.x, record.y);
    rules.Create(places, !placeAround);
    onComplete = std::move(complete);
    pieces.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        pieces.emplace_back(
            AddPiece(records[i], materials[static_cast<std::size_t>(records[i].atlas)], static_cast<int>(i)));
    }
    ShufflePieceObjects();
    if (placeAround) LayAround(padding);
}

void Jigsaw::ShowGuide(const Table& settings, TexturePtr picture) {
    if (!image) return;
    image->SetTexture(std::move(picture));
    const bool white = settings.Get("background_mode", "") == "white";
    const Shader* guide = white ? whiteImageShader : defaultImageShader;
    // The material is kept from puzzle to puzzle and made anew only when the mode asks for another
    // shader.
    if (guide && (!guideMaterial || &guideMaterial->GetShader() != guide))
        guideMaterial = std::make_shared<Material>(*guide);
    image->SetMaterial(guide ? guideMaterial : nullptr);
    image->SetColor(Colors::WHITE.WithAlpha(settings.GetFloat("background_opacity", DEFAULT_GUIDE_OPACITY)));

    // Picture and board get the same position, so that places on the board stay over the picture.
    // Around the picture it is the origin, on which AroundLayout centres its positions.
    const Vec3 at{0, placeAround ? 0 : PANEL_MODE_IMAGE_Y, 0};
    image->Object().SetLocalPosition(at);
    if (board) board->Object().SetLocalPosition(at);
}

// The play area fills the popup window: with the panel under the picture, or with the pieces around it.
void Jigsaw::FitBoard(float padding) {
    auto* scaler = Object().GetComponent<BoardScaler>();
    if (!scaler || !jigsawCanvas) return;
    Vec2 area = PANEL_MODE_AREA;
    if (placeAround) {
        // Create calls this while `pieces` is still empty, and the layout then sizes for a single
        // piece; LayAround calls again with the real count. For 40 pieces without padding, step
        // and size are 3584 / 40 = 89.6 and the offset 44.8, so the area is 1024 + 2 * (44.8 +
        // 44.8 + 20) = 1243.2 wide and 987.2 high.
        const AroundLayout layout(static_cast<int>(pieces.size()), padding);
        area = AroundLayout::PICTURE + 2.0f * (layout.offset + layout.size * 0.5f + AROUND_MARGIN);
    }
    scaler->SetContent(Ui::RectOf(jigsawCanvas->Object()), area);
}

Piece& Jigsaw::AddPiece(const PieceRecord& record, const MaterialPtr& material, int index) {
    SceneObject& parent = placeAround || !panelContent ? board->Object() : panelContent->Object();
    SceneObject& object = parent.AddChild("Piece");
    object.SetLayer(parent.Layer());
    Ui::RectOf(object);
    object.SetLocalPosition({});
    Piece& piece = object.AddComponent<Piece>();
    piece.SetMaterial(material);
    piece.jigsaw = this;
    // The piece's row in the table and in the rules' places. It must come from here, since
    // LayAround shuffles `pieces` itself.
    piece.index = index;
    piece.x = record.x;
    piece.y = record.y;
    piece.uv0 = record.uv0;
    piece.width = record.width;
    piece.height = record.height;
    piece.vertices = record.vertices;
    piece.uv1 = record.uv1;
    piece.opaqueData = record.opaqueData;
    object.AddComponent<Ui::LayoutElement>().SetMinSize(Vec2(PANEL_CELL));
    object.SetLocalScale({1, 1, 1});
    if (placeAround) piece.SetOnPanel(false);
    return piece;
}

// The pieces come in any order, whatever the piece table's.
void Jigsaw::ShufflePieceObjects() {
    std::vector<SceneObject*> objects;
    objects.reserve(pieces.size());
    for (const Ref<Piece>& piece : pieces) objects.push_back(&piece->Object());
    Random::Shuffle(objects);
    // Slots are filled from 0 upward, so a later move does not disturb the objects already placed.
    // Only the order of the objects changes, not that of `pieces`.
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetSiblingIndex(static_cast<int>(i));
}

void Jigsaw::LayAround(float padding) {
    Random::Shuffle(pieces);
    const AroundLayout layout(static_cast<int>(pieces.size()), padding);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Piece& piece = *pieces[k];
        piece.Object().SetName(std::to_string(k));
        piece.GetRectTransform().SetSize(Vec2(layout.size));
        // The shuffled list meets the ordered walk round the edge here, which is what scatters the
        // pieces.
        piece.Object().SetLocalPosition(Vec3(layout.positions[k], 0));
    }
    FitBoard(padding);
}

// After Clear there is no callback, so a call then does nothing, whatever the rules answer.
void Jigsaw::CheckCompletion() {
    // Two pieces may land at once after the last was let go; the puzzle is won only once.
    if (rules.Solved() && onComplete) Take(onComplete)();
}

void Jigsaw::SetSortingOrder(int sortingOrder) {
    if (jigsawCanvas) jigsawCanvas->SetSortingOrder(sortingOrder);
}

void Jigsaw::SetGuideSortingOrder(int sortingOrder) {
    if (imageCanvas) imageCanvas->SetSortingOrder(sortingOrder);
}

// A piece lifted out of the panel passes over it.
void Jigsaw::SetPiecesSortingOrder(int sortingOrder) {
    if (panelCanvas) panelCanvas->SetSortingOrder(sortingOrder);
    if (boardCanvas) boardCanvas->SetSortingOrder(sortingOrder + 1);
}

void Jigsaw::CatchUpPanel() {
    if (!panelScrollRect || !panelContent || placeAround) return;
    const float view = panelScrollRect->GetRect().Size().x;
    const float scrolled = -panelContent->AnchoredPosition().x;
    // The empty room right of the row's end. With a view of 1000, a row of 1200 and 400 scrolled,
    // it is 1000 - (1200 - 400) = 200, and the row moves by 200. With a row of 900 and 100
    // scrolled it is also 200, but the move stops at 100, the start of the row.
    const float gap = view - (panelContent->Size().x - scrolled);
    if (gap > 0 && scrolled > 0) panelScrollRect->AddScroll(std::min(gap, scrolled), 0);
}

void Jigsaw::OnEnable() {
    StartPanelSizing();
}

// Opens a limited time in which OnLateUpdate may narrow the panel. It starts from full width each
// time, since the last puzzle may have left it narrower.
void Jigsaw::StartPanelSizing() {
    if (panelScrollRect && panelContent) {
        panelScrollRect->GetRectTransform().SetSize(Ui::HORIZONTAL, PANEL_WIDTH);
        panelContent->SetSizeDelta({0, PANEL_HEIGHT});
        panelScrollRect->SetHorizontalNormalizedPosition(0);
    }
    sizeUpdated = false;
    // Once this has run, a row that shortens as pieces leave no longer narrows the panel.
    Tween::Delay(PANEL_SIZING_TIME, Bind(this, [this] { sizeUpdated = true; })).Start(this);
}

// A short row gets a narrower panel, once its pieces have been laid out.
void Jigsaw::OnLateUpdate() {
    if (sizeUpdated || !panelScrollRect || !panelContent) return;
    // How much wider the row is than the panel, negative for a short row: -300 takes 300 off the
    // panel's width, while a shortfall within PANEL_SLACK is left alone.
    const float spare = panelContent->SizeDelta().x;
    if (spare >= -PANEL_SLACK) return;
    Ui::RectTransform& panel = panelScrollRect->GetRectTransform();
    panel.SetSize(Ui::HORIZONTAL, panel.SizeDelta().x + spare);
    sizeUpdated = true;
}

// Hiding the board discards the puzzle, so it has to be built again with Create.
void Jigsaw::OnDisable() {
    Clear();
}

void Jigsaw::Clear() {
    Tween::Stop(this);
    // Pieces may lie under either parent, so both are emptied.
    for (const Ref<Ui::RectTransform>& holder : {board, panelContent}) {
        if (!holder) continue;
        // The loop below counts on Destroy taking the child off its parent at once.
        SceneObject& object = holder->Object();
        while (object.ChildCount() > 0) object.Child(object.ChildCount() - 1).Destroy();
    }
    pieces.clear();
    rules.Create({}, !placeAround);
    onComplete = nullptr;
}

}  // namespace BookPlayer::Popups::Jigsaw
