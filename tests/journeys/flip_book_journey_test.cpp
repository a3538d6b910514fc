#include "app/scenes/player_scene.h"
#include "builder/book.h"
#include "builder/karaoke.h"
#include "engine/audio/audio_mixer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "player/components/button_component.h"
#include "player/components/camera_component.h"
#include "player/components/media/audio_component.h"
#include "player/components/particles/particles_component.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/transitions/scene_switch.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"
#include "support/pixels.h"
#include "support/temp_folder.h"
#include "support/ui.h"

// A three-dimensional book in the application's player: it lies closed until the child opens it, its pages turn by
// the HUD's buttons and under a finger, its cover closes again at either end, and its pages show their pictures and
// their text and pass taps to the buttons drawn on them.
namespace {

namespace B = BookBuilder;
using namespace BookPlayer;

constexpr Color32 COVER{200, 30, 160, 255}, INK{40, 40, 40, 255}, BUTTON_FACE{255, 250, 235, 255};
constexpr Color32 FIRST_LEFT{230, 60, 40, 255}, FIRST_RIGHT{40, 200, 60, 255};
constexpr Color32 PAPER{250, 245, 230, 255}, TEXT_LEFT{30, 60, 220, 255}, TEXT_RIGHT{240, 200, 20, 255};
constexpr Color32 LAST_LEFT{20, 200, 200, 255}, LAST_RIGHT{120, 40, 200, 255};

constexpr int HUD = 100, PREVIOUS = 103, NEXT = 104, READ_MYSELF = 105;
constexpr int FIRST = 200, PAGE_BUTTON = 203, TEXT = 300, LAST = 400;
/// Where the first page's own next button lies on the right page, as fractions of that page from its top left.
constexpr Vec2 PAGE_BUTTON_AT{0.5f, 0.5f};

B::Node HudButton(int id, const std::string& uiType, Vec2 at) {
    return B::Node(uiType, id)
        .At({at.x, at.y, -1})
        .RenderOrder(1)
        .Component("button", B::Button(uiType, "button", "button-pressed", {4, 4}));
}

/// A page whose pictures are the named ones; the spread runs over 1024 by 768 units from its top left.
B::Scene Page(const std::string& name, const char* type, int id, const char* left, const char* right) {
    return B::Scene(name, type, id).Set("left_page", left).Set("right_page", right);
}

B::Book FlipBookBook() {
    B::Book book("flip-book");
    book.Set("type", "3d").Set("settings", Table{{"cover-front", "cover"}});
    book.Add(B::Scene("Buttons", "hud", HUD)
                 .Add(B::Node("Camera", HUD + 1).At({0, 0, -10}).Component("camera", B::Camera(INK)))
                 .Add(HudButton(PREVIOUS, "PREV", {-16, -11.5f}))
                 .Add(HudButton(NEXT, "NEXT", {16, -11.5f}))
                 .Add(HudButton(READ_MYSELF, "READ_MYSELF", {0, 11.5f})));
    // The button covers the middle of the right page: x from 640 to 896 and y from 288 to 480 of the spread.
    book.Add(Page("First", "contents", FIRST, "first-left", "first-right")
                 .Add(B::Node("Next", PAGE_BUTTON)
                          .At({640, 288, 0})
                          .Scale({256, 192, 1})
                          .Component("button", B::Button("NEXT", "button", "button-pressed", {0.01f, 0.01f}))));
    book.Add(Page("Text", "read_page", TEXT, "paper", "paper").Set("text", "text"));
    book.Add(Page("Last", "contents", LAST, "last-left", "last-right"));
    book.AddPicture("cover", B::Picture(32, 32, COVER))
        .AddPicture("first-left", B::Picture(32, 32, FIRST_LEFT))
        .AddPicture("first-right", B::Picture(32, 32, FIRST_RIGHT))
        .AddPicture("paper", B::Picture(32, 32, PAPER))
        .AddPicture("text", B::Picture(64, 32, TEXT_LEFT).Rectangle({32, 0}, {32, 32}, TEXT_RIGHT))
        .AddPicture("last-left", B::Picture(32, 32, LAST_LEFT))
        .AddPicture("last-right", B::Picture(32, 32, LAST_RIGHT))
        .AddPicture("button", B::Picture(32, 32, BUTTON_FACE))
        .AddPicture("button-pressed", B::Picture(32, 32, INK));
    return book;
}

class FlipBookJourneyTest : public EngineTest {
protected:
    static constexpr Duration PATIENCE = 20s;
    /// Enough of a colour to say that a page shows it.
    static constexpr int SHOWN = 500;
    /// The cover is lit, so its picture shades a little.
    static constexpr int LIT_TOLERANCE = 24;

