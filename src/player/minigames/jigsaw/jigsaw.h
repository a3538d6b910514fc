#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "foundation/values/table.h"
#include "player/minigames/jigsaw/jigsaw_rules.h"
#include "player/minigames/jigsaw/piece_records.h"
#include "tween/widgets/animated_layout_groups.h"
#include "tween/widgets/custom_scroll_rect.h"

namespace Ui {
class Canvas;
class RawImage;
class RectTransform;
}  // namespace Ui

namespace BookPlayer {
class Player;
}

namespace BookPlayer::Popups::Jigsaw {

class Piece;

/// The jigsaw's board on the popup canvas: the picture shown faintly as a guide, and one piece for each record of the
/// piece table, waiting in a scrolling panel under the picture or spread around it. It is done when every piece sits
/// on its place.
class Jigsaw final : public Component {
public:
    /// The guide picture's place in panel mode, in board units, and the size of a piece's cell in the panel.
    static constexpr float PANEL_MODE_IMAGE_Y = 93, PANEL_CELL = 160;
    /// The panel's width and its row's height when the board opens, and how long a short row may narrow it.
    static constexpr float PANEL_WIDTH = 1694, PANEL_HEIGHT = 220, PANEL_SIZING_TIME = 0.25f;
    /// How much narrower than the panel a row must be for the panel to narrow to it.
    static constexpr float PANEL_SLACK = 100;
    static constexpr float DEFAULT_GUIDE_OPACITY = 0.25f;

    /// Builds a new puzzle over `picture` from the piece table `data`, as the popup scene's data `settings` sets it
    /// out, and runs `complete` when it is solved; throws `DataError` for a broken piece table, and leaves the board
    /// empty then.
    void Create(const Table& settings, TexturePtr picture, const Table& data, const std::vector<MaterialPtr>& materials,
                Callback<> complete);
    /// Runs `onComplete` once every piece is placed.
    void CheckCompletion();
    void SetSortingOrder(int sortingOrder);
    /// The renderer orders of what draws under the popup scene's own nodes, and of what draws over them.
    void SetGuideSortingOrder(int sortingOrder);
    void SetPiecesSortingOrder(int sortingOrder);
    /// When the row has shrunk from the right edge of the panel, scrolls it back to fill the panel.
    void CatchUpPanel();

    Ref<Player> player;
    const Shader* shader = nullptr;
    /// Holds the pieces that have left the panel, and in place-around mode all of them.
    Ref<Ui::RectTransform> board;
    Ref<Ui::RawImage> image;
    Ref<Ui::RectTransform> panelContent;
    Ref<CustomScrollRect> panelScrollRect;
    Ref<AnimatedHorizontalLayoutGroup> panelHorizontalLayout;
    Ref<Ui::Canvas> jigsawCanvas, imageCanvas, panelCanvas, boardCanvas;
    const Shader *defaultImageShader = nullptr, *whiteImageShader = nullptr;
    /// In the order of the piece table in panel mode, in the order of the layout around the picture otherwise.
    std::vector<Ref<Piece>> pieces;
    std::shared_ptr<AudioClip> pickAudio, matchAudio, rotationAudio;
    bool placeAround = false;
    Callback<> onComplete;
    bool sizeUpdated = false;
    JigsawRules rules;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void ShowGuide(const Table& settings, TexturePtr picture);
    Piece& AddPiece(const PieceRecord& record, const MaterialPtr& material, int index);
    void ShufflePieceObjects();
    void LayAround(float padding);
    void FitBoard(float padding);
    /// The panel at its full width, narrowed to a short row once the pieces have been laid out.
    void StartPanelSizing();
    void Clear();

    MaterialPtr guideMaterial;
};

}  // namespace BookPlayer::Popups::Jigsaw
