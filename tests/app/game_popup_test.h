#pragma once

#include <string>

#include "builder/book.h"
#include "player/player.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace BookPlayer::Actions {
class BaseAction;
}

/// A page with a button-less popup action, whose completion starts a custom completion of the page, and the popup
/// scene of a game, in the player that the application builds. Each test writes its book with `GameBook`.
class GamePopupTest : public EngineTest {
public:
    static constexpr int PAGE = 100, OPEN = 110, HEARD = 111, GAME = 200, HERO = 210, GOAL = 211, ENEMY = 212,
                         FLAG = 213, SOLVED = 214;
    static constexpr Color32 SKY{150, 205, 240, 255}, PAPER{250, 240, 220, 255}, BACK{40, 60, 160, 255},
        WALLS{60, 120, 60, 255}, HERO_COLOR{250, 90, 40, 255}, GOLD{250, 210, 40, 255};

    GamePopupTest();

    /// The book: its popup scene is of `kind`, with `settings` as its keys; a maze has a hero, a goal, an enemy
    /// that walks only where the map lets it, and a flag that the goal's action hides. The picture "walls" is all
    /// WALLS, the hero HERO_COLOR and the goal GOLD.
    static BookBuilder::Book GameBook(const std::string& kind, const Table& settings);
    /// Writes and loads the book, and counts the completions of the popup action.
    void Open(const BookBuilder::Book& book);
    /// Starts the popup action and runs until the popup shows.
    void ShowGame();
    /// Closes the popup as its close button does, and runs until the page is back.
    void CloseGame();
    /// Runs until no scene change runs.
    void Settle();
    BookPlayer::Actions::BaseAction& Action(int id);
    bool Heard();
    /// Where a point of the popup canvas's world is on the screen.
    Vec2 ToScreen(Vec3 world);
    /// Where a cell of the maze is on the screen.
    Vec2 CellOnScreen(float column, float row);
    /// Saves the frame as `<name>.png` in the folder that GAME_FRAMES names, when it names one, to be looked at.
    void Snapshot(const std::string& name);

    TempFolder folder;
    BookPlayer::Player& player;
    int completions = 0;
};
