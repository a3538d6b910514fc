#include "foundation/values/array.h"
#include "game_popup_test.h"
#include "support/pixels.h"

// The maze picture in the player that the application builds: over the popup's dimming layer, which darkens only
// the page behind the popup, and under the maze's walkers.
namespace {

using namespace BookPlayer;

/// The page's sky under the backdrop's 60% black.
constexpr Color32 DIMMED_SKY{60, 82, 96, 255};

TEST_F(GamePopupTest, TheMazePictureShowsUndimmedUnderItsWalkers) {
    const Table map{{"way", IntArray{4, 5, 6, 7}}, {"in", IntArray{4}}, {"out", IntArray{7}}, {GOAL, IntArray{6}}};
    Open(GameBook("maze", Table{{"image", "walls"}, {"columns", 4}, {"rows", 3}, {"map", map}}));
    // The walkers' meshes are given their places afresh on every showing.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(fmt::format("showing {}", showing));
        ShowGame();
        Snapshot(fmt::format("maze-picture-{}", showing));
        EXPECT_THAT(PixelAt(CellOnScreen(1, 2)), IsColor(WALLS)) << "the picture";
        EXPECT_THAT(PixelAt(CellOnScreen(2, 1)), IsColor(GOLD)) << "the goal";
        EXPECT_THAT(PixelAt(CellOnScreen(0, 1)), IsColor(HERO_COLOR)) << "the hero";
        EXPECT_THAT(PixelAt({4, 4}), IsColor(DIMMED_SKY)) << "the page behind the popup";
        CloseGame();
    }
}

}  // namespace