    FlipBookJourneyTest() : EngineTest({400, 300}) {
        player = &BuildPlayer(SceneObject::Create("Application"));
        OpenBook(FlipBookBook());
        book = player->flipBook.Get();
        EXPECT_TRUE(book);
    }

    void OpenBook(const B::Book& written) {
        const std::string path = folder.Path(written.ToTable().Get("uuid", "book"));
        written.Write(path);
        bool opened = false;
        player->Load("book", path, Bind(player, [&] { opened = true; }));
        EXPECT_TRUE(RunUntil([&] { return opened; }, PATIENCE)) << "the book did not open";
        Run(1s);
    }

    void CloseBook() {
        bool closed = false;
        player->Unload(Bind(player, [&] { closed = true; }));
        EXPECT_TRUE(RunUntil([&] { return closed; }, PATIENCE)) << "the book did not close";
        Step();
    }

    FlipBook::Cover& Cover() const { return *book->cover; }
    int PageIndex() const { return player->GetCurrentPageIndex(); }

    /// A point of the left or the right page on the screen, `at` as fractions of that page from its top left.
    Vec2 OnPage(bool right, Vec2 at) const {
        const SceneObject& page = right ? *Cover().rightPageGo : *Cover().leftPageGo;
        const Bounds bounds = page.GetComponent<Collider>()->WorldBounds();
        const Vec3 point{bounds.center.x + (at.x - 0.5f) * bounds.size.x, bounds.Max().y,
                         bounds.center.z - (at.y - 0.5f) * bounds.size.z};
        return Vec2(book->cameraControl->rayCamera->WorldToScreenPoint(point));
    }

    void TapHud(int id) {
        Node& node = *player->project->FindNode(id);
        const Camera& camera = *node.scene->sceneCamera->renderCamera;
        Tap(Vec2(camera.WorldToScreenPoint(node.Object().Position())));
    }

    /// Drags a finger across the book and holds it still before letting go, so that the turn does not fly on.
    void DragAcross(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo(to, 20);
        Step(10);
        Release();
    }

    void OpenCover() {
        Tap(OnPage(true, {0.5f, 0.5f}));
        ASSERT_TRUE(RunUntil([&] { return Cover().progress == 0 && !book->processing; }, PATIENCE));
        Run(0.2s);
    }

    void Settle() {
        EXPECT_TRUE(RunUntil([&] { return !player->loading && !book->processing; }, PATIENCE))
            << "a page change did not end";
        Run(0.5s);
    }

    /// How many loaded scopes hold the picture `key`; 0 when it is not loaded.
    int Held(const std::string& key) const {
        const auto& resources = player->assetsManager->resources;
        const auto found = resources.find(key);
        return found == resources.end() || !found->second->loaded ? 0 : found->second->referenceCount;
    }

    /// Checks that the spread `page` shows and that the loader holds its pictures and neither neighbour's.
    void ExpectPageHeld(int page) {
        static const std::vector<std::vector<std::string>> PICTURES{
            {"first-left", "first-right"}, {"paper", "text"}, {"last-left", "last-right"}};
        EXPECT_EQ(PageIndex(), page);
        EXPECT_FALSE(book->processing);
        EXPECT_FALSE(book->flipping);
        for (int i = 0; i < static_cast<int>(PICTURES.size()); ++i) {
            for (const std::string& key : PICTURES[i]) {
                if (i == page) {
                    EXPECT_GT(Held(key), 0) << key << " is not held on page " << page;
                } else {
                    EXPECT_EQ(Held(key), 0) << key << " is still held on page " << page;
                }
            }
        }
    }

