/*
 * Reads a memory game's settings and card records from the scene's data and hands them to a board
 * that other popups may share. Initialize validates the table and registers the sounds and
 * pictures to load. PreparePlaying copies everything onto the board, deals and activates it, and
 * StopPlaying deactivates it, which clears the game. The records stay here, so each opening can
 * deal afresh.
 */
#include "player/minigames/match_game/match_game_popup.h"

#include <algorithm>

#include "foundation/values/array.h"
#include "foundation/values/data_error.h"
#include "foundation/values/table.h"
#include "player/minigames/game_assets.h"
#include "player/player.h"
#include "player/tree/scene.h"

namespace BookPlayer::Popups {

void MatchGamePopup::Initialize() {
    BasePopup::Initialize();
    const Table& data = scene->data;
    RegisterSound(*this, data["victory_audio"], victoryAudio);
    RegisterSound(*this, data["match_audio"], matchAudio);
    RegisterSound(*this, data["rotation_audio"], rotationAudio);
    RegisterPicture(*this, data["image"], backgroundTexture);
    RegisterPicture(*this, data["card_backside"], backside);

    const List records = data["cards"].As<List>("cards");
    if (records.empty()) throw DataError("the memory game has no cards");
    // The list gets its full size before the fields of its records are passed on for registering.
    // Growing it in the loop would move records whose fields had already been handed out.
    cards.assign(records.size(), Card());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i].Is<Table>()) throw DataError(fmt::format("card {} of the memory game is not a table", i + 1));
        const Table record = records[i].As<Table>();
        Card& card = cards[i];
        card.winning = record.Get<bool>("winning", false);
        RegisterSound(*this, record["match_audio"], card.matchAudio);
        RegisterSound(*this, record["audio1"], card.audio1);
        RegisterSound(*this, record["audio2"], card.audio2);
        RegisterPicture(*this, record["image"], card.image);
    }
    // A game that names no winning card can be won by any pair.
    if (std::ranges::none_of(cards, &Card::winning)) {
        for (Card& card : cards) card.winning = true;
    }
}

void MatchGamePopup::PreparePlaying() {
    BasePopup::PreparePlaying();
    MatchGame::MatchGame* board = Board();
    if (!board) return;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Checked before the board is touched, so a missing picture leaves its settings as they
        // were. Cards are numbered from 1 in the message.
        if (!cards[i].image) throw DataError(fmt::format("card {} of the memory game has no picture", i + 1));
    }
    // The order matters: Create reads the grid, padding, win condition and back picture set here,
    // and activation starts the opening show on the cards Create has made.
    ApplySettings(*board);
    board->Create(cards, Bind(this, &MatchGamePopup::PopupComplete));
    board->Object().SetActive(true);
}

void MatchGamePopup::ApplySettings(MatchGame::MatchGame& board) const {
    const Table& data = scene->data;
    board.player = scene->player;
    // A memory game without its grid's size is a single row or column.
    board.columns = GridSide(data, "columns", "memory game", 1);
    board.rows = GridSide(data, "rows", "memory game", 1);
    board.padding = data.Get<int>("padding", 1);
    board.cardWidth = data.GetFloat("card_width");
    board.cardHeight = data.GetFloat("card_height");
    const Value& condition = data["win_condition"];
    // A missing condition or one that is not text counts as "all". The type test comes first so
    // that Text is asked only of text.
    if (!condition.Is<std::string_view>() || condition.Text() == "all") {
        board.winCondition = WinCondition::All;
    } else if (condition.Text() == "one") {
        board.winCondition = WinCondition::One;
    }
    board.victoryAudio = victoryAudio;
    board.matchAudio = matchAudio;
    board.rotationAudio = rotationAudio;
    board.backgroundTexture = backgroundTexture;
    board.backside = backside;
}

void MatchGamePopup::StopPlaying() {
    BasePopup::StopPlaying();
    // Deactivation runs the board's OnDisable, which stops its delays and sounds and destroys the
    // cards.
    if (MatchGame::MatchGame* board = Board()) board->Object().SetActive(false);
}

void MatchGamePopup::UpdateRenderOrder(int sortingOrder) {
    BasePopup::UpdateRenderOrder(sortingOrder);
    if (MatchGame::MatchGame* board = Board()) board->SetSortingOrder(sortingOrder);
}

MatchGame::MatchGame* MatchGamePopup::Board() const {
    // Null when there is no board object or it lacks the component, so callers test the result.
    SceneObject* object = BoardObject(*this, &PopupCanvas::matchGame);
    return object ? object->GetComponent<MatchGame::MatchGame>() : nullptr;
}

}  // namespace BookPlayer::Popups
