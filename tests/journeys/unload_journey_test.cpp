#include <functional>

#include "app/scenes/player_scene.h"
#include "journeys/journey_test.h"
#include "player/tree/scene.h"

// Unloading the book at any frame of any change, with the player of the application's scene: everything that the
// book made goes, and no callback of the change runs into what has gone.
namespace {

using namespace BookPlayer;
using namespace Journey;

/// A change begun on a page of the book.
struct Change {
    const char* name;
    int pageIndex;
    std::function<void(JourneyTest&)> begin;
};

class UnloadJourneyTest : public JourneyTest {
protected:
    /// How long the fades of the loading screen may still run after an unload.
    static constexpr Duration FADING = 2s;

    UnloadJourneyTest() { player = &BuildPlayer(SceneObject::Create("Root")); }

    void Open(const std::string& path, Table state) {
        bool opened = false;
        Tracked listener;
        player->Load("journey", path, Bind(&listener, [&] { opened = true; }), nullptr, std::move(state));
        ASSERT_TRUE(RunUntil([&] { return opened; }, PATIENCE));
        // The page takes taps once the screen has faded in.
        Run(1s);
    }

    void Close() {
        bool closed = false;
        Tracked listener;
        player->Unload(Bind(&listener, [&] { closed = true; }));
        ASSERT_TRUE(RunUntil([&] { return closed; }, PATIENCE));
    }
};

Table AtPage(int index) {
    return {{"uuid", "journey"}, {"current-page-index", index}};
}

TEST_F(UnloadJourneyTest, UnloadingAtAnyFrameOfAChangeLeavesNothingBehind) {
    const std::string path = WriteBook();
    const Change changes[] = {
        {"a curl forward", 0, [](JourneyTest& test) { test.TapNode(NEXT); }},
        {"a fade backward", 1, [](JourneyTest& test) { test.TapNode(PREVIOUS); }},
        {"a curl backward", 2, [](JourneyTest& test) { test.TapNode(PREVIOUS); }},
        {"a popup opening", 1, [](JourneyTest& test) { test.StartAction(OPEN_WINDOW); }},
        {"a popup closing", 2,
         [](JourneyTest& test) {
             test.StartAction(OPEN_SHEET);
             test.Settle();
             test.TapNode(SHEET + CLOSE_BUTTON);
         }},
    };
    // Whatever the player makes once, on its first change, is there before the count.
    Open(path, AtPage(0));
    TurnBy(NEXT, MORNING_SKY, NOON_SKY);
    Close();
    Run(FADING);
    const Census empty;
    for (const Change& change : changes) {
        for (int frames = 0;; ++frames) {
            SCOPED_TRACE(testing::Message() << change.name << ", unloaded after " << frames << " frames");
            Open(path, AtPage(change.pageIndex));
            change.begin(*this);
            ASSERT_TRUE(player->loading);
            Step(frames);
            const bool changing = player->loading;
            Close();
            if (!RunUntil([&] { return Census() == empty; }, FADING)) ASSERT_EQ(Census(), empty);
            if (!changing) break;
        }
    }
}

}  // namespace