    TempFolder folder;
    Player* player = nullptr;
    FlipBook::Book* book = nullptr;
};

TEST_F(FlipBookJourneyTest, TheBookOpensClosedOnItsFirstPageAndATapOnTheCoverOpensIt) {
    EXPECT_EQ(PageIndex(), 0);
    EXPECT_EQ(Cover().progress, 1);
    EXPECT_EQ(CountPixels(FIRST_LEFT) + CountPixels(FIRST_RIGHT), 0) << "the pages show through the closed cover";
    EXPECT_GT(CountPixels(COVER, LIT_TOLERANCE), SHOWN) << "the cover does not wear its picture";
    // The HUD's buttons show through the HUD's camera only, not standing in the room before the book's.
    const Vec3 hudButton = player->project->FindNode(READ_MYSELF)->Object().Position();
    const Vec2 inRoom(book->cameraControl->rayCamera->WorldToScreenPoint(hudButton));
    EXPECT_THAT(PixelAt(inRoom), testing::Not(IsColor(BUTTON_FACE, LIT_TOLERANCE))) << "a HUD button in the room";
    OpenCover();
    EXPECT_GT(CountPixels(FIRST_LEFT), SHOWN);
    EXPECT_GT(CountPixels(FIRST_RIGHT), SHOWN);
    // A book at rest rebuilds nothing.
    const FlipBook::Cover::Builds before = Cover().BuildCounts();
    Run(0.5s);
    const FlipBook::Cover::Builds after = Cover().BuildCounts();
    EXPECT_EQ(std::tie(after.cover, after.pages, after.flippingPage, after.colliders),
              std::tie(before.cover, before.pages, before.flippingPage, before.colliders));
}

TEST_F(FlipBookJourneyTest, ABookHeldByItsCoverWhileItLoadsOpensWhenLetGo) {
    CloseBook();
    const std::string path = folder.Path(FlipBookBook().ToTable().Get("uuid", "book"));
    bool opened = false;
    player->Load("book", path, Bind(player, [&] { opened = true; }));
    ASSERT_TRUE(RunUntil([&] { return player->flipBook.Get() != nullptr; }, PATIENCE));
    // As under a finger that has taken hold of the cover before the first page has come.
    player->flipBook->processing = true;
    Run(2s);
    EXPECT_FALSE(opened) << "the first page came while the book was turning";
    player->flipBook->processing = false;
    EXPECT_TRUE(RunUntil([&] { return opened; }, PATIENCE))
        << "the book never opened, and whoever waits for it waits on";
}

TEST_F(FlipBookJourneyTest, TheHudsButtonsTurnPagesAndAReadPageShowsItsTextOverBothPages) {
    OpenCover();
    TapHud(NEXT);
    ASSERT_TRUE(RunUntil([&] { return book->flipping; }, PATIENCE)) << "no page turned";
    EXPECT_TRUE(book->processing);
    Run(0.25s);
    EXPECT_GT(CountPixels(TEXT_RIGHT), 0) << "the turning page uncovers nothing";
    EXPECT_GT(CountPixels(FIRST_RIGHT), SHOWN) << "the turning page shows no old picture";
    Settle();
    EXPECT_EQ(PageIndex(), 1);
    EXPECT_EQ(Cover().pagesProgress, 1);
    // The spread's text lies half on each page: its left half on the left page, its right half on the right.
    const Rect left = AreaOf(TEXT_LEFT), right = AreaOf(TEXT_RIGHT);
    EXPECT_GT(CountPixels(TEXT_LEFT), SHOWN);
    EXPECT_GT(CountPixels(TEXT_RIGHT), SHOWN);
    EXPECT_LT(left.x + left.width, right.x + 2);
    EXPECT_EQ(CountPixels(FIRST_LEFT), 0);

    TapHud(PREVIOUS);
    Settle();
    EXPECT_EQ(PageIndex(), 0);
    EXPECT_GT(CountPixels(FIRST_LEFT), SHOWN);
    EXPECT_EQ(CountPixels(TEXT_LEFT), 0);
}

TEST_F(FlipBookJourneyTest, APageLetGoOfEarlyFallsBackAndOneDraggedFarTurnsOver) {
    OpenCover();
    Press(OnPage(true, {0.8f, 0.5f}));
    MoveTo(OnPage(true, {0.5f, 0.5f}), 20);
    EXPECT_TRUE(book->flipping && book->processing);
    EXPECT_GT(Cover().pagesProgress, 0);
    // No switch, restart or button starts anything under the child's finger.
    player->NextPage();
    player->RestartScene();
    player->project->FindNode(READ_MYSELF)->buttonComponent->OnPointerClick({});
    EXPECT_FALSE(player->loading);
    EXPECT_FALSE(player->readMyself);
    Step(10);
    Release();
    Settle();
    EXPECT_EQ(PageIndex(), 0);
    EXPECT_FALSE(book->flipping);
    EXPECT_GT(CountPixels(FIRST_RIGHT), SHOWN);

    DragAcross(OnPage(true, {0.8f, 0.5f}), OnPage(false, {0.3f, 0.5f}));
    Settle();
    EXPECT_EQ(PageIndex(), 1);
    EXPECT_EQ(player->GetCurrentScene()->id, TEXT);
    EXPECT_GT(CountPixels(TEXT_RIGHT), SHOWN);
    EXPECT_EQ(CountPixels(FIRST_RIGHT), 0);

    DragAcross(OnPage(false, {0.2f, 0.5f}), OnPage(true, {0.7f, 0.5f}));
    Settle();
    EXPECT_EQ(PageIndex(), 0) << "a drag from the left turns back";
}

TEST_F(FlipBookJourneyTest, DraggingTheFirstOrTheLastPageAwayClosesTheCoverOnThatSide) {
    OpenCover();
    DragAcross(OnPage(false, {0.2f, 0.5f}), OnPage(true, {0.6f, 0.5f}));
    Settle();
    EXPECT_EQ(Cover().progress, 1) << "the front cover closes over the first page";
    EXPECT_EQ(PageIndex(), 0);
    EXPECT_EQ(CountPixels(FIRST_LEFT) + CountPixels(FIRST_RIGHT), 0);

    OpenCover();
    player->SwitchToPage(2);
    Settle();
    ASSERT_EQ(PageIndex(), 2);
    EXPECT_GT(CountPixels(LAST_LEFT), SHOWN);
    DragAcross(OnPage(true, {0.8f, 0.5f}), OnPage(false, {0.4f, 0.5f}));
    Settle();
    EXPECT_EQ(Cover().progress, -1) << "the back cover closes over the last page";
    EXPECT_EQ(PageIndex(), 2);
    EXPECT_EQ(CountPixels(LAST_LEFT) + CountPixels(LAST_RIGHT), 0);
}

TEST_F(FlipBookJourneyTest, TheCoverClosedByHandSilencesThePageUntilItOpensAgain) {
    const auto pageVolume = [&] { return *player->audioMixer->GetFloat("sceneVolume"); };
    OpenCover();
    DragAcross(OnPage(false, {0.2f, 0.5f}), OnPage(true, {0.6f, 0.5f}));
    Settle();
    ASSERT_EQ(Cover().progress, 1);
    EXPECT_FLOAT_EQ(pageVolume(), SceneSwitch::SILENT_DECIBELS);
    OpenCover();
    EXPECT_FLOAT_EQ(pageVolume(), 0) << "opened by a tap";

    // A cover drawn half open and let go of settles open, and its page's sound comes back with it.
    DragAcross(OnPage(false, {0.2f, 0.5f}), OnPage(true, {0.6f, 0.5f}));
    Settle();
    ASSERT_EQ(Cover().progress, 1);
    Press(OnPage(true, {0.95f, 0.5f}));
    MoveTo(OnPage(true, {0.15f, 0.5f}), 20);
    ASSERT_GT(Cover().progress, 0);
    ASSERT_LT(Cover().progress, 0.6f);
    Release();
    Settle();
    EXPECT_EQ(Cover().progress, 0);
    EXPECT_FLOAT_EQ(pageVolume(), 0) << "opened by hand";
}

TEST_F(FlipBookJourneyTest, ATapOnAButtonDrawnOnAPageReachesIt) {
    OpenCover();
    Tap(OnPage(true, {0.1f, 0.1f}));
    Settle();
    EXPECT_EQ(PageIndex(), 0) << "a tap beside the button did nothing";
    Tap(OnPage(true, PAGE_BUTTON_AT));
    Settle();
    EXPECT_EQ(PageIndex(), 1);
}

TEST_F(FlipBookJourneyTest, AnAugmentedRealityBookStandsOnItsFloorBeforeAStillCamera) {
    CloseBook();
    EXPECT_FALSE(player->flipBook);
    constexpr int GARDEN_CAMERA = 501, ARROW = 503;
    B::Book augmented("augmented");
    augmented.Set("type", "3d").Set("augmented", true);
    augmented.Add(B::Scene("Garden", "scene3d", 500)
                      .Set("floor_image", "grass")
                      .Add(B::Node("Camera", GARDEN_CAMERA).Component("camera", B::Camera(INK)))
                      .Add(B::Node("Flower", 502).At({0, 2, 0}).Component("mesh", B::QuadLook("flower", {3, 3})))
                      .Add(B::Node("Next", ARROW)
                               .At({5, 2, 0})
                               .Component("button", B::Button("NEXT", "button", "button-pressed", {3, 3}))));
    augmented.Add(B::Scene("Pond", "scene3d", 510).Set("floor_image", "water"));
    augmented.AddPicture("grass", B::Picture(16, 16, FIRST_RIGHT))
        .AddPicture("water", B::Picture(16, 16, TEXT_LEFT))
        .AddPicture("flower", B::Picture(16, 16, COVER))
        .AddPicture("button", B::Picture(16, 16, BUTTON_FACE))
        .AddPicture("button-pressed", B::Picture(16, 16, INK));
    OpenBook(augmented);
    EXPECT_FALSE(player->flipBook) << "an augmented-reality book lies in no 3D book";
    EXPECT_FALSE(player->project->FindNode(GARDEN_CAMERA)->cameraComponent->renderCamera)
        << "the page's camera draws over the augmented-reality one";
    SceneObject* camera = FindObject("ARCamera");
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->ActiveInHierarchy());
    EXPECT_GT(CountPixels(FIRST_RIGHT), SHOWN) << "no floor";
    EXPECT_GT(CountPixels(COVER), 0) << "nothing stands on the floor";

