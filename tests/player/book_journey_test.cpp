#include <filesystem>

#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "player/actions/base_action.h"
#include "player/book_player_test.h"
#include "player/components/camera_component.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/pixels.h"
#include "support/test_server.h"
#include "tween/tween.h"

// A child's way through a book: it opens, its pages turn by taps on the HUD's buttons, popups open and close, the
// contents jump to a page, and the book closes and later resumes where it was left. Every page clears the screen to a
// colour of its own, so the picture tells what shows.
namespace {

using namespace BookPlayer;
namespace B = BookBuilder;

constexpr Color32 MORNING_SKY{240, 120, 90, 255}, NOON_SKY{90, 190, 230, 255}, EVENING_SKY{70, 60, 150, 255};
constexpr Color32 POPUP_SKY{250, 220, 90, 255}, SUN{255, 240, 60, 255}, BUTTON_FACE{255, 250, 235, 255};
constexpr Color32 INK{40, 40, 40, 255};

constexpr int HUD = 100, PREVIOUS = 103, NEXT = 104, CONTENTS = 105;
constexpr int MORNING = 200, NOON = 300, EVENING = 400, WINDOW = 600, SHEET = 700;
/// The popup actions of the noon and evening pages, and the close buttons of their popups.
constexpr int OPEN_WINDOW = 310, OPEN_SHEET = 410, CLOSE_OFFSET = 3;

// The HUD's buttons sit in the bottom corners of a landscape page, whose camera sees 29 units from top to bottom.
constexpr float CORNER_X = 16, CORNER_Y = -11.5f;
constexpr Vec2 BUTTON_SIZE{4, 4};

B::Node HudButton(int id, const std::string& uiType, Vec2 at, Table extra = nullptr) {
    Table record = B::Button(uiType, "button", "button-pressed", BUTTON_SIZE);
    if (extra) {
        for (const Table::Entry& entry : extra) record.Set(entry.key.Text(), entry.value);
    }
    return B::Node(uiType, id).At({at.x, at.y, -1}).RenderOrder(1).Component("button", record);
}

B::Node CameraNode(int id, Color32 sky) {
    return B::Node("Camera", id).At({0, 0, -10}).Component("camera", B::Camera(sky));
}

B::Scene Page(const std::string& name, int id, Color32 sky, const char* transition) {
    return B::Scene(name, "scene2d", id)
        .Set("transition", transition)
        .Add(CameraNode(id + 1, sky))
        .Add(B::Node("Sun", id + 2).At({-12, 8, -1}).Component("mesh", B::QuadLook("sun", {5, 5})));
}

B::Scene Popup(const std::string& name, int id, bool fullscreen) {
    return B::Scene(name, "popup", id)
        .Set("popup", "custom")
        .Set("fullscreen", fullscreen)
        .Add(CameraNode(id + 1, POPUP_SKY))
        .Add(B::Node("Backdrop", id + 2).Component("mesh", B::QuadLook("popup-sky", {60, 40})))
        .Add(HudButton(id + CLOSE_OFFSET, "POPUP_CLOSE", {8, 8}));
}

/// Three pages turned from a HUD; the middle one curls, the others fade. Noon opens a windowed popup and evening a
/// full-screen one.
B::Book JourneyBook() {
    B::Book book("journey");
    book.Add(B::Scene("Buttons", "hud", HUD)
                 .Add(B::Node("Camera", HUD + 1).At({0, 0, -10}).Component("camera", B::Camera(INK)))
                 .Add(HudButton(PREVIOUS, "PREV", {-CORNER_X, CORNER_Y}))
                 .Add(HudButton(NEXT, "NEXT", {CORNER_X, CORNER_Y}))
                 .Add(HudButton(CONTENTS, "CONTENTS", {0, CORNER_Y}, Table{{"target_scene", EVENING}})));
    book.Add(Page("Morning", MORNING, MORNING_SKY, "fade"));
    book.Add(Page("Noon", NOON, NOON_SKY, "screen_flip").Add(B::Action("Popup", OPEN_WINDOW).Set("scene", WINDOW)));
    book.Add(Page("Evening", EVENING, EVENING_SKY, "fade").Add(B::Action("Popup", OPEN_SHEET).Set("scene", SHEET)));
    book.Add(Popup("Window", WINDOW, false)).Add(Popup("Sheet", SHEET, true));
    book.AddPicture("sun", B::Picture(32, 32, SUN))
        .AddPicture("popup-sky", B::Picture(32, 32, POPUP_SKY))
        .AddPicture("button", B::Picture(32, 32, BUTTON_FACE))
        .AddPicture("button-pressed", B::Picture(32, 32, INK));
    return book;
}

int Brightness(Color32 color) {
    return color.r + color.g + color.b;
}

/// What lives while no book is loaded.
struct Census {
    int objects = SceneObject::LiveCount(), textures = Texture::LiveCount(), tweens = Tween::Count();
    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.objects << " objects, " << census.textures << " textures, " << census.tweens << " tweens";
}

class BookJourneyTest : public BookPlayerTest {
public:
    Scene& SceneById(int id) const { return dynamic_cast<Scene&>(*player->project->FindElement(id)); }
    int Current() const { return player->GetCurrentScene() ? player->GetCurrentScene()->id : -1; }
    Color32 Middle() const { return PixelAtFraction(0.5f, 0.5f); }

