#pragma once

#include <vector>

namespace BookPlayer::Popups::Pipe {

/// The rules of the pipe game, apart from its tiles on the screen: each tile's angle in whole degrees, which tiles
/// never turn, and which were tapped upright. Only a tap marks a tile solved, so a tile that the scramble left
/// upright still takes taps. Whether a tile stands upright is judged from its drawn turn, which trails its angle
/// while it turns.
class PipeRules {
public:
    static constexpr int QUARTER = 90;

    /// One tile's turn in a scramble.
    struct Scramble {
        int tile;
        int angle;
    };

    /// `count` upright tiles; those numbered in `fixed` (from 1, in row order) never turn.
    void Create(int count, const std::vector<int>& fixed);
    /// Turns every tile that may turn by a random multiple of 90 degrees, in a random order, and says which.
    std::vector<Scramble> ScrambleTiles();

    /// Whether a tap turns the tile: it is neither fixed nor solved.
    bool CanTurn(int tile) const;
    /// A quarter turn more; returns the new angle.
    int TurnTile(int tile);
    /// After a turn has ended: marks the tile solved when it is drawn upright at `drawnDegrees`, and says whether
    /// it is.
    bool Land(int tile, float drawnDegrees);

    /// Within about 2 degrees of upright.
    static bool IsValid(float degrees);

    int Count() const { return static_cast<int>(tiles.size()); }
    int Angle(int tile) const { return At(tile).angle; }
    bool IsStatic(int tile) const { return At(tile).isStatic; }
    bool Valid(int tile) const { return At(tile).valid; }

private:
    struct Tile {
        int angle = 0;
        bool isStatic = false, valid = false;
    };

    const Tile& At(int tile) const { return tiles[static_cast<std::size_t>(tile)]; }
    Tile& At(int tile) { return tiles[static_cast<std::size_t>(tile)]; }

    std::vector<Tile> tiles;
};

}  // namespace BookPlayer::Popups::Pipe