    // Taps reach the page's objects through the augmented-reality camera.
    const Vec3 arrow = player->project->FindNode(ARROW)->Object().Position();
    Tap(Vec2(camera->GetComponent<Camera>()->WorldToScreenPoint(arrow)));
    EXPECT_TRUE(RunUntil([&] { return PageIndex() == 1 && !player->loading; }, PATIENCE)) << "the tap was lost";
    Run(1s);
    EXPECT_GT(CountPixels(TEXT_LEFT), SHOWN) << "the next page stands on no floor of its own";
    EXPECT_EQ(CountPixels(FIRST_RIGHT), 0);
    CloseBook();
    EXPECT_FALSE(camera->ActiveInHierarchy());
}

TEST_F(FlipBookJourneyTest, AThreeDimensionalPageIsSeenThroughTheBooksCameraAndItsParticlesFaceIt) {
    CloseBook();
    B::Book sparkling("sparkling");
    sparkling.Set("type", "3d");
    const Table sparks{{"life_time", Vec2(2, 2)}, {"count", 20}, {"rate", 20.0f}};
    const Table perspective{{"projection", "perspective"}, {"background", LAST_RIGHT}};
    sparkling.Add(B::Scene("Sparks", "scene3d", 600)
                      .Add(B::Node("Camera", 602).Component("camera", perspective))
                      .Add(B::Node("Sparks", 601).At({0, 5, 0}).Component("particles", sparks)));
    OpenBook(sparkling);
    EXPECT_FALSE(player->project->FindNode(602)->cameraComponent->renderCamera);
    EXPECT_EQ(player->flipBook->cameraControl->rayCamera->background, Color(LAST_RIGHT));
    auto& emitter = *player->project->FindNode(601)->particlesComponent;
    emitter.Play(0);
    Run(0.5s);
    const SceneObject& camera = player->flipBook->cameraControl->rayCamera->Object();
    const Vec3 facing = -glm::normalize(camera.Position() - emitter.Object().Position());
    ASSERT_GT(emitter.particleSystem->ParticleCount(), 0);
    for (const Particle& particle : emitter.particleSystem->Particles()) {
        EXPECT_NEAR(glm::distance(particle.axisOfRotation, facing), 0, 1e-3f);
    }
    // The square that each particle draws is turned as the camera is.
    const auto corners = emitter.GetMesh()->Vertices();
    const Vec3 forward = camera.Rotation() * Vec3(0, 0, 1);
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(glm::dot(corners[i].position - corners[i - 1].position, forward), 0, 1e-3f) << "edge " << i;
    }
}

