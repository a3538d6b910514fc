#pragma once

#include <optional>
#include <string>

#include "builder/book.h"
#include "player/player.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

/// The player on an object of its own, with the material pool, the sound mixer, the HUD and the screen flip that books
/// draw, sound, load and turn their pages through. Books are written with the book builder into a folder of the test's.
class BookPlayerTest : public EngineTest {
public:
    /// Seconds of simulated time that a load or a page change may take at most.
    static constexpr Duration PATIENCE = 20s;

    BookPlayerTest();

    /// Writes `book` into a folder of its own, named after its uuid, and returns the folder's path.
    std::string Write(const BookBuilder::Book& book, BookBuilder::DataFile format = BookBuilder::DataFile::Plain);
    /// Loads the book folder (or URL) at `path` and runs frames until the start page shows or the load fails.
    /// Returns the failure, if any; a load that neither completes nor fails fails the test.
    std::optional<BookPlayer::Player::Error> Open(const std::string& path, Table state = nullptr);
    /// Unloads the book and runs frames until that has finished.
    void Close();
    /// Runs frames until no scene change runs.
    void Settle();

    BookPlayer::Player* player = nullptr;
    TempFolder folder;
};
