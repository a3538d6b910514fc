#include <map>

#include "app/scenes/player_scene.h"
#include "builder/library/popup_book.h"
#include "builder/library/popup_book_art.h"
#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "player/components/camera_component.h"
#include "player/components/media/audio_component.h"
#include "player/player.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

// The pop-up book that the sample store offers, read from cover to cover as a child would: the closed book opens at a
// tap, the contents page leads to the first chapter, each chapter is read aloud with its words lit, and on each
// standing scene the figures stand up and answer a tap, until the back cover closes.
namespace {

namespace B = BookBuilder;
namespace Popup = BookBuilder::PopupBook;
using namespace BookPlayer;

constexpr Color32 HIGHLIGHT{214, 40, 110, 255};
/// The first word of every chapter ends further than this from the left of its line, in page units.
constexpr float SECOND_WORD_FROM = 40;

/// The book in each language, written once for all the tests.
const std::string& BookFolder(const std::string& locale) {
    static TempFolder folder;
    static std::map<std::string, std::string> written;
    auto [place, made] = written.try_emplace(locale, folder.Path(locale));
    if (made) Popup::Make(locale).Write(place->second, B::DataFile::Lzf);
    return place->second;
}

class PopupBookJourneyTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr Duration PATIENCE = 30s;

    PopupBookJourneyTest() : EngineTest({400, 250}) {
        player = &BuildPlayer(SceneObject::Create("Application"));
        bool opened = false;
        player->Load("moon", BookFolder(GetParam()), Bind(player, [&] { opened = true; }));
        EXPECT_TRUE(RunUntil([&] { return opened; }, PATIENCE)) << "the book did not open";
        book = player->flipBook.Get();
        Run(1s);
    }

    void TearDown() override {
        for (const LogCapture::Line& line : log.Lines()) {
            EXPECT_LT(line.level, Log::Level::Warning) << line.text;
        }
    }

    FlipBook::Cover& Cover() const { return *book->cover; }
    int Current() const { return player->GetCurrentScene() ? player->GetCurrentScene()->id : -1; }
    Node& NodeById(int id) const { return *player->project->FindNode(id); }

    /// A point of the open book on the screen, `at` in page units of the spread from its top left.
    Vec2 OnSpread(Vec2 at) const {
        const bool right = at.x >= 512;
        const SceneObject& page = right ? *Cover().rightPageGo : *Cover().leftPageGo;
        const Bounds bounds = page.GetComponent<Collider>()->WorldBounds();
        const Vec2 share{(at.x - (right ? 512.0f : 0.0f)) / 512, at.y / 768};
        const Vec3 point{bounds.center.x + (share.x - 0.5f) * bounds.size.x, bounds.Max().y,
                         bounds.center.z - (share.y - 0.5f) * bounds.size.z};
        return Vec2(book->cameraControl->rayCamera->WorldToScreenPoint(point));
    }

    void TapHud(int id) {
        const Node& node = NodeById(id);
        Tap(Vec2(node.scene->sceneCamera->renderCamera->WorldToScreenPoint(node.Object().Position())));
    }

    /// Taps a figure of a standing scene a little above its foot.
    void TapFigure(int id) {
        const Vec3 foot = NodeById(id).Object().Position();
        Tap(Vec2(book->cameraControl->rayCamera->WorldToScreenPoint(foot + Vec3(0, 2, 0))));
    }

    void Settle() {
        EXPECT_TRUE(RunUntil([&] { return !player->loading && !book->processing; }, PATIENCE))
            << "a page change did not end";
        Run(0.5s);
    }

    void TurnTo(int scene) {
        TapHud(Popup::NEXT);
        Settle();
        ASSERT_EQ(Current(), scene);
    }

    float Lit() const { return player->GetCurrentScene()->RightPage()->GetFloat("_To"); }

    /// Opens the closed book with a tap and turns to a chapter from the contents.
    void OpenToChapter(int chapter) {
        Tap(OnSpread({768, 384}));
        ASSERT_TRUE(RunUntil([&] { return Cover().progress == 0 && !book->processing; }, PATIENCE)) << "it stays shut";
        const Rect tab = B::PopupArt::ChapterButton(chapter);
        Tap(OnSpread({tab.x + tab.width / 2, tab.y + tab.height / 2}));
        // The narration begins once the page lies open, and the word that lights is the one being heard: while the
        // second is heard, the first, at the start of the line, is not lit.
        ASSERT_TRUE(RunUntil([&] { return Current() == Popup::ReadPage(chapter) && Lit() == 2; }, PATIENCE));
        const Rect words = B::PopupArt::TextBox();
        EXPECT_GT(AreaOf(HIGHLIGHT, 40).x, OnSpread({words.x + SECOND_WORD_FROM, words.y}).x);
        Settle();
    }

