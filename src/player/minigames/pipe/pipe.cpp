/*
 * Cuts a picture into tiles, scrambles them and reports when all stand upright. Create() must come
 * before the board is activated, because enabling it starts the timer for the scramble, which
 * works on the tiles and rules made there. Taps count only between the end of the scramble and the
 * completion. Disabling the board destroys the tiles and stops its timers.
 */
#include "player/minigames/pipe/pipe.h"

#include <algorithm>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "player/minigames/board_scaler.h"
#include "player/minigames/game_sound.h"
#include "player/minigames/pipe/piece.h"
#include "tween/tween.h"

namespace BookPlayer::Popups::Pipe {

void Pipe::Create(const TexturePtr& image, int columns, int rows, int width, int height,
                  const std::vector<int>& ignored, Callback<> complete) {
    Clear();
    onComplete = std::move(complete);
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const bool fits = height <= MAX_HEIGHT && width <= MAX_WIDTH;
    // One side over its limit replaces both: 1200 x 600 becomes 1024 x 768.
    const Vec2 size = fits ? Vec2(width, height) : Vec2(MAX_WIDTH, MAX_HEIGHT);
    if (auto* scaler = Object().GetComponent<BoardScaler>(); scaler && board) scaler->SetContent(*board, size);
    const IntVec2 whole(size);
    // Whole-number division keeps tiles on whole units: 1024 across 3 columns gives 341 each and
    // leaves 1 over.
    const Vec2 tileSize(whole.x / columns, whole.y / rows);
    rules.Create(columns * rows, ignored);

    SceneObject& parent = board ? board->Object() : Object();
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            SceneObject& object = parent.AddChild("Tile");
            object.SetLayer(parent.Layer());
            // The centre of the tile, measured from the middle of the board: on 1024 x 768 with 4
            // columns and 3 rows, tile 0 sits at (128 - 512, 128 - 384) = (-384, -256).
            const Vec2 at = tileSize * 0.5f + tileSize * Vec2(j, i) - size * 0.5f;
            Ui::RectOf(object).Place({0.5f, 0.5f}, at, tileSize);
            auto& picture = object.AddComponent<Ui::RawImage>();
            picture.SetTexture(image);
            const Vec2 share = 1.0f / Vec2(columns, rows);
            picture.SetUvRect({j * share.x, i * share.y, share.x, share.y});
            Piece& piece = object.AddComponent<Piece>();
            piece.pipe = this;
            piece.tile = i * columns + j;
            piece.isStatic = rules.IsStatic(piece.tile);
            pieces.emplace_back(piece);
        }
    }
    interactable = false;
}

void Pipe::OnEnable() {
    interactable = false;
    Tween::Delay(SCRAMBLE_DELAY, Bind(this, &Pipe::Scramble)).Start(this);
}

// The tiles turn one after another, in a random order, and the child may tap once they have settled.
void Pipe::Scramble() {
    float delay = 0;
    // Twelve tiles start about 0.04 seconds apart; the lower bound of 1 avoids dividing by zero on
    // an empty board.
    const float spread = SCRAMBLE_SPREAD / static_cast<float>(std::max(rules.Count(), 1));
    for (const PipeRules::Scramble& turn : rules.ScrambleTiles()) {
        if (Piece* piece = pieces[static_cast<std::size_t>(turn.tile)].Get()) {
            piece->TurnTo(static_cast<float>(turn.angle), Piece::SCRAMBLE_BOUNCE_TIME, delay);
        }
        delay += spread;
    }
    // `delay` is already one step past the last start, and the settle time outlasts the 0.25
    // seconds of a turn.
    Tween::Delay(delay + SETTLE_TIME, Bind(this, [this] { interactable = true; })).Start(this);
}

// Judged by what is drawn: a tile tapped just before the last one lands is still turning. The completion is taken
// at once, so that a landing during the victory sound cheers no second time.
void Pipe::CheckCompletion() {
    // A tile that no longer exists counts as not upright, so the board cannot be completed without
    // it.
    const bool upright = std::ranges::all_of(pieces, [](const Ref<Piece>& piece) { return piece && piece->IsValid(); });
    if (!upright || !onComplete) return;
    interactable = false;
    Callback<> complete = Take(onComplete);
    if (!victoryAudio) return complete();
    victoryAudioSource = PlayGameSound(player, victoryAudio);
    // Started on this component, so that Clear() cancels the callback if the board closes while
    // the sound plays.
    Tween::Delay(victoryAudio->Length(), Bind(this, [complete] { complete(); })).Start(this);
}

void Pipe::SetSortingOrder(int sortingOrder) {
    if (pipeCanvas) pipeCanvas->SetSortingOrder(sortingOrder);
}

void Pipe::OnDisable() {
    Clear();
}

void Pipe::Clear() {
    StopGameSound(victoryAudioSource);
    Tween::Stop(this);
    for (const Ref<Piece>& piece : pieces) {
        if (!piece) continue;
        // The turns run on the tile's own object, which stopping the board's tweens does not
        // cover.
        Tween::Stop(&piece->Object());
        piece->Object().Destroy();
    }
    pieces.clear();
}

}  // namespace BookPlayer::Popups::Pipe
