#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace BookPlayer::Popups::Jigsaw {

/// The rules of the jigsaw, apart from its pieces on the screen: where each piece belongs on the picture, when a
/// dropped piece snaps onto its place or where else it goes, and when the puzzle is done. Places and positions are in
/// board units, with the picture's middle at the origin.
class JigsawRules {
public:
    /// A piece snaps when it is dropped nearer than this to its place, on both axes.
    static constexpr float SNAP_DISTANCE = 92;
    /// Below this height a piece dropped in panel mode goes back into the panel.
    static constexpr float PANEL_EDGE = -390;
    /// A loose piece dropped elsewhere flies back within these bounds, over the picture.
    static constexpr Vec2 LOOSE_LIMIT{630, 380};

    /// Where a dropped piece goes.
    enum class Drop {
        Placed,      ///< Onto its place, for good.
        ToPanel,     ///< Back into the panel under the picture.
        ToStart,     ///< Back to where the drag began, around the picture.
        OntoPicture  ///< Stays loose, moved within `LOOSE_LIMIT`.
    };

    /// A new puzzle of pieces that belong at `places`; `panel` says whether loose pieces may go back to a panel.
    void Create(const std::vector<IntVec2>& places, bool panel);

    /// Drops a piece at a position; a piece that snaps is placed from then on.
    Drop DropAt(int piece, Vec2 position);
    /// Where a piece that is `OntoPicture` comes to rest.
    static Vec2 KeepOnPicture(Vec2 position);

    bool Snaps(int piece, Vec2 position) const;
    bool Placed(int piece) const { return At(piece).placed; }
    IntVec2 Place(int piece) const { return At(piece).place; }
    /// Every piece sits on its place.
    bool Solved() const;
    int Count() const { return static_cast<int>(pieces.size()); }

private:
    struct Piece {
        IntVec2 place;
        bool placed = false;
    };

    const Piece& At(int piece) const { return pieces.at(static_cast<std::size_t>(piece)); }

    std::vector<Piece> pieces;
    bool hasPanel = true;
};

}  // namespace BookPlayer::Popups::Jigsaw
