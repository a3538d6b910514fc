#include <set>

#include "builder/library/storybook.h"
#include "builder/library/storybook_parts.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "journeys/journey_test.h"
#include "player/actions/base_action.h"
#include "player/actions/media/audio_action.h"
#include "player/actions/media/karaoke_action.h"
#include "player/actions/media/video_action.h"
#include "player/audio/audio_manager.h"
#include "player/components/camera_component.h"
#include "player/components/mesh_component.h"
#include "player/components/motion/frame_animation_component.h"
#include "player/components/text/ui_text_component.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/ui.h"

// A child reads the little star's book, as it ships, from its menu to its last page: every page is read aloud with
// its words lit, and what the page offers to touch answers; then the book is read alone, and in Russian. Nothing on
// the way is worth a warning in the log.
namespace {

using namespace BookPlayer;
using namespace BookBuilder::Story;
// The story's HUD scene, not the player's class of that name.
constexpr int BUTTONS = BookBuilder::Story::HUD;

class StorybookJourneyTest : public JourneyTest {
protected:
    void SetUp() override {
        const std::string path = folder.Path("storybook");
        BookBuilder::StoryBook().Write(path, BookBuilder::DataFile::Lzf);
        ASSERT_NO_FATAL_FAILURE(OpenTestScene(path));
        ASSERT_NO_FATAL_FAILURE(WaitForBook());
        Settle();
    }

    void TearDown() override {
        for (const LogCapture::Line& line : log.Lines()) {
            EXPECT_EQ(line.level, Log::Level::Info) << line.text;
        }
    }

    template <class Kind>
    Kind& ActionOfPage(int id) {
        for (const auto& action : player->GetCurrentScene()->allSceneActions) {
            if (action->id == id) return dynamic_cast<Kind&>(*action);
        }
        throw std::runtime_error("no action " + std::to_string(id));
    }

    Vec3 At(int node) { return player->project->FindNode(node)->Object().Position(); }
    int Sparkling(int node) {
        return player->project->FindNode(node)->Object().GetComponent<ParticleSystem>()->ParticleCount();
    }

    /// The screen point of a world point of the current page.
    Vec2 Screen(Vec3 world) {
        const Camera& camera = *player->GetCurrentScene()->sceneCamera->renderCamera;
        return Vec2(camera.WorldToScreenPoint(world));
    }

    /// Waits for the page's words to be read to their end.
    void ListenToThePage(int page) {
        auto& reading = ActionOfPage<Actions::KaraokeAction>(page + READ);
        EXPECT_TRUE(reading.playing) << "page " << page << " is read aloud";
        EXPECT_TRUE(RunUntil([&] { return !reading.playing; }, 20s)) << "page " << page << " was read to its end";
    }

    void TurnThePage(int to) {
        TapNode(BUTTONS + 3);
        Settle();
        ASSERT_EQ(Current(), to);
    }