    /// Taps a button node where its scene's camera shows it.
    void TapNode(int id) {
        Node& node = *player->project->FindNode(id);
        const ::Camera& camera = *node.scene->sceneCamera->renderCamera;
        Tap(Vec2(camera.WorldToScreenPoint(node.Object().Position())));
    }

    /// Taps a HUD button and follows the change frame by frame until it ends: true when some frame showed both
    /// pages at once (a curl) and `darkest` is the dimmest the middle of the screen was on the way (a fade).
    struct Turn {
        bool bothShown = false;
        int darkest = 3 * 255;
    };
    Turn TurnBy(int button, Color32 from, Color32 to) {
        Turn turn;
        TapNode(button);
        EXPECT_TRUE(player->loading) << "the tap started no change";
        for (int frame = 0; frame < 600 && player->loading; ++frame) {
            Step();
            turn.bothShown = turn.bothShown || (CountPixels(from) > 100 && CountPixels(to) > 100);
            turn.darkest = std::min(turn.darkest, Brightness(Middle()));
        }
        Run(1s);
        return turn;
    }

    /// Starts an action of the current page, as a tap on the page would.
    void StartAction(int action) {
        for (const auto& each : player->GetCurrentScene()->allSceneActions) {
            if (each->id == action) each->Start();
        }
    }

    void OpenPopup(int action) {
        StartAction(action);
        Settle();
        Run(1s);
    }