    /// Listens to the start of the page's narration, whose words light one after another.
    void HearChapter(int chapter) {
        ASSERT_EQ(Current(), Popup::ReadPage(chapter));
        const auto& narration = *NodeById(Popup::ReadPage(chapter) + Popup::NARRATION).audioComponent;
        ASSERT_TRUE(RunUntil([&] { return Lit() >= 3; }, PATIENCE)) << "the third word is never lit";
        EXPECT_TRUE(narration.IsPlaying());
        EXPECT_GT(CountPixels(HIGHLIGHT, 40), 0) << "no lit word shows on the page";
    }

    /// How far a figure stands: 0 lying flat, 1 upright.
    float Standing(int id) const { return 1 + NodeById(id).LocalRotation().x / 90; }

    void ExpectFiguresStand(int scene) {
        for (const int figure : {Popup::FOX, Popup::FRIEND_ONE, Popup::FRIEND_TWO}) {
            EXPECT_NEAR(Standing(scene + figure), 1, 1e-3f) << "figure " << figure << " of " << scene;
        }
    }

    /// Taps a figure and checks that it says something.
    void ExpectAnswer(int scene, int figure) {
        const std::string words = "tap-text-" + NodeById(scene + figure).Object().Name();
        TapFigure(scene + figure);
        Step(2);
        EXPECT_TRUE(player->GetCurrentScene()->Object().Find(words) != nullptr) << words << " does not show";
        Run(0.5s);
    }

    Player* player = nullptr;
    FlipBook::Book* book = nullptr;
};

TEST_P(PopupBookJourneyTest, TheClosedBookOpensOnItsContentsWhichLeadToAChapterReadAloud) {
    ASSERT_TRUE(book) << "the book lies in no 3D book";
    EXPECT_EQ(Current(), Popup::CONTENTS);
    EXPECT_EQ(Cover().progress, 1) << "the book does not lie closed";
    OpenToChapter(1);
    HearChapter(1);
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupBookJourneyTest, testing::Values("en", "ru"));

class PopupBookCoverToCoverTest : public PopupBookJourneyTest {};

TEST_P(PopupBookCoverToCoverTest, AChildReadsTheBookFromItsCoverToItsBackCover) {
    OpenToChapter(0);
    HearChapter(0);
    // The speaker reads the page again from its first word.
    const Rect listen = B::PopupArt::ListenButton();
    Tap(OnSpread({listen.x + listen.width / 2, listen.y + listen.height / 2}));
    ASSERT_TRUE(RunUntil([&] { return Lit() < 3; }, PATIENCE)) << "the page is not read again";
    Settle();
    HearChapter(0);

    TurnTo(Popup::StandingScene(0));
    ExpectFiguresStand(Popup::StandingScene(0));
    for (const int figure : {Popup::FOX, Popup::FRIEND_ONE, Popup::FRIEND_TWO}) {
        ExpectAnswer(Popup::StandingScene(0), figure);
    }

    TurnTo(Popup::ReadPage(1));
    EXPECT_NEAR(NodeById(Popup::StandingScene(0) + Popup::FOX).LocalRotation().x, -90, 1e-3f) << "the fox stands on";
    HearChapter(1);
    TurnTo(Popup::StandingScene(1));
    ExpectFiguresStand(Popup::StandingScene(1));
    // The owl brings the camera up to her branch, and lets it go back to where it looked from.
    FlipBook::CameraControl& rig = *book->cameraControl;
    const Vec3 view = rig.cameraTransform->Position();
    const auto away = [&] { return glm::distance(rig.cameraTransform->Position(), view); };
    ExpectAnswer(Popup::StandingScene(1), Popup::FRIEND_ONE);
    EXPECT_TRUE(RunUntil([&] { return away() > 5; }, PATIENCE)) << "the camera stays where it was";
    for (const bool moving : {false, true, false}) {
        EXPECT_TRUE(RunUntil([&] { return (rig.cameraMoving > 0) == moving; }, PATIENCE)) << "moving " << moving;
    }
    EXPECT_LT(away(), 0.5f) << "the camera does not come back to its place";

    TurnTo(Popup::ReadPage(2));
    HearChapter(2);
    TurnTo(Popup::StandingScene(2));
    ExpectFiguresStand(Popup::StandingScene(2));
    ExpectAnswer(Popup::StandingScene(2), Popup::FRIEND_ONE);

    // The moon hides behind its cloud until the cloud is pushed away.
    const SceneObject& cloud = NodeById(Popup::StandingScene(2) + Popup::CLOUD).Object();
    const float cloudX = cloud.Position().x;
    TapFigure(Popup::StandingScene(2) + Popup::CLOUD);
    EXPECT_TRUE(RunUntil([&] { return cloud.Position().x < cloudX - 20; }, PATIENCE)) << "the cloud stays";
    ExpectAnswer(Popup::StandingScene(2), Popup::FRIEND_TWO);

    // The last page turned over closes the back cover on it.
    TurnTo(Popup::ENDING);
    Press(OnSpread({900, 384}));
    MoveTo(OnSpread({200, 384}), 20);
    Step(10);
    Release();
    Settle();
    EXPECT_EQ(Cover().progress, -1) << "the back cover does not close";
}

INSTANTIATE_TEST_SUITE_P(English, PopupBookCoverToCoverTest, testing::Values("en"));

}  // namespace