    /// Taps the nodes in turn, letting each bounce end.
    void TapEach(std::initializer_list<int> nodes) {
        for (const int node : nodes) {
            TapNode(node);
            Run(0.6s);
        }
    }
};

TEST_F(StorybookJourneyTest, AChildHasTheBookReadToHerAndPlaysOnEveryPage) {
    TapNode(BUTTONS + 4);
    Settle();
    ASSERT_EQ(Current(), MENU) << "the English menu";
    TapNode(MENU + 7);  // read to me
    Settle();
    ASSERT_EQ(Current(), PageId(0));
    EXPECT_FALSE(player->readMyself);

    // The lullaby softens while the page is read, and comes back after.
    auto& lullaby = dynamic_cast<Actions::AudioAction&>(*player->project->FindAction(MENU + MUSIC));
    Run(1.5s);
    EXPECT_LT(lullaby.Volume(), 0.5f);
    ListenToThePage(PageId(0));
    Run(2.5s);
    EXPECT_FLOAT_EQ(lullaby.Volume(), 1);

    // The star sparkles when touched.
    TapNode(PageId(0) + FIGURES + 2);
    Run(0.2s);
    EXPECT_GT(Sparkling(PageId(0) + 20), 0);

    TurnThePage(PageId(1));
    ListenToThePage(PageId(1));
    TapEach({PageId(1) + FIGURES, PageId(1) + FIGURES + 1, PageId(1) + FIGURES + 2});
    // A quick swipe is a gust that sways the tree, every time.
    const SceneObject& tree = player->project->FindNode(PageId(1) + FIGURES + 3)->Object();
    for (int gust = 0; gust < 2; ++gust) {
        Drag(Screen({-12, 2, -1}), Screen({12, 2, -1}), 5);
        Run(0.25s);
        EXPECT_GT(std::abs(tree.LocalEuler().z), 3) << "gust " << gust;
        Run(1s);
    }

    TurnThePage(PageId(2));
    ListenToThePage(PageId(2));
    TapEach({PageId(2) + FIGURES});
    // The stars of her home twinkle frame by frame.
    const auto& twinkle = *player->project->FindNode(PageId(2) + 20)->frameAnimationComponent;
    std::set<int> shown;
    for (int frame = 0; frame < 40; ++frame, Run(0.1s)) shown.insert(twinkle.CurrentFrame());
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2}));

    // A firefly flies its round past the owl.
    TurnThePage(PageId(3));
    const Vec3 firefly = At(PageId(3) + 21);
    ListenToThePage(PageId(3));
    EXPECT_GT(glm::distance(At(PageId(3) + 21), firefly), 1);
    // Her map opens in a popup, and closes again; the star cheers only when the owl was tapped before it.
    auto& cheer = ActionOfPage<Actions::AudioAction>(PageId(3) + ACTIONS + 8);
    for (const bool owlJustBefore : {false, true}) {
        if (owlJustBefore) TapEach({PageId(3) + FIGURES + 1, PageId(3) + FIGURES + 1});
        TapNode(PageId(3) + FIGURES + 4);
        ASSERT_TRUE(RunUntil([this] { return player->GetCurrentPopup(); }, 5s));
        Settle();
        EXPECT_EQ(player->GetCurrentPopup()->id, MAP_POPUP);
        EXPECT_EQ(cheer.playing, owlJustBefore);
        TapNode(MAP_POPUP + 3);
        Settle();
        EXPECT_FALSE(player->GetCurrentPopup());
    }

    // When every frog has sung, sparks fly over the pond; one frog singing twice is not enough.
    TurnThePage(PageId(4));
    ListenToThePage(PageId(4));
    TapEach({PageId(4) + FIGURES, PageId(4) + FIGURES});
    EXPECT_EQ(Sparkling(PageId(4) + 20), 0);
    TapEach({PageId(4) + FIGURES + 1, PageId(4) + FIGURES + 2});
    EXPECT_GT(Sparkling(PageId(4) + 20), 0);
    auto& chorus = ActionOfPage<Actions::AudioAction>(PageId(4) + ACTIONS + 8);
    EXPECT_FALSE(chorus.playing);
    EXPECT_TRUE(RunUntil([&] { return chorus.playing; }, 5s)) << "the frogs croak together when the sparks have flown";
    // The lily takes a tap on the water beside it.
    const SceneObject& lily = player->project->FindNode(PageId(4) + 23)->Object();
    Tap(Screen({5.7f, -9.5f, -1}));
    Run(0.2s);
    EXPECT_GT(std::abs(lily.WorldScale().x - 0.4f), 0.01f) << "the lily bounces with its patch of water";

    // The kite, pulled up into the sky, stays there.
    TurnThePage(PageId(5));
    ListenToThePage(PageId(5));
    const int kite = PageId(5) + FIGURES + 1;
    Drag(Screen(At(kite)), Screen({-4, 5, -1}), 20);
    Run(1s);
    EXPECT_LT(glm::distance(Vec2(At(kite)), Vec2(-4, 5)), 1.5f);

    // The movie plays to its end.
    TurnThePage(PageId(6));
    auto& movie = ActionOfPage<Actions::VideoAction>(PageId(6) + ACTIONS);
    EXPECT_TRUE(RunUntil([&] { return movie.isActive; }, 5s));
    EXPECT_TRUE(RunUntil([&] { return !movie.isActive; }, 15s)) << "the movie ended";

    // Every star lit lights the sky.
    TurnThePage(PageId(7));
    EXPECT_TRUE(ActionOfPage<Actions::AudioAction>(PageId(7) + ACTIONS + 27).playing) << "the owl calls to look up";
    ListenToThePage(PageId(7));
    for (int star = 0; star < 5; ++star) {
        EXPECT_EQ(Sparkling(PageId(7) + 20), 0) << star << " stars lit";
        TapEach({PageId(7) + FIGURES + 3 + star});
        const Node& lit = *player->project->FindNode(PageId(7) + FIGURES + 3 + star);
        EXPECT_GT(lit.Object().LocalScale().x, 1.4f);
        EXPECT_EQ(lit.meshComponent->renderOrder, 45) << "a lit star lies in front";
    }
    EXPECT_GT(Sparkling(PageId(7) + 20), 0);

    // The English ending, whose letters grow at a tap.
    TurnThePage(PageId(PAGE_COUNT));
    const int box = PageId(PAGE_COUNT) + 20;
    auto& afterword = dynamic_cast<Components::UITextComponent&>(*player->project->FindNode(box)->meshComponent);
    const int size = afterword.fontSize;
    TapNode(box + 2);
    Run(0.5s);
    EXPECT_GT(afterword.customFontSize, size);
    // Grown, the letters no longer fit: the bar shows, and its handle follows them as they are pushed up.
    for (int step = 0; step < 4; ++step) {
        TapNode(box + 2);
        Run(0.3s);
    }
    const SceneObject& handle = player->project->FindNode(box + 4)->Object();
    ASSERT_TRUE(handle.ActiveInHierarchy()) << "the scroll bar shows";
    const float handleAt = handle.LocalPosition().y;
    Drag(Screen(At(box) - Vec3(0, 4, 0)), Screen(At(box) + Vec3(0, 4, 0)), 20);
    Run(1s);
    EXPECT_GT(afterword.Progress(), 0.1f) << "the letters moved along";
    EXPECT_LT(handle.LocalPosition().y, handleAt - 1) << "the handle went down the bar";
    // The handle lies in front of the letters, so it is the handle that a drag on it takes along.
    Drag(Screen(At(box + 4)), Screen(At(box + 4) + Vec3(0, 12, 0)), 20);
    Run(1s);
    EXPECT_LT(afterword.Progress(), 0.05f) << "the handle took the letters back to the start";
    EXPECT_NEAR(handle.LocalPosition().y, handleAt, 0.1f);
    // Opened wide, the box rustles and grows, with bigger letters, until it is folded up again.
    const auto& rustle = ActionOfPage<Actions::AudioAction>(PageId(PAGE_COUNT) + 31);
    EXPECT_FALSE(rustle.playing);
    TapNode(box + 5);
    Run(0.4s);
    EXPECT_TRUE(rustle.playing) << "the box did not rustle as it opened";
    Run(0.6s);
    EXPECT_TRUE(afterword.IsExpanded());
    TapNode(box + 6);
    Run(1s);
    EXPECT_FALSE(afterword.IsExpanded());
    TapNode(BUTTONS + 3);
    Run(2s);
    EXPECT_EQ(Current(), PageId(PAGE_COUNT)) << "the Russian ending is not in an English book";
}

TEST_F(StorybookJourneyTest, AChildReadsAloneAndThenInRussian) {
    TapNode(BUTTONS + 4);
    Settle();
    TapNode(MENU + 8);  // read myself
    Settle();
    ASSERT_EQ(Current(), PageId(0));
    EXPECT_TRUE(player->readMyself);
    EXPECT_FALSE(player->audioManager->Get("narration")) << "no voice reads the words";
    Run(10s);
    TurnThePage(PageId(1));

    // The other language reopens the book at its first page, with the Russian menu.
    TapNode(BUTTONS + 4);
    Settle();
    TapNode(MENU + 9);
    ASSERT_TRUE(RunUntil([this] { return player->locale == "ru" && player->Loaded() && !player->busy; }, PATIENCE));
    Settle();
    EXPECT_EQ(Current(), PageId(0));
    TapNode(BUTTONS + 2);
    Run(2s);
    EXPECT_EQ(Current(), PageId(0)) << "nothing comes before the first page";
    TapNode(BUTTONS + 4);
    Settle();
    EXPECT_EQ(Current(), MENU_RU);
}

}  // namespace