TEST_F(FlipBookJourneyTest, EachTurnEndsOnItsPageHoldingThatPagesPicturesAlone) {
    OpenCover();
    ExpectPageHeld(0);
    TapHud(NEXT);
    Settle();
    ExpectPageHeld(1);
    TapHud(PREVIOUS);
    Settle();
    ExpectPageHeld(0);

    // A quick flick turns the page over though the finger leaves it before the middle.
    Press(OnPage(true, {0.8f, 0.5f}));
    MoveTo(OnPage(true, {0.4f, 0.5f}), 3);
    Release();
    Settle();
    ExpectPageHeld(1);
    EXPECT_GT(CountPixels(TEXT_RIGHT), SHOWN);

    // A page drawn back a little and let go of falls back and gives up the pictures that it loaded.
    Press(OnPage(false, {0.2f, 0.5f}));
    MoveTo(OnPage(false, {0.4f, 0.5f}), 20);
    EXPECT_TRUE(book->processing);
    EXPECT_TRUE(RunUntil([&] { return Held("first-left") > 0; }, PATIENCE)) << "the page behind is not loaded";
    Step(10);
    Release();
    Settle();
    ExpectPageHeld(1);
    EXPECT_GT(CountPixels(TEXT_LEFT), SHOWN);

    DragAcross(OnPage(false, {0.2f, 0.5f}), OnPage(true, {0.7f, 0.5f}));
    Settle();
    ExpectPageHeld(0);
    EXPECT_GT(CountPixels(FIRST_LEFT), SHOWN);

    // The same the other way round: drawn forward a little, dragged far, and flicked back.
    Press(OnPage(true, {0.8f, 0.5f}));
    MoveTo(OnPage(true, {0.6f, 0.5f}), 20);
    EXPECT_TRUE(RunUntil([&] { return Held("text") > 0; }, PATIENCE)) << "the page ahead is not loaded";
    Step(10);
    Release();
    Settle();
    ExpectPageHeld(0);
    EXPECT_GT(CountPixels(FIRST_RIGHT), SHOWN);
    DragAcross(OnPage(true, {0.8f, 0.5f}), OnPage(false, {0.3f, 0.5f}));
    Settle();
    ExpectPageHeld(1);
    Press(OnPage(false, {0.2f, 0.5f}));
    MoveTo(OnPage(false, {0.6f, 0.5f}), 3);
    Release();
    Settle();
    ExpectPageHeld(0);
    EXPECT_GT(CountPixels(FIRST_LEFT), SHOWN);
}

