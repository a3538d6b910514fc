#pragma once

#include <ostream>
#include <string>

#include "journeys/journey_book.h"
#include "player/player.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace BookPlayer {
class Scene;
}

/// What lives at one moment: objects, textures, tweens and sound sources.
struct Census {
    Census();
    int objects, textures, tweens, sounds;
    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out);

/// The journey book, written into a folder of the test's, read in the player of the application's scenes.
class JourneyTest : public EngineTest {
public:
    static constexpr Duration PATIENCE = 20s;

    JourneyTest() : EngineTest({400, 300}) {}

    /// Writes the journey book and returns its folder.
    std::string WriteBook();
    /// Loads the book makers' test scene on the book at `bookFolder` and takes its player.
    void OpenTestScene(const std::string& bookFolder);
    /// Runs until the player has opened a book and is busy no more.
    void WaitForBook();

    BookPlayer::Scene& SceneById(int id) const;
    /// The id of the current scene; -1 without one.
    int Current() const;
    Color32 Middle() const;

    /// Taps a node where its scene's camera shows it.
    void TapNode(int id);
    /// Starts an action of the current page, as a tap on the page would.
    void StartAction(int id);
    /// Runs frames until no scene change runs.
    void Settle();

    /// How a page change looked: whether some frame showed both pages at once, as a curl does, and the dimmest the
    /// middle of the screen was on the way, which a fade takes through black.
    struct Turn {
        bool bothShown = false;
        int darkest = 3 * 255;
    };
    /// Taps a HUD button and follows the change it starts frame by frame to its end.
    Turn TurnBy(int button, Color32 from, Color32 to);

    BookPlayer::Player* player = nullptr;
    TempFolder folder;
};
