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

class UnloadJourneyTest : public JourneyTest, public testing::WithParamInterface<Change> {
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

TEST_P(UnloadJourneyTest, UnloadingAtAnyFrameOfAChangeLeavesNothingBehind) {
    const std::string path = WriteBook();
    const Change& change = GetParam();
    // Whatever the player makes once, on its first change, is there before the count.
    Open(path, AtPage(0));
    TurnBy(NEXT, MORNING_SKY, NOON_SKY);
    Close();
    Run(FADING);
    const Census empty;
    for (int frames = 0;; ++frames) {
        SCOPED_TRACE(testing::Message() << "unloaded after " << frames << " frames");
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

// Each change is a test of its own: every one of them opens the book once for each frame that it lasts.
INSTANTIATE_TEST_SUITE_P(Changes, UnloadJourneyTest,
                         testing::Values(Change{"CurlForward", 0, [](JourneyTest& test) { test.TapNode(NEXT); }},
                                         Change{"FadeBackward", 1, [](JourneyTest& test) { test.TapNode(PREVIOUS); }},
                                         Change{"CurlBackward", 2, [](JourneyTest& test) { test.TapNode(PREVIOUS); }},
                                         Change{"PopupOpening", 1,
                                                [](JourneyTest& test) { test.StartAction(OPEN_WINDOW); }},
                                         Change{"PopupClosing", 2,
                                                [](JourneyTest& test) {
                                                    test.StartAction(OPEN_SHEET);
                                                    test.Settle();
                                                    test.TapNode(SHEET + CLOSE_BUTTON);
                                                }}),
                         [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