TEST_F(FlipBookJourneyTest, NarrationLightsTheWordBeingHeardOnTheBooksPages) {
    CloseBook();
    constexpr Color32 LIT{255, 140, 0, 255};
    constexpr int NARRATOR = 701;
    // A pause between the second and the third word, during which nothing is lit.
    const std::vector<B::Word> sentence{{"Owl", 0.0f, 0.6f}, {"sleeps", 0.6f, 1.2f}, {"now", 1.8f, 2.4f}};
    const B::KaraokeText words = B::SetKaraoke(sentence, {256, 128}, 40);
    B::Book read("read");
    read.Set("type", "3d");
    read.Add(Page("Read", "read_page", 700, "paper", "paper")
                 .Set("text", "ink")
                 .Set("karaoke", "words")
                 .Add(B::Node("Narrator", NARRATOR)
                          .Component("audio", Table{{"key", "narration"}})
                          .Component("karaoke", B::KaraokeRecord(words.timings, LIT))));
    read.AddPicture("paper", B::Picture(32, 32, PAPER))
        .AddPicture("ink", B::Picture(256, 128, TEXT_LEFT))
        .AddPicture("words", words.picture)
        .AddSound("narration", B::ToneSamples(440, 3));
    OpenBook(read);
    book = player->flipBook.Get();
    OpenCover();
    EXPECT_GT(CountPixels(TEXT_LEFT), SHOWN) << "the page shows no text";
    EXPECT_EQ(CountPixels(LIT), 0) << "a word is lit before it is heard";

    Components::AudioComponent& narration = *player->project->FindNode(NARRATOR)->audioComponent;
    narration.Play(false);
    std::vector<Rect> lit;
    for (float heard : {0.3f, 0.9f, 1.5f, 2.1f}) {
        ASSERT_TRUE(RunUntil([&] { return narration.GetTime() >= heard; }, PATIENCE));
        Step();
        lit.push_back(AreaOf(LIT));
    }
    // "Owl" and "sleeps" lie on the left page, one after the other along the line; "now" begins the next line.
    const float middle = OnPage(false, {1, 0.5f}).x;
    EXPECT_GT(lit[0].width, 0) << "\"Owl\" is not lit";
    EXPECT_LT(lit[0].Max().x, middle);
    EXPECT_GT(lit[1].x, lit[0].Max().x - 2) << "\"sleeps\" is not lit after \"Owl\"";
    EXPECT_EQ(lit[2].width, 0) << "a word is lit in the pause";
    EXPECT_GT(lit[3].width, 0) << "\"now\" is not lit";
    EXPECT_GT(std::abs(lit[3].y - lit[0].y), lit[0].height / 2) << "\"now\" is not on the next line";
}

