#include <filesystem>

#include "app/configuration.h"
#include "engine/io/files.h"
#include "journeys/journey_test.h"
#include "player/store_binding.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/pixels.h"
#include "support/test_server.h"
#include "support/ui.h"

// A child's way through a book in the book makers' test scene: the book opens from its folder, its pages turn by
// taps on the HUD's buttons, popups open and close, the contents list and the HUD's contents button jump to a page,
// and the book closes and later reopens where it was left; then another opens from the build server.
namespace {

using namespace BookPlayer;
using namespace Journey;

/// A colour under the popup's backdrop, which lets 40 % of the page through.
Color Dimmed(Color32 color) {
    const Color page(color);
    return {page.r * 0.4f, page.g * 0.4f, page.b * 0.4f};
}

class ReadingJourneyTest : public JourneyTest {
protected:
    /// Opens the test scene on the book at `bookFolder`, with the build server at `serverUrl`.
    void OpenTestScene(const std::string& bookFolder, const std::string& serverUrl) {
        Service<Configuration>().buildServerUrl = serverUrl;
        JourneyTest::OpenTestScene(bookFolder);
    }

    /// Runs until a book has been opened and the test scene's cover has lifted.
    void WaitForBook() {
        JourneyTest::WaitForBook();
        Run(2s);
    }

    void WaitForUnload() {
        ASSERT_TRUE(RunUntil([this] { return !player->project && !player->busy; }, PATIENCE));
        Run(1s);
    }

    void ClosePopup(int popup) {
        TapNode(popup + CLOSE_BUTTON);
        Settle();
        EXPECT_FALSE(player->GetCurrentPopup());
        EXPECT_EQ(CountPixels(POPUP_SKY), 0);
    }

    /// The book's folder, as the build server holds it under "/builds/out/".
    static void Serve(TestServer& server, const std::string& path) {
        for (const auto& file : std::filesystem::directory_iterator(path)) {
            const Bytes content = Files::Read(file.path().string());
            server.Serve("/builds/out/journey/" + file.path().filename().string(),
                         std::string(content.begin(), content.end()));
        }
    }
};

TEST_F(ReadingJourneyTest, AChildReadsTheBookThroughAndComesBackToIt) {
    const std::string path = WriteBook();
    TestServer server;
    Serve(server, path);
    OpenTestScene(path, server.Url());
    WaitForBook();
    EXPECT_EQ(Current(), MORNING);
    EXPECT_THAT(Middle(), IsColor(MORNING_SKY));
    EXPECT_GT(CountPixels(SUN), 0) << "the page's picture did not arrive";
    EXPECT_FALSE(player->project->FindNode(PREVIOUS)->visible);
    ASSERT_TRUE(player->playerStoreBinding) << "the book has no way to its host";
    std::vector<int> reported;
    Tracked host;
    player->playerStoreBinding->onOpenScene.Add(
        Bind(&host, [&](const std::string&, int page, int) { reported.push_back(page); }));

    const Turn curl = TurnBy(NEXT, MORNING_SKY, NOON_SKY);
    EXPECT_EQ(Current(), NOON);
    EXPECT_EQ(reported, std::vector<int>{1}) << "the host hears of every page shown";
    EXPECT_TRUE(curl.bothShown) << "the page did not curl";
    EXPECT_THAT(Middle(), IsColor(NOON_SKY));
    EXPECT_TRUE(player->project->FindNode(PREVIOUS)->visible);

    StartAction(OPEN_WINDOW);
    Settle();
    EXPECT_EQ(player->GetCurrentPopup(), &SceneById(WINDOW));
    EXPECT_TRUE(SceneById(NOON).IsPaused());
    EXPECT_GT(CountPixels(POPUP_SKY), 0);
    EXPECT_THAT(PixelAtFraction(0.02f, 0.5f), IsColor(Dimmed(NOON_SKY), 6))
        << "a windowed popup dims the page around it";
    ClosePopup(WINDOW);
    EXPECT_FALSE(SceneById(NOON).IsPaused());

    const Turn fade = TurnBy(NEXT, NOON_SKY, EVENING_SKY);
    EXPECT_EQ(Current(), EVENING);
    EXPECT_FALSE(fade.bothShown);
    EXPECT_LT(fade.darkest, 100) << "the page did not fade through black";
    EXPECT_FALSE(player->project->FindNode(NEXT)->visible);

    StartAction(OPEN_SHEET);
    Settle();
    EXPECT_EQ(player->GetCurrentPopup(), &SceneById(SHEET));
    EXPECT_THAT(Middle(), IsColor(POPUP_SKY));
    EXPECT_EQ(CountPixels(EVENING_SKY), 0) << "a full-screen popup covers the page";
    ClosePopup(SHEET);
    EXPECT_THAT(Middle(), IsColor(EVENING_SKY));

    EXPECT_TRUE(TurnBy(PREVIOUS, EVENING_SKY, NOON_SKY).bothShown) << "the page did not curl back";
    EXPECT_EQ(Current(), NOON);
    EXPECT_LT(TurnBy(PREVIOUS, NOON_SKY, MORNING_SKY).darkest, 100);
    EXPECT_EQ(Current(), MORNING);
    TurnBy(CONTENTS, MORNING_SKY, EVENING_SKY);
    EXPECT_EQ(Current(), EVENING);

    TapText("Contents");
    TapText("Noon");
    Settle();
    EXPECT_EQ(Current(), NOON);
    EXPECT_THAT(Middle(), IsColor(NOON_SKY));
    EXPECT_EQ(player->state["read-pages"].As<IntArray>(), (IntArray{MORNING, NOON, EVENING}));

    TapText("Unload");
    WaitForUnload();
    const Census closed;
    TapText("Converter output");
    WaitForBook();
    EXPECT_EQ(Current(), NOON) << "the book did not resume where it was left";
    EXPECT_THAT(Middle(), IsColor(NOON_SKY));
    TapText("Unload");
    WaitForUnload();
    EXPECT_EQ(Census(), closed);

    TapObject("BookId");
    Type("journey");
    TapText("Build server");
    WaitForBook();
    EXPECT_EQ(Current(), MORNING);
    EXPECT_THAT(Middle(), IsColor(MORNING_SKY));
    EXPECT_GT(CountPixels(SUN), 0) << "the page's picture did not arrive from the server";
    TurnBy(NEXT, MORNING_SKY, NOON_SKY);
    EXPECT_EQ(Current(), NOON);
    TapText("Unload");
    WaitForUnload();
    EXPECT_EQ(Census(), closed);
}

}  // namespace