    /// The book's folder, served as it stands under "/books/journey/".
    void ServeFolder(TestServer& server, const std::string& path) {
        for (const auto& file : std::filesystem::directory_iterator(path)) {
            const Bytes content = Files::Read(file.path().string());
            server.Serve("/books/journey/" + file.path().filename().string(),
                         std::string(content.begin(), content.end()));
        }
    }
};

TEST_F(BookJourneyTest, AChildReadsTheBookThroughAndComesBackToIt) {
    const std::string path = Write(JourneyBook());
    const Census empty;

    ASSERT_EQ(Open(path), std::nullopt);
    Run(1s);
    EXPECT_EQ(Current(), MORNING);
    EXPECT_THAT(Middle(), IsColor(MORNING_SKY));
    EXPECT_GT(CountPixels(SUN), 0);
    EXPECT_FALSE(player->project->FindNode(PREVIOUS)->visible);
    EXPECT_TRUE(player->project->FindNode(NEXT)->visible);

    const Turn curl = TurnBy(NEXT, MORNING_SKY, NOON_SKY);
    EXPECT_EQ(Current(), NOON);
    EXPECT_TRUE(curl.bothShown) << "the page did not curl";
    EXPECT_THAT(Middle(), IsColor(NOON_SKY));
    EXPECT_TRUE(player->project->FindNode(PREVIOUS)->visible);

    OpenPopup(OPEN_WINDOW);
    EXPECT_EQ(player->GetCurrentPopup(), &SceneById(WINDOW));
    EXPECT_TRUE(SceneById(NOON).IsPaused());
    EXPECT_GT(CountPixels(POPUP_SKY), 0);
    EXPECT_GT(CountPixels(NOON_SKY), 0) << "a windowed popup leaves the page around it";
    TapNode(WINDOW + CLOSE_OFFSET);
    Settle();
    Run(1s);
    EXPECT_FALSE(player->GetCurrentPopup());
    EXPECT_FALSE(SceneById(NOON).IsPaused());
    EXPECT_EQ(CountPixels(POPUP_SKY), 0);

    const Turn fade = TurnBy(NEXT, NOON_SKY, EVENING_SKY);
    EXPECT_EQ(Current(), EVENING);
    EXPECT_LT(fade.darkest, Brightness(EVENING_SKY) / 4) << "the page did not fade through black";
    EXPECT_FALSE(fade.bothShown);
    EXPECT_FALSE(player->project->FindNode(NEXT)->visible);

    OpenPopup(OPEN_SHEET);
    EXPECT_EQ(player->GetCurrentPopup(), &SceneById(SHEET));
    EXPECT_THAT(Middle(), IsColor(POPUP_SKY));
    EXPECT_EQ(CountPixels(EVENING_SKY), 0) << "a full-screen popup covers the page";
    TapNode(SHEET + CLOSE_OFFSET);
    Settle();
    Run(1s);
    EXPECT_FALSE(player->GetCurrentPopup());
    EXPECT_THAT(Middle(), IsColor(EVENING_SKY));

    const Turn curlBack = TurnBy(PREVIOUS, EVENING_SKY, NOON_SKY);
    EXPECT_EQ(Current(), NOON);
    EXPECT_TRUE(curlBack.bothShown) << "the page did not curl back";
    const Turn fadeBack = TurnBy(PREVIOUS, NOON_SKY, MORNING_SKY);
    EXPECT_EQ(Current(), MORNING);
    EXPECT_LT(fadeBack.darkest, Brightness(MORNING_SKY) / 4);

    TurnBy(CONTENTS, MORNING_SKY, EVENING_SKY);
    EXPECT_EQ(Current(), EVENING);
    EXPECT_THAT(Middle(), IsColor(EVENING_SKY));

    const Table kept = player->state.Copy();
    EXPECT_EQ(kept["read-pages"].As<IntArray>(), (IntArray{MORNING, NOON, EVENING}));
    EXPECT_EQ(kept.GetInt("current-page-index"), 2);
    Close();
    Run(1s);
    EXPECT_EQ(Census(), empty);

    ASSERT_EQ(Open(path, kept), std::nullopt);
    EXPECT_EQ(Current(), EVENING);
    Run(1s);
    EXPECT_THAT(Middle(), IsColor(EVENING_SKY));
    Close();
    Run(1s);
    EXPECT_EQ(Census(), empty);
}

TEST_F(BookJourneyTest, ABookOpensFromALoopbackAddress) {
    TestServer server;
    ServeFolder(server, Write(JourneyBook()));
    const Census empty;
    ASSERT_EQ(Open(server.Url("/books/journey")), std::nullopt);
    Run(1s);
    EXPECT_EQ(Current(), MORNING);
    EXPECT_THAT(Middle(), IsColor(MORNING_SKY));
    EXPECT_GT(CountPixels(SUN), 0) << "the page's picture did not arrive";
    TurnBy(NEXT, MORNING_SKY, NOON_SKY);
    EXPECT_THAT(Middle(), IsColor(NOON_SKY));
    Close();
    Run(1s);
    EXPECT_EQ(Census(), empty);
}

}  // namespace

namespace {

/// A change begun on a page of the book.
struct Change {
    const char* name;
    int pageIndex;
    std::function<void(BookJourneyTest&)> begin;
};

TEST_F(BookJourneyTest, UnloadingAtAnyFrameOfAChangeLeavesNothingBehind) {
    const std::string path = Write(JourneyBook());
    const Change changes[] = {
        {"a curl forward", 0, [](BookJourneyTest& test) { test.TapNode(NEXT); }},
        {"a fade backward", 1, [](BookJourneyTest& test) { test.TapNode(PREVIOUS); }},
        {"a curl backward", 2, [](BookJourneyTest& test) { test.TapNode(PREVIOUS); }},
        {"a popup opening", 1, [](BookJourneyTest& test) { test.StartAction(OPEN_WINDOW); }},
        {"a popup closing", 2,
         [](BookJourneyTest& test) {
             test.OpenPopup(OPEN_SHEET);
             test.TapNode(SHEET + CLOSE_OFFSET);
         }},
    };
    // Whatever the player makes once, on its first change, is there before the count.
    ASSERT_EQ(Open(path), std::nullopt);
    Run(1s);
    TurnBy(NEXT, MORNING_SKY, NOON_SKY);
    Close();
    Run(1s);
    const Census empty;
    for (const Change& change : changes) {
        for (int frames = 0;; ++frames) {
            SCOPED_TRACE(testing::Message() << change.name << ", unloaded after " << frames << " frames");
            ASSERT_EQ(Open(path, Table{{"uuid", "journey"}, {"current-page-index", change.pageIndex}}), std::nullopt);
            Run(1s);
            change.begin(*this);
            ASSERT_TRUE(player->loading);
            Step(frames);
            const bool changing = player->loading;
            Close();
            Run(1s);
            ASSERT_EQ(Census(), empty);
            if (!changing) break;
        }
    }
}

}  // namespace