TEST_F(FlipBookJourneyTest, AFigureReadsTheRightWayRoundFromTheFrontAndFromAbove) {
    CloseBook();
    // Each picture has a stripe at its left and a band at its top: red and yellow on magenta, purple and blue on teal.
    B::Book figures("figures");
    figures.Set("type", "3d");
    figures.Add(Page("First", "contents", FIRST, "paper", "paper"));
    figures.Add(Page("Garden", "scene3d", 500, "paper", "paper")
                    .Add(B::Node("Camera", 501).Component("camera", Table{{"projection", "perspective"}}))
                    .Add(B::Node("Standing", 502).At({0, 9, 0}).Component("mesh", B::QuadLook("figure", {12, 18})))
                    .Add(B::Node("Lying", 503)
                             .At({-15, 3, -5})
                             .Rotation({90, 0, 0})
                             .Component("mesh", B::QuadLook("tile", {8, 8}))));
    figures.AddPicture("paper", B::Picture(32, 32, PAPER))
        .AddPicture(
            "figure",
            B::Picture(32, 32, COVER).Rectangle({0, 0}, {12, 32}, FIRST_LEFT).Rectangle({0, 24}, {32, 8}, TEXT_RIGHT))
        .AddPicture("tile", B::Picture(32, 32, LAST_LEFT)
                                .Rectangle({0, 0}, {12, 32}, LAST_RIGHT)
                                .Rectangle({0, 24}, {32, 8}, TEXT_LEFT));
    OpenBook(figures);
    book = player->flipBook.Get();
    OpenCover();
    player->SwitchToPage(1);
    Settle();
    Run(1s);
    ASSERT_EQ(book->cameraControl->GetCameraView(), FlipBook::CameraView::Front);
    // Its top is up when it stands; lying on its back with its top toward the reader, that is down the screen.
    const auto expectRightWayRound = [&](Color32 face, Color32 stripe, Color32 band, bool topUp) {
        const Rect faceArea = AreaOf(face), stripeArea = AreaOf(stripe), bandArea = AreaOf(band);
        ASSERT_GT(faceArea.width * stripeArea.width * bandArea.width, 0) << "a part of the figure is missing";
        EXPECT_LT(stripeArea.x, faceArea.x) << "mirrored";
        EXPECT_EQ(bandArea.y > faceArea.y, topUp) << "upside down";
    };
    expectRightWayRound(COVER, FIRST_LEFT, TEXT_RIGHT, true);
    expectRightWayRound(LAST_LEFT, LAST_RIGHT, TEXT_LEFT, false);
    book->cameraControl->SetCameraView(FlipBook::CameraView::Top);
    Run(1.5s);
    expectRightWayRound(LAST_LEFT, LAST_RIGHT, TEXT_LEFT, false);
}

/// A 3D book with a page on which figures stand, and a flat scene that is no page of the book.
B::Book GardenBook() {
    B::Book book("garden");
    book.Set("type", "3d");
    book.Add(Page("First", "contents", FIRST, "first-left", "first-right"));
    B::Scene garden = Page("Garden", "scene3d", 500, "last-left", "last-right");
    garden.Add(B::Node("Camera", 501).Component("camera", Table{{"projection", "perspective"}, {"background", INK}}));
    for (int i = 0; i < 3; ++i) {
        garden.Add(B::Node("Flower", 502 + i)
                       .At({-4.0f + 4.0f * static_cast<float>(i), 2, static_cast<float>(i)})
                       .Component("mesh", B::QuadLook("flower", {2, 3})));
    }
    book.Add(garden);
    book.Add(B::Scene("Flat", "scene2d", 600).Add(B::Node("Camera", 601).Component("camera", B::Camera(INK))));
    book.AddPicture("first-left", B::Picture(32, 32, FIRST_LEFT))
        .AddPicture("first-right", B::Picture(32, 32, FIRST_RIGHT))
        .AddPicture("last-left", B::Picture(32, 32, LAST_LEFT))
        .AddPicture("last-right", B::Picture(32, 32, LAST_RIGHT))
        .AddPicture("flower", B::Picture(16, 16, COVER));
    return book;
}

