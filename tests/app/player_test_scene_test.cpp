/*
 * Works the player-test scene through its visible controls, with one temporary folder as the
 * converter output and another as the build server. The constructor writes the book, points the
 * services at the folders and loads the scene, so each test starts with Sunrise open. From there
 * the tests go round the cycle of reading, unloading, filling in the loading panel and opening
 * again. The reading state is checked through Prefs, under a key made from the book's id.
 */
#include "app/command_line.h"
#include "app/configuration.h"
#include "app/scenes/register_scenes.h"
#include "builder/book.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/prefs/prefs.h"
#include "player/player.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "support/ui.h"

namespace {

using namespace BookBuilder;

// The camera takes id + 1, so page ids need a gap between them, as 10 and 20 have.
Scene Page(const std::string& name, int id, Color32 color) {
    return Scene(name, "scene2d", id)
        .Add(Node("Camera", id + 1).At({0, 0, -10}).Component("camera", BookBuilder::Camera(color)));
}

/// The book makers' scene, opening a converter output of two pages and a popup.
class PlayerTestSceneTest : public EngineTest {
protected:
    PlayerTestSceneTest() : EngineTest({1024, 768}) {
        Book book("test-scene-book");
        book.Add(Page("Sunrise", 10, {200, 40, 40, 255})).Add(Page("Sunset", 20, {40, 60, 200, 255}));
        book.Add(Scene("Quiz", "popup", 30).Set("popup", "custom"));
        book.Write(folder.Path());
        // The book and server paths are set before the scene loads, and the scenes are registered
        // before one is loaded by name.
        Service<CommandLine>().book = folder.Path();
        Service<Configuration>().buildServerUrl = server.Path();
        RegisterScenes(Service<Scenes>());
        Service<Scenes>().Load("player-test");
        // gtest's fatal assertions cannot be used in a constructor, hence EXPECT_TRUE.
        // BookBarShown looks for the bar first, so the player is not touched until the bar exists.
        EXPECT_TRUE(RunUntil(BookBarShown));
    }

    /// Once the book has opened, the cover fades away and the book's controls show.
    static bool BookBarShown() { return FindObject("BookBar") && !Player()->loading && Player()->GetCurrentScene(); }
    static BookPlayer::Player* Player() { return BookPlayer::Player::Instance(); }
    static std::string CurrentName() { return Player()->GetCurrentScene()->Object().Name(); }
    // Contains compares whole texts, not parts of them, which is why the popup's entry is looked
    // for together with its colour tags.
    static bool Shows(std::string_view text) { return testing::Value(VisibleTexts(), testing::Contains(text)); }

    /// Fills in the loading panel, which shows once the book is unloaded.
    static void Ask(std::string_view id, bool webP, int resolution) {
        // `resolution` is the index of a dropdown entry; 1 leads to the build whose name ends in
        // "mediumres".
        FindObject("LoadPanel/BookId")->GetComponent<Ui::InputField>()->SetText(id);
        FindObject("LoadPanel/WebP")->GetComponent<Ui::Toggle>()->SetIsOn(webP);
        FindObject("LoadPanel/Resolution")->GetComponent<Ui::Dropdown>()->SetValue(resolution);
    }

    TempFolder folder, server;
};

TEST_F(PlayerTestSceneTest, OpensTheBookAndJumpsToAnySceneFromTheContents) {
    EXPECT_EQ(CurrentName(), "Sunrise (Scene2D)");
    EXPECT_TRUE(Shows("1.2.0 ( 55)"));
    // Until the contents open, no visible text is the second page's name, so finding it later
    // shows that the list is open.
    EXPECT_FALSE(Shows("Sunset"));

    TapText("Contents");
    EXPECT_TRUE(Shows("Sunset"));
    EXPECT_TRUE(Shows("<color=#c0c000>Quiz</color>"));
    // The page's own buttons are taken by its scene button's id.
    TapObject("Contents/20");
    // The list closes at the tap, before the new page has finished loading.
    EXPECT_FALSE(Shows("Sunset"));
    ASSERT_TRUE(RunUntil([] { return !Player()->loading; }));
    EXPECT_EQ(CurrentName(), "Sunset (Scene2D)");
}

TEST_F(PlayerTestSceneTest, UnloadingKeepsTheReadingStateForTheNextOpening) {
    Player()->NextPage();
    ASSERT_TRUE(RunUntil([] { return !Player()->loading; }));
    TapText("Unload");
    ASSERT_TRUE(RunUntil([] { return !Player()->project; }));
    // The default is a null table, so a state that was never saved fails the assertion below.
    const Table state = Prefs::Get<Table>("book-state-out", Table(nullptr));
    ASSERT_TRUE(state);
    EXPECT_EQ(state.Get("id", ""), "out");
    // Pages count from 0, so 1 is Sunset; the default of -1 cannot pass for a page.
    EXPECT_EQ(state.Get<int>("current-page-index", -1), 1);

    // With no book id typed, loading opens the converter output again, where it was left.
    TapObject("LoadPanel/Main");
    ASSERT_TRUE(RunUntil(BookBarShown));
    EXPECT_EQ(CurrentName(), "Sunset (Scene2D)");
    EXPECT_FALSE(FindObject("LoadPanel"));
}

TEST_F(PlayerTestSceneTest, TheBuildServersVariantsOfABookShareOneReadingState) {
    Book book("server-book");
    book.Add(Page("Far", 40, {40, 200, 40, 255})).Add(Page("Away", 50, {200, 200, 40, 255}));
    // The folder name joins what the panel will ask for: the id "abc", "-webp" for the ticked
    // toggle and "-mediumres" for entry 1.
    book.Write(server.Path() + "/builds/out/abc-webp-mediumres");
    TapText("Unload");
    ASSERT_TRUE(RunUntil([] { return FindObject("LoadPanel") != nullptr; }));
    Ask("abc", true, 1);
    TapObject("LoadPanel/Main");
    ASSERT_TRUE(RunUntil(BookBarShown));
    EXPECT_EQ(CurrentName(), "Far (Scene2D)");
    Player()->NextPage();
    ASSERT_TRUE(RunUntil([] { return !Player()->loading; }));
    TapText("Unload");
    ASSERT_TRUE(RunUntil([] { return FindObject("LoadPanel") != nullptr; }));
    // The key keeps "-webp" but drops "-mediumres".
    const Table state = Prefs::Get<Table>("book-state-abc-webp", Table(nullptr));
    ASSERT_TRUE(state) << "the resolution is no part of the book's id";
    EXPECT_EQ(state.Get("id", ""), "abc-webp");

    // A book that is not there brings the loading panel back, emptied.
    Ask("abc", false, 0);
    TapObject("LoadPanel/Staging");
    // The panel goes away at the tap. Without this check, the wait below could be met by the old
    // panel and not by its return.
    EXPECT_FALSE(FindObject("LoadPanel"));
    ASSERT_TRUE(RunUntil([] { return FindObject("LoadPanel") != nullptr; }));
    EXPECT_EQ(FindObject("LoadPanel/BookId")->GetComponent<Ui::InputField>()->GetText(), "");
    // Nothing was written under out_staging, so the opening fails, and the log shows that the
    // staging path was tried.
    EXPECT_GE(Logged("out_staging/abc"), 1);
}

}  // namespace