class GardenJourneyTest : public FlipBookJourneyTest {
protected:
    GardenJourneyTest() {
        CloseBook();
        OpenBook(GardenBook());
        book = player->flipBook.Get();
        OpenCover();
    }

    Scene& SceneById(int id) const { return dynamic_cast<Scene&>(*player->project->FindElement(id)); }
    /// How far the first figure has stood up: 0 lying flat, 1 standing.
    float Standing() const { return 1 + player->project->FindNode(502)->LocalRotation().x / 90; }
    bool Moving() const { return Standing() > 0.05f && Standing() < 0.95f; }

    void GoToGarden() {
        player->SwitchToPage(1);
        ASSERT_TRUE(RunUntil([&] { return Moving(); }, PATIENCE)) << "the figures do not stand up";
    }
};

TEST_F(GardenJourneyTest, ASwitchToASceneThatIsNoPageOrFromNoSceneStillCompletes) {
    bool done = false;
    player->SwitchToScene(&SceneById(600), Bind(player, [&] { done = true; }));
    EXPECT_TRUE(RunUntil([&] { return done; }, PATIENCE)) << "a switch to a flat scene did not end";
    EXPECT_EQ(player->GetCurrentScene()->id, 600);
    EXPECT_FALSE(book->Object().ActiveInHierarchy()) << "the book shows behind a scene that is no page";
    Settle();
    player->SwitchToPage(0);
    Settle();
    EXPECT_EQ(PageIndex(), 0);
    EXPECT_TRUE(book->Object().ActiveInHierarchy());
    EXPECT_GT(CountPixels(FIRST_RIGHT), SHOWN);

    // With no old scene there is nothing to lie down or to turn away from, and the new page still opens.
    done = false;
    Scene& garden = SceneById(500);
    player->GetCurrentScene()->Object().SetActive(false);
    player->sceneSwitch->Switch(nullptr, garden, SceneSwitch::Direction::Forward,
                                Bind(player, [&] { player->SetCurrentScene(&garden); }),
                                Bind(player, [&] { done = true; }));
    EXPECT_TRUE(RunUntil([&] { return done; }, PATIENCE)) << "a switch from no scene did not end";
    Settle();
    EXPECT_EQ(PageIndex(), 1);
    EXPECT_NEAR(Standing(), 1, 1e-3f);
    EXPECT_GT(CountPixels(COVER), 0) << "no figure stands on the page";
}

TEST_F(GardenJourneyTest, FiguresStandUpOnTheirPageAndLieDownBeforeItTurns) {
    GoToGarden();
    Settle();
    EXPECT_NEAR(Standing(), 1, 1e-3f);
    EXPECT_GT(CountPixels(COVER), 0) << "no figure stands on the page";
    player->SwitchToPage(0);
    ASSERT_TRUE(RunUntil([&] { return Moving(); }, PATIENCE)) << "the figures do not lie down";
    Settle();
    EXPECT_EQ(PageIndex(), 0);
    EXPECT_NEAR(Standing(), 0, 1e-3f);
}

TEST_F(GardenJourneyTest, ClosingTheBookWhileFiguresMoveLeavesTheirTweensNothingToTouch) {
    GoToGarden();
    CloseBook();
    Run(2s);
    OpenBook(GardenBook());
    book = player->flipBook.Get();
    OpenCover();
    player->SwitchToPage(1);
    Settle();
    player->SwitchToPage(0);
    ASSERT_TRUE(RunUntil([&] { return Moving(); }, PATIENCE));
    CloseBook();
    Run(2s);
    EXPECT_FALSE(player->project);
}

TEST_F(GardenJourneyTest, ClosingTheBookUnderATurningFingerLeavesItsLoadNothingToTouch) {
    // The book goes in the frame in which the turn begins, while the next page's pictures are still on their way.
    Press(OnPage(true, {0.8f, 0.5f}));
    const Vec2 from = OnPage(true, {0.8f, 0.5f}), to = OnPage(true, {0.5f, 0.5f});
    for (float f = 0.1f; f <= 1 && !book->flipping; f += 0.1f) MoveTo(Lerp(from, to, f));
    ASSERT_TRUE(book->flipping);
    ASSERT_TRUE(book->loading) << "the page loaded at once";
    ASSERT_EQ(Held("last-left"), 0);
    CloseBook();
    MoveTo({10, 10}, 5);
    Release();
    Run(2s);
    EXPECT_FALSE(player->flipBook);
}

}  // namespace
